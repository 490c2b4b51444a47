/*
 * Keeps the level's product ids in a set for lookup and the orderable ones in a list, and answers
 * questions about beginnings by testing the products with `startsProduct`.
 */
#include "game/tray/ProductCatalogue.h"

#include <algorithm>

#include "game/tray/ProductId.h"

namespace crumb {

void ProductCatalogue::addProduct(std::string id) {
    products_.insert(std::move(id));
}

void ProductCatalogue::addPossible(std::string id) {
    // Duplicates are dropped by search, because the list must keep its insertion order.
    if (std::find(possible_.begin(), possible_.end(), id) == possible_.end())
        possible_.push_back(std::move(id));
}

bool ProductCatalogue::isValidProduct(std::string_view id) const {
    return products_.contains(id);
}

bool ProductCatalogue::isValidProductOrStart(std::string_view id) const {
    return std::any_of(products_.begin(), products_.end(), [&](const std::string& p) { return startsProduct(id, p); });
}

bool ProductCatalogue::isStrictStart(std::string_view id) const {
    // With only "#egg" and "#egg#ham" as products, "#egg" passes and "#egg#ham" does not.
    return std::any_of(products_.begin(), products_.end(),
                       [&](const std::string& p) { return p.size() > id.size() && startsProduct(id, p); });
}

} // namespace crumb
