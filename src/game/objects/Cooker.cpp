/*
 * Sends what is made at an input source, in its cooked form, to a free output button.
 * notify_onWorkStart checks that the cooked product is valid and an output is free, then starts
 * the ingredient on the tray; notify_onCommit checks again, hands the product to the output and
 * lets that button fly to its place. In both, an empty answer means that the cooker does not take
 * the ingredient, which then counts as raw. Status changes go to the overlay before the base class
 * handles them.
 */
#include "game/objects/Cooker.h"

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/IngredientButton.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

/// How far the flight of a cooked product bows up from the straight line.
constexpr Point kFlightBow = {0, -200};

/// Gives the node another anchor without moving it on the screen.
void relocateAnchor(Node& node, Anchor to) {
    // This is where the new anchor lies in the parent's space. It has to be worked out before the
    // anchor changes, because the transform depends on the old one.
    const Point at = node.localTransform().apply(to.in(node.width, node.height));
    node.anchor = to;
    node.x = at.x;
    node.y = at.y;
}

} // namespace

void Cooker::bind(Classes& classes) {
    classes.derive<Cooker>("Cooker", "StatusObject")
        .field("productAppend", &Cooker::productAppend)
        .field("overlayObject", &Cooker::overlayObject)
        .method("getAvailableButton", &Cooker::getAvailableButton)
        .method("getNewProductName", &Cooker::getNewProductName)
        .method("notify_onWorkStart", &Cooker::notify_onWorkStart)
        .method("notify_onCommit", &Cooker::notify_onCommit);
}

void Cooker::onLevelInitialized() {
    StatusObject::onLevelInitialized();
    CruLevel* l = level();
    if (!l)
        return;
    // The numbers may have gaps: a name that finds no ingredient button is passed over. The list
    // keeps the number order, so getAvailableButton fills the lowest free button first.
    for (int i = 1; i <= kMostButtons; ++i)
        if (auto* button =
                dynamic_cast<IngredientButton*>(l->getSpriteExt(get("button" + std::to_string(i)).asString()))) {
            button->setState(ButtonState::Inactive);
            buttons_.emplace_back(std::static_pointer_cast<IngredientButton>(button->shared_from_this()));
        }
    if (overlayObject.isString()) {
        Node* overlay = l->getSpriteExt(overlayObject.asString());
        overlayObject = overlay ? Value(overlay->shared_from_this()) : Value();
    }
}

IngredientButton* Cooker::getAvailableButton() {
    for (const auto& b : buttons_)
        if (IngredientButton* button = b.get(); button && button->state() == ButtonState::Inactive)
            return button;
    return nullptr;
}

std::string Cooker::getNewProductName(std::string product) {
    return product + "." + productAppend;
}

std::optional<bool> Cooker::notify_onWorkStart(IngredientButton& source, Task& work) {
    CruLevel* l = level();
    if (!l || !l->tray().makesValidProductOrStart(getNewProductName(source.ingredientName)))
        return std::nullopt; // not for cooking: a plain ingredient
    if (!getAvailableButton()) {
        // Every output is busy: the ingredient goes onto the tray raw when it is worth anything raw.
        if (!l->isValidProductOrStart(source.ingredientName))
            return false;
        l->tray().clearCurrentIngredients();
        return std::nullopt;
    }
    // The cooker starts the work itself here and answers true. A missing duration counts as 0, and
    // a source without a compoundPosition uses its own position.
    source.defaultOnWorkStart(work);
    l->tray().startIngredient(work.timer.duration.value_or(0),
                              source.compoundPosition.value_or(Point{source.x, source.y}), source.compoundTipType, true,
                              source.getIngredientNameForTrayIcon());
    return true;
}

