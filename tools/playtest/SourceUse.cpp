/*
 * Compares what the room's sources can give with what guests received, piece by piece. `look` may
 * run many times and only adds to the sets kept by source name, so a source that later leaves the
 * room still counts; `unserved` then splits the delivered products in the same way and compares.
 */
#include "SourceUse.h"

#include <algorithm>

#include "game/level/CruLevel.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Shelf.h"

namespace crumb::playtest {

namespace {

/// The pieces of a product id, each without its state: "#egg.ready#bacon" is egg and bacon.
std::set<std::string> piecesOf(const std::string& id) {
    // For "#egg.ready#bacon" the first piece ends at the dot, giving "egg"; the search then skips
    // "ready" to the next '#', and "bacon" runs to the end. An id without '#' gives no pieces.
    std::set<std::string> out;
    std::size_t at = 0;
    while ((at = id.find('#', at)) != std::string::npos) {
        const std::size_t end = id.find_first_of("#.", at + 1);
        out.insert(id.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1));
        at = at + 1;
    }
    return out;
}

} // namespace

void SourceUse::look(CruLevel& level) {
    Node& room = level.gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room)) {
        auto* button = dynamic_cast<IngredientButton*>(n);
        // A shelf only restocks other sources; what it fills is counted at them.
        if (!button || button->isRemoved() || !button->visible || dynamic_cast<Shelf*>(button))
            continue;
        auto& seen = ingredients_[button->name];
        for (const std::string& ingredient : button->listPossibleIngredients())
            for (const std::string& piece : piecesOf(ingredient))
                seen.insert(piece);
    }
}

// One shared piece is enough: a source of egg and bacon counts as served once "#egg.ready" was
// delivered. Sources without any ingredients are left out.
std::vector<std::string> SourceUse::unserved(const CruLevel& level) const {
    std::set<std::string> served;
    for (const auto& [product, count] : level.productsDelivered())
        if (count > 0)
            served.merge(piecesOf(product));
    std::vector<std::string> out;
    for (const auto& [name, pieces] : ingredients_)
        if (!pieces.empty() &&
            std::none_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return served.contains(p); }))
            out.push_back(name);
    return out;
}

} // namespace crumb::playtest
