#pragma once

#include <optional>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/IngredientButton.h"

namespace crumb {

/// A shelf of supplies: working at it restocks other sources (its items), one level of stock at a time, each
/// flying from the shelf to its item. It puts nothing on the tray. The work lasts one work time for each level
/// missing; each level goes to the item with the least stock, and a level lands each time one work time has
/// passed. A tap elsewhere breaks the work off, keeping the levels that have landed.
class Shelf : public IngredientButton {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    std::string getIngredientNameForLogic() override { return {}; }
    bool allowIngredientWork(Character*) override { return true; }
    bool hasWorkTodo();
    /// Whether an item is out of stock.
    bool isStockEmpty();
    int getLevelsToRestock();
    double getWorkDurationWith(Character* actor) override;
    bool onWorkStart(Task& work) override;
    /// The item to restock next: the least stock of those below their most, the first of equals; or nullptr.
    IngredientButton* getSmallestStock();
    /// Restocks every level whose time has come after that much work.
    void incRestockLevel(Millis elapsed);
    bool onWorkUpdate(Task& work, Millis dt) override;
    void onWorkFinish(Task& work) override;

    std::vector<Ref<IngredientButton>> items;
    bool allowBreak = true;
    bool onlyWhenEmpty = false;
    /// Where restocked levels fly from, from the shelf's top-left corner; nothing: its middle.
    std::optional<Point> throwPos;
    double levelDuration = 0;
    int currentLevel = 1;
    int currentResourceIndex = 0;

private:
    void sendLevelTo(IngredientButton& item);
};

} // namespace crumb
