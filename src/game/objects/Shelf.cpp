/*
 * Turns working time into stock for other sources. Asking for the work's duration also stores the
 * time for one level, the start of the work resets the level counter, and each update compares the
 * elapsed time with the two to send the levels that are due. The duration therefore has to be
 * asked for before the work runs. Finishing makes one last pass for levels still owed.
 */
#include "game/objects/Shelf.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/NumberedKeys.h"
#include "game/tasks/Task.h"

namespace crumb {

void Shelf::bind(Classes& classes) {
    classes.derive<Shelf>("Shelf", "IngredientButton")
        .field("allowBreak", &Shelf::allowBreak)
        .field("onlyWhenEmpty", &Shelf::onlyWhenEmpty)
        .field("throwPos", &Shelf::throwPos)
        .field("levelDuration", &Shelf::levelDuration)
        .field("currentLevel", &Shelf::currentLevel)
        .field("currentResourceIndex", &Shelf::currentResourceIndex)
        .method("hasWorkTodo", &Shelf::hasWorkTodo)
        .method("isStockEmpty", &Shelf::isStockEmpty)
        .method("getLevelsToRestock", &Shelf::getLevelsToRestock)
        .method("incRestockLevel", &Shelf::incRestockLevel);
}

void Shelf::init(const Record& desc) {
    IngredientButton::init(desc);
    // Only false turns the break off.
    allowBreak = desc.get(Key("allowBreak")) != Value(false);
    // Filled in after the base init because it needs the shelf's size; sendLevelTo relies on it
    // being set.
    if (!throwPos)
        throwPos = Point{width / 2, height / 2};
    clickable = true;
}

void Shelf::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    CruLevel* l = level();
    // Cleared first, so that a repeated call does not list an item twice.
    items.clear();
    for (const Value& itemName : numberedValues(*this, "item")) {
        Node* found = l && itemName.isString() ? l->getSpriteExt(itemName.asString()) : nullptr;
        if (!found)
            continue;
        auto* item = dynamic_cast<IngredientButton*>(found);
        if (!item || !item->usesStock) {
            engine().reportError(name + " item", itemName.asString() + " is not a source that keeps stock");
            continue;
        }
        items.emplace_back(std::static_pointer_cast<IngredientButton>(item->shared_from_this()));
    }
}

// Items at 1 of 3 and 0 of 3 give 2 + 3 = 5 levels, or 3 with onlyWhenEmpty. An item above its
// most counts as 0 and takes nothing off the others.
int Shelf::getLevelsToRestock() {
    int levels = 0;
    for (const auto& ref : items)
        if (IngredientButton* item = ref.get(); item && item->usesStock && (!onlyWhenEmpty || item->stock == 0))
            levels += std::max(0, item->maxStock - item->stock);
    return levels;
}

bool Shelf::hasWorkTodo() {
    return getLevelsToRestock() > 0;
}

bool Shelf::isStockEmpty() {
    for (const auto& ref : items)
        if (IngredientButton* item = ref.get(); item && item->usesStock && item->stock == 0)
            return true;
    return false;
}

double Shelf::getWorkDurationWith(Character* actor) {
    levelDuration = IngredientButton::getWorkDurationWith(actor);
    return levelDuration * getLevelsToRestock();
}

bool Shelf::onWorkStart(Task& work) {
    // No stock, tray or notify checks: the shelf only restocks.
    const int levels = getLevelsToRestock();
    if (levels == 0)
        return false;
    if (workFrameTime < 0)
        workCycles = levels; // one cycle of the work animation for each level
    defaultOnWorkStart(work);
    // The number of the next level to send, so the first is due after one levelDuration.
    currentLevel = 1;
    return true;
}

IngredientButton* Shelf::getSmallestStock() {
    IngredientButton* smallest = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        IngredientButton* item = items[i].get();
        if (!item || !item->usesStock || item->stock >= item->maxStock)
            continue;
        // The strict comparison keeps the earlier item on a tie. currentResourceIndex follows the
        // choice, and keeps its old value when no item qualifies.
        if (!smallest || item->stock < smallest->stock) {
            smallest = item;
            currentResourceIndex = static_cast<int>(i);
        }
    }
    return smallest;
}

void Shelf::incRestockLevel(Millis elapsed) {
    // A loop, because one long update can cover several levels: with 800 ms a level and 1700 ms
    // elapsed, levels 1 and 2 go out and the third waits for 2400. The item is chosen anew each
    // time, since each level sent changes the stocks.
    while (levelDuration * currentLevel <= static_cast<double>(elapsed)) {
        IngredientButton* item = getSmallestStock();
        if (!item)
            return;
        ++currentLevel;
        sendLevelTo(*item);
    }
}

void Shelf::sendLevelTo(IngredientButton& item) {
    // The logic has the level at once; the item shows it when its copy has landed.
    item.incStock(1, false);
    CruLevel* l = level();
    if (!l) {
        item.incDisplayStock();
        return;
    }
    // Half the item's size is taken off so that the copy is centred on throwPos: corner 100,
    // throwPos 50 and width 40 give 130.
    const Point corner = toWorld({0, 0});
    const Point from{corner.x + throwPos->x - item.width / 2, corner.y + throwPos->y - item.height / 2};
    // Captured by the callback to keep the item alive until the copy lands.
    auto landing = std::static_pointer_cast<IngredientButton>(item.shared_from_this());
    item.throwCopyIn(from, l->topLayer(), [landing] { landing->incDisplayStock(); });
}

bool Shelf::onWorkUpdate(Task& work, Millis) {
    // Restocks before looking for a break, so levels already due are kept. It uses the work's
    // total time, not the step.
    incRestockLevel(work.timer.time);
    CruLevel* l = level();
    Object* worker = work.actor();
    return allowBreak && l && worker && l->tasks().hasTaskFor(*worker);
}

void Shelf::onWorkFinish(Task& work) {
    defaultOnWorkFinish(work, true);
    // A work that ran its whole time has restocked every level.
    incRestockLevel(work.timer.time + 1);
}

} // namespace crumb
