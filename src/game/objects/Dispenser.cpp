/*
 * Hands out a list of ingredients in rotation. Two indexes, both counted from 1, walk the list:
 * currentIngredientIdx moves on with a commit, while trayIconIdx runs ahead of it to name icons
 * and uses nothing up. Starting work sets the second back to the first.
 */
#include "game/objects/Dispenser.h"

#include "framework/Classes.h"
#include "game/objects/NumberedKeys.h"

namespace crumb {

void Dispenser::bind(Classes& classes) {
    classes.derive<Dispenser>("Dispenser", "IngredientButton")
        .field("currentIngredientIdx", &Dispenser::currentIngredientIdx)
        .field("trayIconIdx", &Dispenser::trayIconIdx)
        .method("setIngredientAndResource", &Dispenser::setIngredientAndResource)
        .method("prepareGetIngredientForTrayLoop", &Dispenser::prepareGetIngredientForTrayLoop);
}

void Dispenser::init(const Record& desc) {
    IngredientButton::init(desc);
    ingredients.clear();
    // Entries that are empty or no strings are left out and the rest close up, so the indexes
    // count usable entries and not the numbers of the keys.
    for (const Value& entry : numberedValues(*this, "ing"))
        if (entry.isString() && !entry.asString().empty())
            ingredients.push_back(getIngredientNameFromResource(entry.asString()));
    currentIngredientIdx = 1;
    setIngredientAndResource();
}

void Dispenser::setIngredientAndResource() {
    // Without entries there is nothing to give, whatever the picture shows.
    const auto at = static_cast<std::size_t>(currentIngredientIdx - 1);
    ingredientName = at < ingredients.size() ? ingredients[at] : std::string();
}

int Dispenser::after(int index) const {
    // With three entries the order is 1, 2, 3, 1; an empty list gives 1.
    return index >= static_cast<int>(ingredients.size()) ? 1 : index + 1;
}

bool Dispenser::onWorkStart(Task& work) {
    // Has to come first, because the base method asks for a tray icon when the work starts.
    prepareGetIngredientForTrayLoop();
    return IngredientButton::onWorkStart(work);
}

void Dispenser::prepareGetIngredientForTrayLoop() {
    trayIconIdx = currentIngredientIdx;
}

std::string Dispenser::getIngredientNameForTrayIcon() {
    const auto at = static_cast<std::size_t>(trayIconIdx - 1);
    if (at >= ingredients.size())
        return {};
    trayIconIdx = after(trayIconIdx);
    return ingredients[at];
}

void Dispenser::defaultOnCommit(std::string product, double atX, double atY) {
    // The base handles the commit for the entry just given before the next one takes its place.
    IngredientButton::defaultOnCommit(product, atX, atY);
    currentIngredientIdx = after(currentIngredientIdx);
    setIngredientAndResource();
}

} // namespace crumb
