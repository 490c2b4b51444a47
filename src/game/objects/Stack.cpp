/*
 * Spells a stack's product from its ingredient and stock, and tests the next larger spelling with
 * the level to decide whether a source may start work on another unit.
 */
#include "game/objects/Stack.h"

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/tasks/Task.h"

namespace crumb {

void Stack::bind(Classes& classes) {
    classes.derive<Stack>("Stack", "IngredientButton")
        .method("getStackProduct", &Stack::getStackProduct)
        .method("notify_onWorkStart", &Stack::notify_onWorkStart);
}

std::string Stack::getStackProduct() {
    std::string product = ingredientName;
    for (int unit = 2; unit <= stock; ++unit)
        product += ingredientName;
    return product;
}

void Stack::defaultOnCommit(std::string, double, double) {
    if (deactivateOnWorkFinish)
        setState(ButtonState::Inactive);
    // The whole pile goes at once.
    incStock(-stock);
}

bool Stack::isFull() {
    if (usesStock && maxStock > 0 && stock >= maxStock)
        return true;
    CruLevel* l = level();
    // With ingredient "A" and a stock of 2, the name tested is "AAA". An empty pile is tested as
    // plain "A", because getStackProduct already gives one unit at stock 0.
    const std::string bigger = stock > 0 ? getStackProduct() + ingredientName : ingredientName;
    return l && !l->isValidProductOrStart(bigger);
}

bool Stack::notify_onWorkStart(IngredientButton& source, Task& work) {
    if (isFull())
        return false;
    return IngredientButton::notify_onWorkStart(source, work);
}

} // namespace crumb