std::optional<bool> Cooker::notify_onCommit(IngredientButton& source, std::string product, double atX, double atY) {
    CruLevel* l = level();
    // Built from the product passed in, not from the source's ingredientName, so everything
    // combined so far is cooked together.
    const std::string cooked = getNewProductName(product);
    if (!l || !l->isValidProductOrStart(cooked))
        return std::nullopt;
    IngredientButton* button = getAvailableButton();
    // Every output is busy: as its work start said, the product goes onto the tray raw rather than being lost
    // (a product whose cooked form the level knows is always the start of something raw).
    if (!button)
        return std::nullopt;
    button->setIngredientAndResource(cooked);
    // No longer inactive, the button is passed over by getAvailableButton, so a second product
    // cannot be given to it while the first is in flight.
    button->setState(ButtonState::Prepare);
    flyIn(*button, {atX, atY});
    source.defaultOnCommit(product, atX, atY);
    l->tray().clearCurrentIngredients();
    return true;
}

void Cooker::flyIn(IngredientButton& button, Point from) {
    CruLevel* l = level();
    Node* home = button.parent();
    // Without a level or a parent there is no flight; the button stays where it is, already
    // preparing.
    if (!l || !home)
        return;
    Node& top = l->topLayer();
    // Taken before the change of parent: these are the coordinates in the home node, restored on
    // landing.
    const Point homeAt{button.x, button.y};
    const Anchor ownAnchor = button.anchor;
    button.becomeChildOf(top);
    // Now measured in the top layer, this is the button's resting place as the flight's target.
    const Point target{button.x, button.y};
    const Point start = top.toLocal(from).value_or(from);
    // With the anchor in the middle, the picture is centred on the starting point. relocateAnchor
    // then brings back the button's own anchor without a jump, so that start and target are
    // measured from the same anchor.
    button.anchor = Anchor::fraction(0.5, 0.5);
    button.x = start.x;
    button.y = start.y;
    relocateAnchor(button, ownAnchor);

    // In milliseconds, 420 when the global throwDuration is not a number.
    const Millis duration = static_cast<Millis>(engine().env().global("throwDuration").asNumber(420));
    // The steps run on after this method returns, so they hold the cooker by a shared pointer. The
    // home node is held by a Ref and tested on landing, since it may be gone by then.
    auto self = std::static_pointer_cast<Cooker>(shared_from_this());
    const Ref<Node> homeRef(std::static_pointer_cast<Node>(home->shared_from_this()));
    const Ref<Node> topRef(std::static_pointer_cast<Node>(top.shared_from_this()));
    animate(button,
            {Step::call([self](Node&) { self->playSample("SOUND_FOOD_TO_TRAY:sound"); }),
             Step::fly(Follow{topRef, target, kFlightBow}, duration), Step::call([self, homeRef, homeAt](Node& landed) {
                 self->playSample("SOUND_FOOD_ON_TRAY:sound");
                 if (Node* back = homeRef.get()) {
                     back->addChild(std::static_pointer_cast<Node>(landed.shared_from_this()));
                     landed.x = homeAt.x;
                     landed.y = homeAt.y;
                 }
             })});
}

void Cooker::tellOverlay(std::string_view hook, IngredientButton& button) {
    Object* overlay = overlayObject.object().get();
    // The overlay is optional, and so is each hook on it: one that it does not define is passed
    // over.
    if (!overlay || !overlay->get(hook).isFunction())
        return;
    const Value source = button.shared_from_this();
    overlay->callOperation(hook, Args(&source, 1));
}

void Cooker::status_onStartPreparing(IngredientButton& button) {
    tellOverlay("status_onStartPreparing", button);
    StatusObject::status_onStartPreparing(button);
}

void Cooker::status_onBecomeAvailable(IngredientButton& button) {
    tellOverlay("status_onBecomeAvailable", button);
    StatusObject::status_onBecomeAvailable(button);
}

void Cooker::status_onDecay(IngredientButton& button) {
    tellOverlay("status_onDecay", button);
    StatusObject::status_onDecay(button);
}

void Cooker::status_onDeactivate(IngredientButton& button) {
    tellOverlay("status_onDeactivate", button);
    StatusObject::status_onDeactivate(button);
}

} // namespace crumb
