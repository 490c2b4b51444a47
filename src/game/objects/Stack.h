#pragma once

#include <optional>
#include <string>

#include "game/objects/IngredientButton.h"

namespace crumb {

/// A pile of one ingredient, such as a plate of pancakes: the sources that name it as their notify object pile
/// their units on it, and taking it puts one product onto the tray, the ingredient once for each unit, and empties
/// the pile at once. It takes a unit only while the bigger pile is still something the day can make and, when it
/// counts stock, only up to its `maxStock`: a pile that nothing could take would stand in the way all day.
class Stack : public IngredientButton {
public:
    static void bind(Classes& classes);

    /// The ingredient written once for each unit on the pile (at least once).
    std::string getStackProduct();
    std::string getIngredientNameForLogic() override { return getStackProduct(); }
    std::string getIngredientNameForTrayIcon() override { return getStackProduct(); }
    void defaultOnCommit(std::string product, double x, double y) override;
    /// Whether another unit would make a pile that cannot be taken.
    bool isFull();

    /// As the notify object of its sources: a full pile refuses their work.
    bool notify_onWorkStart(IngredientButton& source, Task& work);
};

} // namespace crumb
