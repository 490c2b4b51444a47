#pragma once

#include <string>
#include <vector>

#include "game/objects/IngredientButton.h"

namespace crumb {

/// A source that hands out up to twenty ingredients in turn, one for each commit, and starts again after the
/// last. Its picture stays the same whichever comes next.
class Dispenser : public IngredientButton {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// The entry handed out next becomes the ingredient.
    void setIngredientAndResource();
    std::vector<std::string> listPossibleIngredients() override { return ingredients; }
    bool onWorkStart(Task& work) override;
    /// Before a series of tray icons: the series starts with the entry handed out next.
    void prepareGetIngredientForTrayLoop();
    /// The next of the series, wrapping after the last entry.
    std::string getIngredientNameForTrayIcon() override;
    void defaultOnCommit(std::string product, double x, double y) override;

    std::vector<std::string> ingredients;
    /// From 1: the entry handed out next.
    int currentIngredientIdx = 1;
    int trayIconIdx = 1;

private:
    int after(int index) const;
};

} // namespace crumb
