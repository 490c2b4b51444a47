/*
 * Picks the guidance that comes next by matching an id against fixed cases. Closed hints lead to
 * further bubbles or arrows through the level's HintManager, and an arrow placed here is paired
 * with switchHintArrowClick on the object to be tapped, under the same id. Steps share state
 * through properties on the objects: `hintTable` is written on the entertainer when its hint
 * closes and read back when its arrow goes. An id that matches no case does nothing.
 */
#include "game/hints/HintChains.h"

#include <string>

#include "framework/ScriptError.h"
#include "game/hints/ClickWrappers.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelHooks.h"

namespace crumb {

namespace {

// A null node gives an empty Ref, so a lookup that found nothing can be passed straight in.
// Otherwise the node must already be owned by a shared_ptr, which shared_from_this relies on.
Ref<Node> refTo(Node* node) {
    return node ? Ref<Node>(std::static_pointer_cast<Node>(node->shared_from_this())) : Ref<Node>();
}

HintRequest hintOf(std::string hintId) {
    HintRequest request;
    request.hintId = std::move(hintId);
    return request;
}

/// An arrow in the drag layer at a point of the level, which the object's next tap takes down.
void arrowAt(CruLevel& level, const char* arrowId, Node& object, Point at) {
    level.hintManager().placeArrow(ArrowRequest{arrowId, refTo(&level.dragLayer()), at, {}});
    switchHintArrowClick(object, arrowId, level.hints);
}

} // namespace

void followClosedHint(CruLevel& level, std::string_view hintId, Object* object) {
    HintManager& hints = level.hintManager();
    if (hintId == "SendEntertainer") {
        auto* entertainer = dynamic_cast<Node*>(level.resolveValue("entertainer").object().get());
        if (!entertainer)
            return;
        // Stored before the arrow is placed, because followRemovedArrow reads it when that arrow
        // is tapped and its check demands a node there.
        entertainer->set("hintTable", object ? Value(object->shared_from_this()) : Value());
        // The height is taken off y to reach the top: at y 300 with height 120 the arrow points at
        // y 180.
        arrowAt(level, "Entertainer", *entertainer, {entertainer->x, entertainer->y - entertainer->height});
    } else if (hintId == "EggReady") {
        if (Node* mushroom = level.getSpriteExt("mushroom"))
            arrowAt(level, "Mushroom", *mushroom, {mushroom->x + mushroom->width / 2, mushroom->y});
    } else if (hintId == "PupNotHere") {
        HintRequest next = hintOf("KeepSearching");
        next.showButton = false;
        // With the button gone, a click anywhere is what lets the player close this bubble.
        next.closeOnClickAnywhere = true;
        hints.openHint(std::move(next));
    } else if (hintId == "AllDecorations") {
        // removeArrows matches whole ids, so AllDecorationsArrow1 to AllDecorationsArrow4 are each
        // named in turn.
        for (int i = 1; i <= 4; ++i)
            hints.removeArrows("AllDecorationsArrow" + std::to_string(i));
    } else if (hintId == "MirethSadBar") {
        HintRequest next = hintOf("DoLittleDance");
        next.target = next.subject = refTo(level.getSpriteExt("halvora"));
        next.showButton = false;
        hints.openHint(std::move(next));
    }
}

void followRemovedArrow(CruLevel& level, std::string_view arrowId, Object* object) {
    // Each step of an order's chain points at the next source of the order.
    static constexpr std::pair<std::string_view, const char*> compoundSteps[] = {
        {"CompoundOrdered", "compound_ordered_2"},
        {"compound_ordered_2", "compound_ordered_3"},
        {"JamEmpty", "jam_empty_2"},
        {"PieReady", "pie_2"},
        {"Pizza", "pizza_2"},
    };
    if (arrowId == "Entertainer") {
        check(object != nullptr, "the Entertainer arrow needs the entertainer");
        auto* table = dynamic_cast<Node*>(object->get("hintTable").object().get());
        check(table != nullptr, "the entertainer has no hintTable");
        // No point is given, so placeArrow puts the arrow at the middle of the table's top edge.
        level.hintManager().placeArrow(ArrowRequest{"EntertainTable", refTo(table), std::nullopt, {}});
        switchHintArrowClick(*table, "EntertainTable", level.hints);
        return;
    }
    // Removing "Pizza" asks for "pizza_2". "compound_ordered_3" is no key in the table, so that
    // chain stops after its third arrow.
    for (const auto& [removed, next] : compoundSteps)
        if (arrowId == removed) {
            if (Object* nextObject = object ? object->get("nextObject").object().get() : nullptr)
                level.call(hooks::doCompoundArrow, std::string(next), nextObject);
            return;
        }
    if (arrowId == "HoneyOrdered") {
        auto* source = dynamic_cast<Node*>(object);
        if (source && level.hintManager().profile().mayShowHint("HoneyReady")) {
            HintRequest next = hintOf("HoneyReady");
            next.at = Point{source->x + 22, source->y - 22};
            level.hintManager().openHint(std::move(next));
        }
    }
}

void placeCompoundArrow(CruLevel& level, std::string_view arrowId, Object* object) {
    auto* node = dynamic_cast<Node*>(object);
    check(node != nullptr, "a compound arrow needs an object");
    const std::string id(arrowId);
    // The halves assume x and y are the top left corner: an object at (100, 60) sized 40 by 20
    // gets its arrow at (120, 70).
    level.hintManager().placeArrow(
        ArrowRequest{id, refTo(&level.dragLayer()), Point{node->x + node->width / 2, node->y + node->height / 2}, {}});
    switchHintArrowClick(*node, id, level.hints);
}

} // namespace crumb
