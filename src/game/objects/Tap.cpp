#include "game/objects/Tap.h"

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/TapTimer.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {
/// The hint to tap in time comes up once a work has run this many thirds without a tap.
constexpr double kHintAfterThirds = 1.25;
} // namespace

void Tap::bind(Classes& classes) {
    classes.derive<Tap>("Tap", "IngredientButton")
        .field("timerId", &Tap::timerId)
        .field("containerId", &Tap::containerId)
        .field("tapTimer", &Tap::tapTimer)
        .field("container", &Tap::container)
        .field("hideDuringWork", &Tap::hideDuringWork)
        .field("oneThirdWorkDuration", &Tap::oneThirdWorkDuration)
        .field("clicked", &Tap::clicked)
        .method("isSuccess", &Tap::isSuccess);
}

void Tap::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    blockInputDuringWork = true;
    CruLevel* l = level();
    if (!l)
        return;
    if (auto* dial = dynamic_cast<TapTimer*>(l->getSpriteExt(timerId)))
        tapTimer = Ref<TapTimer>(std::static_pointer_cast<TapTimer>(dial->shared_from_this()));
    auto* jar = dynamic_cast<IngredientButton*>(l->getSpriteExt(containerId));
    if (!jar) {
        // Without a container there is nothing to fill: the tap gives nothing and takes no work.
        ingredientName.clear();
        return;
    }
    container = Ref<IngredientButton>(std::static_pointer_cast<IngredientButton>(jar->shared_from_this()));
    oneThirdWorkDuration = static_cast<Millis>(calcValue("workDuration") / 3);
    // The container's own states mark the window: prepare for a third, available for a third, then decay.
    jar->prepareDuration = oneThirdWorkDuration;
    jar->decayDelay = oneThirdWorkDuration;
    jar->decayDuration = -1;
    jar->setState(ButtonState::Inactive);
    jar->visible = false;
    ingredientName = jar->ingredientName;
}

std::vector<std::string> Tap::listPossibleIngredients() {
    IngredientButton* jar = container.get();
    return {jar ? jar->ingredientName : std::string()};
}

bool Tap::onWorkStart(Task& work) {
    // A refused start (no stock, no room, nothing that fits) is no work at all: nothing may be filled then.
    IngredientButton* jar = container.get();
    if (!jar || !IngredientButton::onWorkStart(work))
        return false;
    jar->visible = true;
    jar->setState(ButtonState::Prepare);
    if (hideDuringWork)
        visible = false;
    clicked = false;
    return true;
}

bool Tap::onWorkClick(Task&) {
    clicked = true;
    return true;
}

bool Tap::isSuccess(Millis elapsed) {
    return elapsed >= oneThirdWorkDuration && elapsed <= 2 * oneThirdWorkDuration;
}

bool Tap::onWorkUpdate(Task& work, Millis dt) {
    CruLevel* l = level();
    if (!clicked && l && l->hints.openHint &&
        static_cast<double>(work.timer.time) >= kHintAfterThirds * static_cast<double>(oneThirdWorkDuration))
        l->hints.openHint(Record{{"hintId", "TapReady"},
                                 {"target", hintTarget()},
                                 {"showButton", false},
                                 {"closeOnClickAnywhere", true},
                                 {"blockInputToLevel", false}});
    setDial(work.timer.fraction());
    return IngredientButton::onWorkUpdate(work, dt) || clicked;
}

void Tap::onWorkFinish(Task& work) {
    CruLevel* l = level();
    if (isSuccess(work.timer.time)) {
        IngredientButton::onWorkFinish(work);
        if (l && l->hints.setNeverShowHint) {
            l->hints.setNeverShowHint("HoneyReady");
            l->hints.setNeverShowHint("TapReady");
        }
        if (l && l->trophies.incTimesNotSpilled)
            l->trophies.incTimesNotSpilled();
    } else if (l) {
        // Spilled: the tray no longer shows the filling being made.
        l->tray().stopIngredient();
    }
    if (IngredientButton* jar = container.get()) {
        jar->setState(ButtonState::Inactive);
        jar->visible = false;
    }
    if (hideDuringWork)
        visible = true;
    setDial(0);
    defaultOnWorkFinish(work, true);
}

Point Tap::getProductCenter() {
    IngredientButton* jar = container.get();
    return jar ? jar->toWorld({jar->width / 2, jar->height / 2}) : IngredientButton::getProductCenter();
}

Value Tap::hintTarget() {
    // The bubble points at the dial, whose green part it speaks of.
    Node* at = tapTimer.get();
    if (!at)
        at = container.get();
    return Value(at ? at->shared_from_this() : shared_from_this());
}

void Tap::setDial(double fraction) {
    if (TapTimer* dial = tapTimer.get())
        dial->setFraction(fraction);
}

} // namespace crumb
