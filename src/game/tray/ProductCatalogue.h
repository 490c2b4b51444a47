#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

/// What a level counts as products: every id of its menu (`productSettings`, `extraProducts`), and, of those,
/// the ones that customers may order today because the room can make them (`possibleProducts`, in menu order).
class ProductCatalogue {
public:
    void addProduct(std::string id);
    void addPossible(std::string id);

    bool isValidProduct(std::string_view id) const;
    /// A product, or the beginning of one (see `startsProduct`).
    bool isValidProductOrStart(std::string_view id) const;
    /// The beginning of a product that is not itself the whole of it: something can still be added.
    bool isStrictStart(std::string_view id) const;
    const std::vector<std::string>& possibleProducts() const { return possible_; }
    const std::set<std::string, std::less<>>& products() const { return products_; }

private:
    std::set<std::string, std::less<>> products_;
    std::vector<std::string> possible_;
};

} // namespace crumb
