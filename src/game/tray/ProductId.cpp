/*
 * Handles product ids as text in which '#' and '.' each open a new part, and works out from left
 * to right whether the parts of a product can be had.
 */
#include "game/tray/ProductId.h"

namespace crumb {

bool startsProduct(std::string_view start, std::string_view product) {
    if (start.empty() || !product.starts_with(start))
        return false;
    if (start.size() == product.size())
        return true;
    // `start` is a shorter prefix here, so the index is in range.
    const char next = product[start.size()];
    return next == '#' || next == '.';
}

std::vector<std::string_view> productParts(std::string_view product) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    // Starts at 1 to pass over the opening mark and runs to the size to close the last part; an
    // empty id gives no parts.
    for (std::size_t i = 1; i <= product.size(); ++i)
        if (i == product.size() || product[i] == '#' || product[i] == '.') {
            parts.push_back(product.substr(begin, i - begin));
            begin = i;
        }
    return parts;
}

bool canMake(std::string_view product, const std::function<bool(std::string_view)>& gives,
             const std::function<bool(std::string_view)>& cooks) {
    const auto parts = productParts(product);
    if (parts.empty())
        return false;
    // reached[i]: the first i parts can be on the tray; a source may give several parts at once.
    std::vector<bool> reached(parts.size() + 1, false);
    reached[0] = true;
    // Offsets of the part borders: "#egg.ready" gives 0, 4, 10.
    std::vector<std::size_t> ends(parts.size() + 1, 0);
    for (std::size_t i = 0, at = 0; i < parts.size(); ++i) {
        at += parts[i].size();
        ends[i + 1] = at;
    }
    // Steps only lead forward, so `reached[i]` is final when its turn comes.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!reached[i])
            continue;
        // For "#pie#melon" the sources are asked for "#pie" and for the whole id at once.
        for (std::size_t j = i + 1; j <= parts.size(); ++j)
            if (product[ends[i]] == '#' && gives(product.substr(ends[i], ends[j] - ends[i])))
                reached[j] = true;
        // A cooked form needs something before it; the suffix is passed without its dot.
        if (i > 0 && parts[i][0] == '.' && cooks(parts[i].substr(1)))
            reached[i + 1] = true;
    }
    return reached[parts.size()];
}

} // namespace crumb
