#include "game/objects/Operator.h"

#include "engine/Hooks.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/level/CruLevel.h"
#include "game/objects/IngredientButton.h"

namespace crumb {

namespace {

/// The object's answer to one of its questions without arguments; false when it has no such operation.
bool asks(Object& object, std::string_view question) {
    return object.get(question).isFunction() && object.callOperation(question).truthy();
}

} // namespace

void Operator::bind(Classes& classes) {
    classes.derive<Operator>("Operator", "Object")
        .field("appliance", &Operator::appliance)
        .field("operator", &Operator::operatorSprite)
        .field("whenStockEmpty", &Operator::whenStockEmpty)
        .field("timeOut", &Operator::timeOut)
        .field("timeOutTimer", &Operator::timeOutTimer)
        .method("operate", &Operator::operate)
        .method("hasWorkTodo", &Operator::hasWorkTodo);
}

void Operator::onLevelInitialized() {
    LevelObject::onLevelInitialized();
    CruLevel* l = level();
    Node* worked = l && appliance.isString() ? l->getSpriteExt(appliance.asString()) : nullptr;
    appliance = Value(worked ? worked->shared_from_this() : shared_from_this());
    Node* sprite = l && operatorSprite.isString() ? l->getSpriteExt(operatorSprite.asString()) : nullptr;
    operatorSprite = sprite ? Value(sprite->shared_from_this()) : Value();
    if (!sprite)
        return;
    // A tap on the sprite always counts as handled, even when there is nothing to do.
    const Ref<Operator> self(std::static_pointer_cast<Operator>(shared_from_this()));
    sprite->set("onClick", Function::make("operate", [self](Object*, Args) {
                    if (Operator* o = self.get())
                        o->operate();
                    return Value(true);
                }));
}

void Operator::update(Millis dt) {
    LevelObject::update(dt);
    onTick(dt);
}

void Operator::onTick(Millis dt) {
    if (auto* sprite = dynamic_cast<Node*>(operatorSprite.object().get())) {
        // Not while a story uses it.
        CruLevel* l = level();
        sprite->clickable = !(l && l->tasks().hasAnimationFor(*sprite));
        return;
    }
    if (timeOutTimer > 0)
        timeOutTimer -= dt;
    if (timeOutTimer <= 0)
        operate();
}

bool Operator::hasWorkTodo() {
    auto* worked = dynamic_cast<LevelObject*>(appliance.object().get());
    // Without an appliance of its own there is nothing to work (and no asking itself for ever).
    if (!worked || worked == this)
        return false;
    if (whenStockEmpty) {
        auto* button = dynamic_cast<IngredientButton*>(worked);
        return (button && button->usesStock && button->stock == 0) || asks(*worked, "isStockEmpty");
    }
    return worked->pendingWork == 0 && asks(*worked, "hasWorkTodo");
}

void Operator::operate() {
    auto* worked = dynamic_cast<LevelObject*>(appliance.object().get());
    if (!worked || worked->pendingWork > 0 || !hasWorkTodo())
        return;
    worked->call(hooks::onClick);
    timeOutTimer = timeOut;
}

} // namespace crumb
