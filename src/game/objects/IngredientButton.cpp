/*
 * Runs a source of ingredients: its timed states, the work done at it, its stock and its looks. A
 * job passes through allowWork, onWorkStart and onWorkFinish, and the ingredient goes by way of
 * the level's tray to onCommit. At most of these points the notify object is asked first, and an
 * answer from it replaces the default; the status objects can take over the looks in the same way.
 * The notify_ methods are the other side of that talk, for a button that collects from sources.
 * Stock is kept twice, as the true count and as the count shown.
 */
#include "game/objects/IngredientButton.h"

#include <algorithm>
#include <array>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/ObjectHooks.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

// The names stand in the order of the ButtonState values, because an index is cast to a state and
// back.
constexpr std::array<const char*, 4> kStateNames = {"inactive", "prepare", "available", "decay"};

/// The hint that a source points at when it runs out, by a part of its name; the last row for any other.
struct RunOutHint {
    const char* namePart;
    const char* hintId;
};
constexpr std::array<RunOutHint, 6> kRunOutHints = {{{"melon", "MelonPatch"},
                                                     {"_crate", "FruitTree"},
                                                     {"_soup", "SoupIngs"},
                                                     {"bottle_", "WineBox"},
                                                     {"pancakes", "PancakesArrow"},
                                                     {nullptr, "TentSupplies"}}};

// Null when the job has no actor or the actor is no Character; callers have to allow for that.
Character* workerOf(Task& work) {
    return dynamic_cast<Character*>(work.actor());
}

} // namespace

const char* buttonStateName(ButtonState state) {
    return kStateNames[static_cast<std::size_t>(state)];
}

std::optional<ButtonState> buttonStateFrom(std::string_view name) {
    for (std::size_t i = 0; i < kStateNames.size(); ++i)
        if (name == kStateNames[i])
            return static_cast<ButtonState>(i);
    return std::nullopt;
}

void IngredientButton::bind(Classes& classes) {
    auto b = classes.host<IngredientButton>("IngredientButton", "Object");
    b.field("ingredientName", &IngredientButton::ingredientName)
        .field("notifyObjectId", &IngredientButton::notifyObjectId)
        .field("notifyObject", &IngredientButton::notifyObject)
        .field("workAnimation", &IngredientButton::workAnimation)
        .field("workDirection", &IngredientButton::workDirection)
        .field("workCycles", &IngredientButton::workCycles)
        .field("workWhenFinished", &IngredientButton::workWhenFinished)
        .field("workFrameTime", &IngredientButton::workFrameTime)
        .field("workSound", &IngredientButton::workSound)
        .field("workLoop", &IngredientButton::workLoop)
        .field("prepareDuration", &IngredientButton::prepareDuration)
        .field("prepareFrameTime", &IngredientButton::prepareFrameTime)
        .field("decayDelay", &IngredientButton::decayDelay)
        .field("decayDuration", &IngredientButton::decayDuration)
        .field("decayFrameTime", &IngredientButton::decayFrameTime)
        .field("inactiveFrameTime", &IngredientButton::inactiveFrameTime)
        .field("doInactiveAnimation", &IngredientButton::doInactiveAnimation)
        .field("productFrameTime", &IngredientButton::productFrameTime)
        .field("worth", &IngredientButton::worth)
        .field("compoundPosition", &IngredientButton::compoundPosition)
        .field("compoundTipType", &IngredientButton::compoundTipType)
        .field("availableBlink", &IngredientButton::availableBlink)
        .field("blinkWhenAvailable", &IngredientButton::blinkWhenAvailable)
        .field("allowRestockOverload", &IngredientButton::allowRestockOverload)
        .field("deactivateOnWorkFinish", &IngredientButton::deactivateOnWorkFinish)
        .field("usesStock", &IngredientButton::usesStock)
        .field("stock", &IngredientButton::stock)
        .field("maxStock", &IngredientButton::maxStock)
        .method("onCommit", &IngredientButton::onCommit)
        .method("onStartPreparing", &IngredientButton::onStartPreparing)
        .method("onBecomeAvailable", &IngredientButton::onBecomeAvailable)
        .method("onDecay", &IngredientButton::onDecay)
        .method("onDeactivate", &IngredientButton::onDeactivate)
        .method("getIngredientNameForLogic", &IngredientButton::getIngredientNameForLogic)
        .method("getIngredientNameForTrayIcon", &IngredientButton::getIngredientNameForTrayIcon)
        .method("listPossibleIngredients", &IngredientButton::listPossibleIngredients)
        .method("defaultOnWorkStart", &IngredientButton::defaultOnWorkStart)
        .method("defaultOnWorkFinish", &IngredientButton::defaultOnWorkFinish)
        .method("defaultOnCommit", &IngredientButton::defaultOnCommit)
        .method("allowIngredientWork", &IngredientButton::allowIngredientWork)
        .method("checkTrayAvailable", &IngredientButton::checkTrayAvailable)
        .method("setIngredientAndResource", &IngredientButton::setIngredientAndResource)
        .method("notify_getIngredientNameForLogic", &IngredientButton::notify_getIngredientNameForLogic)
        .method("notify_getIngredientNameForTrayIcon", &IngredientButton::notify_getIngredientNameForTrayIcon)
        .method("notify_allowWork", &IngredientButton::notify_allowWork)
        .method("notify_onWorkStart", &IngredientButton::notify_onWorkStart)
        .method("notify_onWorkFinish", &IngredientButton::notify_onWorkFinish)
        .method("notify_onCommit", &IngredientButton::notify_onCommit)
        .getter("checkStock", [](const IngredientButton& button) { return button.checkStock(); });
    // Writing the state by name goes through setState, so it restarts the time in the state and
    // runs the entry hook. An unknown name changes nothing.
    b.info().setAccessors(
        "state",
        [](const Object& o) { return Value(buttonStateName(dynamic_cast<const IngredientButton&>(o).state_)); },
        [](Object& o, const Value& v) {
            if (auto s = buttonStateFrom(v.asString()))
                dynamic_cast<IngredientButton&>(o).setState(*s);
        });
    // Read-only: a write is dropped, so the count of pending jobs cannot be changed under this
    // name.
    b.info().setAccessors(
        "pendingWorkTaskCount",
        [](const Object& o) { return Value(static_cast<double>(dynamic_cast<const LevelObject&>(o).pendingWork)); },
        [](Object&, const Value&) {});
}

void IngredientButton::init(const Record& desc) {
    LevelObject::init(desc);
    clickable = desc.get(Key("clickable")).isBoolean() ? clickable : true;
    // Without a name of its own the source takes it from the picture: BUTTON#egg gives #egg.
    if (ingredientName.empty())
        ingredientName = getIngredientNameFromResource(baseAnimation());
    if (!compoundPosition)
        compoundPosition = Point{x, y};
    if (!availableBlink)
        availableBlink =
            Record::make({{"startAlpha", 1}, {"endAlpha", 0}, {"fadeIn", 75}, {"fadeOut", 75}, {"loops", 4}});
    // Set directly and not through setState, so no entry hook runs and no animation or blink
    // starts while the object is still being set up.
    if (const auto s = buttonStateFrom(desc.get(Key("state")).asString()))
        state_ = *s;
    if (state_ == ButtonState::Inactive && !doInactiveAnimation)
        visible = false;
    // Both counts start equal; they part only while a thrown copy is in the air.
    displayStock_ = stock;
    onDisplayStockChange();
}

void IngredientButton::onLevelInitialized() {
    LevelObject::onLevelInitialized();
    CruLevel* l = level();
    if (!l)
        return;
    // Found by name in the level, hence here and not in init. When nothing is found, notifyObject
    // keeps the value it had.
    if (Node* found = l->getSpriteExt(notifyObjectId))
        notifyObject = Ref<Object>(found->shared_from_this());
    for (const char* key : {"statusObject1", "statusObject2"})
        if (Node* status = l->getSpriteExt(get(key).asString()))
            statusObjects.emplace_back(status->shared_from_this());
}

bool IngredientButton::notifyHas(std::string_view hook) const {
    Object* n = notifyObject.get();
    // Looked up at each call, so a notify object that has gone or has no such function simply
    // counts as having no hook.
    return n && n->get(hook).isFunction();
}

Value IngredientButton::askNotify(std::string_view hook, std::initializer_list<Value> args) {
    if (!notifyHas(hook))
        return Value();
    // The source puts itself first, which is why the notify_ methods take the source before their
    // other arguments.
    std::vector<Value> all{Value(shared_from_this())};
    all.insert(all.end(), args.begin(), args.end());
    return notifyObject.get()->callOperation(hook, Args(all.data(), all.size()));
}

bool IngredientButton::askStatus(std::string_view hook, bool untilTruthy) {
    const Value self = shared_from_this();
    for (const Ref<Object>& status : statusObjects)
        if (Object* s = status.get(); s && s->get(hook).isFunction()) {
            const Value answer = s->callOperation(hook, Args(&self, 1));
            // With untilTruthy set, only a truthy answer settles the matter; otherwise any answer
            // but nil does, false included. The first object that settles it ends the round, and
            // the later ones are not asked.
            if (untilTruthy ? answer.truthy() : !answer.isNil())
                return true;
        }
    return false;
}

void IngredientButton::tellStatus(std::string_view hook) {
    // Unlike askStatus this reaches each status object that has the hook and ignores the answers.
    for (const Ref<Object>& status : statusObjects)
        if (Object* s = status.get(); s && s->get(hook).isFunction())
            s->callOperation(hook);
}

bool IngredientButton::onClick() {
    // Any answer but nil means that the notify object has dealt with the click, even when the
    // answer is false.
    if (notifyHas("notify_onClick") && !askNotify("notify_onClick", {}).isNil()) {
        handleClickEffect(true);
        return true;
    }
    // A click on a source never falls through to what lies behind it.
    handleClickEffect(LevelObject::onClick());
    return true;
}

void IngredientButton::handleClickEffect(bool correct) {
    if (!engine().env().iOS())
        return;
    Step flash;
    // Two pulses from white, to green for an accepted click and to red for a refused one.
    flash.blinkColor = Pulse<Color>{Color::white(), Color::rgb(correct ? 0x33AA00u : 0xAA3300u), 130, 130, 2};
    animate(*this, {flash});
}

bool IngredientButton::allowWork(Character* actor) {
    const Value decision = askNotify("notify_allowWork", {actor ? Value(actor->shared_from_this()) : Value()});
    if (decision.isBoolean())
        return decision.asBool();
    // A source that goes inactive after its work has one product to give, so while a job for it is
    // pending a second one is refused. A boolean from the notify object overrides this.
    return !(deactivateOnWorkFinish && pendingWork > 0);
}

bool IngredientButton::checkTrayAvailable(Task& work) {
    const Value decision = askNotify("notify_checkTrayAvailable", {Value(work.shared_from_this())});
    if (decision.isBoolean())
        return decision.asBool();
    CruLevel* l = level();
    if (!l)
        return false;
    const Tray& tray = l->tray();
    // Both conditions must hold to refuse: a full tray alone does not stop an ingredient that
    // makesValidProduct turns down.
    return !(tray.full() && tray.makesValidProduct(getIngredientNameForLogic()));
}

bool IngredientButton::allowIngredientWork(Character*) {
    const std::string id = getIngredientNameForLogic();
    CruLevel* l = level();
    // Without a name there is nothing to put on the tray, so the work is refused before the tray
    // is asked.
    return !id.empty() && l && l->tray().makesValidProductOrStart(id);
}

bool IngredientButton::onWorkStart(Task& work) {
    LevelObject::onWorkStart(work);
    stopLoopSample();
    // The checks run from the general to the particular: stock, tray, notify object, then the
    // source's own state and ingredient. Nothing is changed for the job until they have passed,
    // and only a lack of stock is heard.
    if (!checkStock()) {
        playSample("SOUND_NO_STOCK:sound");
        return false;
    }
    if (!checkTrayAvailable(work))
        return false;
    const Value decided = askNotify("notify_onWorkStart", {Value(work.shared_from_this())});
    // An answer settles the start completely, and the tray is not told from here. A notify object
    // that accepts the work therefore has to call defaultOnWorkStart itself if it wants the
    // duration and the worker's animation.
    if (!decided.isNil())
        return decided.truthy();
    if (state_ != ButtonState::Available || !allowIngredientWork(workerOf(work)))
        return false;
    // Sets the duration that the tray is given next, so the order matters.
    defaultOnWorkStart(work);
    if (CruLevel* l = level())
        l->tray().startIngredient(work.timer.duration.value_or(0), compoundPosition.value_or(Point{x, y}),
                                  compoundTipType, false, getIngredientNameForTrayIcon());
    return true;
}

void IngredientButton::defaultOnWorkStart(Task& work) {
    tellStatus("status_onWorkStart");
    Character* worker = workerOf(work);
    const double duration = getWorkDurationWith(worker);
    work.timer.duration = static_cast<Millis>(duration);
    // Work without length, or without a Character to do it, needs no pose, animation or sound.
    if (duration <= 0 || !worker)
        return;
    worker->setDirection(workDirection);
    worker->playAnimation(workAnimation, workCycles, workFrameTime,
                          workWhenFinished == "default" ? WhenFinished::Default : WhenFinished::Stay);
    // A negative frame time means that the animation is fitted to the length of the work.
    if (workFrameTime < 0)
        worker->matchFrameTimeTo(duration);
    // A single sound wins over a loop when both are given.
    if (!workSound.empty())
        playSample(workSound);
    else if (!workLoop.empty())
        loopSample(workLoop);
}

bool IngredientButton::onWorkUpdate(Task& work, Millis dt) {
    const Value answer = askNotify("notify_onWorkUpdate", {Value(work.shared_from_this()), Value(double(dt))});
    // No hook or no answer counts as false.
    return answer.truthy();
}

void IngredientButton::onWorkFinish(Task& work) {
    LevelObject::onWorkFinish(work);
    stopLoopSample();
    // Any answer ends the method here: no commit to the tray, no defaultOnWorkFinish and no hint.
    if (!askNotify("notify_onWorkFinish", {Value(work.shared_from_this())}).isNil())
        return;
    bool success = false;
    // Without a level nothing can be committed, and success stays false.
    if (CruLevel* l = level())
        success = l->tray().commitIngredient(getProductCenter(), *this);
    call(Hook<void(Task&, bool)>{"defaultOnWorkFinish"}, work, success);
    // Asked after the commit, which may have used up the last item.
    if (!checkStock())
        placeRunOutHint();
}

void IngredientButton::defaultOnWorkFinish(Task& work, bool) {
    tellStatus("status_onWorkFinish");
    stopLoopSample();
    // The worker drops the work animation and faces the room again, also when the commit failed.
    if (Character* worker = workerOf(work)) {
        worker->playDefaultAnimation();
        worker->setDirection("down");
    }
}

std::optional<bool> IngredientButton::trayCommitted(const std::string& product, Point at, bool last) {
    return call(hooks::onCommit, product, at.x, at.y, last);
}

std::optional<bool> IngredientButton::onCommit(std::string product, double atX, double atY, bool last) {
    // The notify object is asked once for a product made of several ingredients, at the last of
    // them. If it gives no answer, the default below applies.
    if (last && notifyHas("notify_onCommit")) {
        const Value answer = askNotify("notify_onCommit", {Value(product), Value(atX), Value(atY)});
        if (!answer.isNil())
            return answer.truthy();
    }
    CruLevel* l = level();
    // Only a product that the level accepts uses up the source. The empty result says that this
    // method takes no decision.
    if (l && l->isValidProduct(product))
        defaultOnCommit(product, atX, atY);
    return std::nullopt;
}

void IngredientButton::defaultOnCommit(std::string, double, double) {
    // The two rules are independent: a source may go inactive, lose one from its stock, or both.
    if (deactivateOnWorkFinish)
        setState(ButtonState::Inactive);
    if (usesStock)
        decStock(true);
}

void IngredientButton::placeRunOutHint() {
    CruLevel* l = level();
    // Both functions of the hints can be unset, and calling an empty one would throw.
    if (!l || !l->hints.mayShowHint || !l->hints.placeArrow)
        return;
    const RunOutHint* row = &kRunOutHints.back();
    // The first part found in the name wins, so the order of the table counts. A name with _crate
    // in it leads to FruitTree; a name that matches no row keeps the last one, TentSupplies.
    for (const RunOutHint& r : kRunOutHints)
        if (r.namePart && name.find(r.namePart) != std::string::npos) {
            row = &r;
            break;
        }
    const std::string hintId = row->hintId;
    if (!l->hints.mayShowHint(hintId))
        return;
    // For a fruit the leading character of the ingredient is cut off: #apple leads to tree_apple.
    // The test for an empty name is needed because substr(1) throws on an empty string.
    std::string targetName = hintId == "MelonPatch"  ? "melon_1"
                             : hintId == "FruitTree" ? "tree_" + ingredientName.substr(ingredientName.empty() ? 0 : 1)
                             : hintId == "SoupIngs"  ? "cutting_board"
                             : hintId == "WineBox"   ? "juice_box"
                             : hintId == "PancakesArrow" ? "valdero"
                                                         : "tent_suplies_box";
    Node* target = l->getSpriteExt(targetName);
    auto* targetObject = dynamic_cast<LevelObject*>(target);
    // A level without the target, or with one that is no LevelObject, gets no arrow.
    if (!targetObject)
        return;
    Record arrow{{"hintId", hintId}};
    if (hintId == "MelonPatch") {
        arrow.set(Key("x"), 500);
        arrow.set(Key("y"), 163);
        arrow.set(Key("parent"), l->dragLayer().shared_from_this());
    } else if (hintId == "FruitTree") {
        // This arrow hangs on the tree itself and so gets no position here; the tree may name the
        // arrow's direction, which is otherwise down.
        arrow.set(Key("parent"), target->shared_from_this());
        const Value direction = target->get("hintArrowDirection");
        arrow.set(Key("type"), direction.isString() ? direction : Value("down"));
    } else if (hintId == "PancakesArrow") {
        arrow.set(Key("x"), target->x);
        // One height above the target's y; the general case below uses the middle of the width and
        // y itself.
        arrow.set(Key("y"), target->y - target->height);
        arrow.set(Key("parent"), l->dragLayer().shared_from_this());
    } else {
        arrow.set(Key("x"), target->x + target->width / 2);
        arrow.set(Key("y"), target->y);
        arrow.set(Key("parent"), l->dragLayer().shared_from_this());
    }
    l->hints.placeArrow(arrow);
    switchHintArrowClick(*targetObject, hintId, l->hints);
}

std::string IngredientButton::getIngredientNameForLogic() {
    const Value answer = askNotify("notify_getIngredientNameForLogic", {});
    // Only a string replaces the source's own name, so a hook that returns nil leaves the name as
    // it is.
    if (answer.isString())
        return answer.asString();
    return ingredientName;
}

std::string IngredientButton::getIngredientNameForTrayIcon() {
    // Asked apart from the name for logic, so the icon on the tray can differ from the ingredient
    // that is counted.
    const Value answer = askNotify("notify_getIngredientNameForTrayIcon", {});
    if (answer.isString())
        return answer.asString();
    return ingredientName;
}

std::vector<std::string> IngredientButton::listPossibleIngredients() {
    return {ingredientName};
}

Point IngredientButton::getProductCenter() {
    // The middle of the picture in world units, from where the commit to the tray starts.
    return toWorld({width / 2, height / 2});
}

void IngredientButton::setIngredientAndResource(std::string ingredient) {
    ingredientName = ingredient;
    // The reverse of getIngredientNameFromResource: #egg becomes BUTTON#egg.
    setBaseAnimation("BUTTON" + ingredient);
}

std::string IngredientButton::getIngredientNameFromResource(std::string_view art) {
    // A prefix goes only when a # follows it, so a name that merely begins with ICON stays whole.
    // At most one prefix and one suffix are removed: BUTTON#egg_DECAY gives #egg.
    for (std::string_view prefix : {"BUTTON", "PRODUCT", "ICON"})
        if (art.starts_with(prefix) && art.size() > prefix.size() && art[prefix.size()] == '#') {
            art.remove_prefix(prefix.size());
            break;
        }
    for (std::string_view suffix : {"_PREPARE", "_DECAY"})
        if (art.ends_with(suffix)) {
            art.remove_suffix(suffix.size());
            break;
        }
    return std::string(art);
}

// The collector.

std::string IngredientButton::notify_getIngredientNameForLogic(IngredientButton& source) {
    // Reads the field directly; the source's getIngredientNameForLogic would ask this collector
    // again, without end.
    return source.ingredientName;
}

std::string IngredientButton::notify_getIngredientNameForTrayIcon(IngredientButton&) {
    return "";
}

bool IngredientButton::notify_allowWork(IngredientButton&, Character*) {
    // This boolean overrides the source's own rule about pending jobs.
    return true;
}

bool IngredientButton::notify_onWorkStart(IngredientButton& source, Task& work) {
    // The source skips its own checks once it has an answer, so its state and ingredient are
    // tested here on its behalf.
    if (source.state_ != ButtonState::Available || !source.allowIngredientWork(workerOf(work)))
        return false;
    // A full collector takes no more, unless overload is allowed. At a maxStock of 5, a stock of 4
    // still lets the work start, whatever the source is worth.
    if (usesStock && !allowRestockOverload && stock >= maxStock)
        return false;
    source.defaultOnWorkStart(work);
    return true;
}

std::optional<bool> IngredientButton::notify_onWorkFinish(IngredientButton&, Task&) {
    // No answer, so the source goes on to commit its ingredient to the tray.
    return std::nullopt;
}

bool IngredientButton::notify_onCommit(IngredientButton& source, std::string product, double atX, double atY) {
    CruLevel* l = level();
    const int amount = source.worth;
    // The callback holds the collector by a shared pointer, so it still exists when the copy
    // lands.
    auto self = std::static_pointer_cast<IngredientButton>(shared_from_this());
    if (l)
        source.throwCopy(screenPosition(), l->topLayer(), [self, amount] { self->incDisplayStock(amount); });
    // The true count rises at once and the shown one when the copy lands. With a stock of 2 and a
    // worth of 3, stock is 5 while 2 is still shown, and checks made during the flight already see
    // the 5.
    incStock(amount, false);
    // The source still has to give up what was taken; its own onCommit stops at the answer
    // returned below.
    source.defaultOnCommit(product, atX, atY);
    if (usesStock && stock == maxStock && l && l->trophies.checkTrophyGoalReached) {
        const auto [room, shift] = l->roomAndShift();
        if (room == 2 && shift >= 6)
            l->trophies.checkTrophyGoalReached(11);
    }
    return true;
}

// The state machine.

void IngredientButton::setState(ButtonState next) {
    // State and time are set before the hook runs, so the hook sees the new state and may itself
    // change it again. Setting the state that already holds restarts its time and runs its hook
    // once more.
    state_ = next;
    inState_ = 0;
    switch (next) {
    case ButtonState::Inactive:
        call(Hook<void()>{"onDeactivate"});
        break;
    case ButtonState::Prepare:
        call(Hook<void()>{"onStartPreparing"});
        break;
    case ButtonState::Available:
        call(Hook<void()>{"onBecomeAvailable"});
        break;
    case ButtonState::Decay:
        call(Hook<void()>{"onDecay"});
        break;
    }
}

void IngredientButton::update(Millis dt) {
    LevelObject::update(dt);
    // Appliances stand still during a story.
    if (CruLevel* l = level(); l && l->inStoryMode())
        return;
    // Time spent in a story does not count, so nothing ripens or spoils meanwhile.
    inState_ += dt;
    // At most one change for each update, and the surplus time is not carried over: with a
    // prepareDuration of 1000, a step of 30 from 990 makes the source available with its time at
    // 0. Without a decayDelay it stays available, with a negative decayDuration it goes on
    // decaying, and nothing here leads out of the inactive state.
    if (state_ == ButtonState::Prepare && inState_ >= prepareDuration)
        setState(ButtonState::Available);
    else if (state_ == ButtonState::Available && decayDelay && inState_ >= *decayDelay)
        setState(ButtonState::Decay);
    else if (state_ == ButtonState::Decay && decayDuration >= 0 && inState_ >= decayDuration)
        setState(ButtonState::Inactive);
}

// The looks.

void IngredientButton::onStartPreparing() {
    // Made visible before the status objects are asked, so the source shows even when one of them
    // takes over the animation.
    visible = true;
    if (askStatus("status_onStartPreparing"))
        return;
    playAnimation("PREPARE", -1, prepareFrameTime);
    // A negative frame time stretches the animation over the whole prepare phase.
    if (prepareFrameTime < 0)
        matchFrameTimeTo(static_cast<double>(prepareDuration));
}

void IngredientButton::onBecomeAvailable() {
    visible = true;
    if (askStatus("status_onBecomeAvailable"))
        return;
    playAnimation(defaultAnimation, 0, productFrameTime);
    // Reached only when no status object has taken over, so such a source neither blinks nor opens
    // a hint.
    if (!blinkWhenAvailable || !availableBlink)
        return;
    CruLevel* l = level();
    if (l && l->hints.openHint && l->hints.mayShowHint) {
        const Value self = shared_from_this();
        // The egg has to match exactly, while any ingredient with #pie in its name counts as a
        // pie.
        if (ingredientName == "#egg.ready" && l->hints.mayShowHint("EggReady"))
            l->hints.openHint(
                Record{{"hintId", "EggReady"}, {"target", self}, {"subject", self}, {"showButton", false}});
        if (ingredientName.find("#pie") != std::string::npos && l->hints.mayShowHint("PieReady"))
            l->hints.openHint(Record{{"hintId", "PieReady"}, {"target", self}, {"subject", self}});
    }
    // Values that the record leaves out fall back to the same numbers that init uses when no
    // record is given.
    const Record& b = *availableBlink;
    Step blink;
    blink.blink = Pulse<double>{b.get(Key("startAlpha")).asNumber(1), b.get(Key("endAlpha")).asNumber(0),
                                static_cast<Millis>(b.get(Key("fadeIn")).asNumber(75)),
                                static_cast<Millis>(b.get(Key("fadeOut")).asNumber(75)),
                                static_cast<int>(b.get(Key("loops")).asNumber(4))};
    animate(*this, {blink});
}

void IngredientButton::onDecay() {
    if (askStatus("status_onDecay"))
        return;
    // Played once and held on its last frame until the decay time is over.
    playAnimation("DECAY", 1, decayFrameTime, WhenFinished::Stay);
    if (decayFrameTime < 0)
        matchFrameTimeTo(static_cast<double>(decayDuration));
}

void IngredientButton::onDeactivate() {
    if (askStatus("status_onDeactivate"))
        return;
    // An inactive source is hidden and takes no taps, unless it shows itself inactive.
    if (doInactiveAnimation) {
        playAnimation("INACTIVE", 0, inactiveFrameTime);
        visible = true;
    } else {
        visible = false;
    }
}

// The stock.

void IngredientButton::incStock(int amount, bool showAtOnce) {
    // Not capped at maxStock: the limit is applied before the work starts, and a worth above 1 can
    // carry the count past it.
    stock += amount;
    if (showAtOnce) {
        displayStock_ = stock;
        showStock();
    }
}

void IngredientButton::decStock(bool showAtOnce) {
    // Stops at 0, so a commit with no stock left does not make the count negative.
    stock = std::max(0, stock - 1);
    if (showAtOnce) {
        displayStock_ = stock;
        showStock();
    }
}

void IngredientButton::incDisplayStock(int amount) {
    // Only the shown count moves; the true one was raised when the copy was thrown.
    displayStock_ += amount;
    showStock();
}

void IngredientButton::showStock() {
    // Goes through the hook like the state changes do, rather than calling the method directly.
    call(hooks::onDisplayStockChange);
}

void IngredientButton::onDisplayStockChange() {
    // Here a status object has to answer with a truthy value to take over the display; a plain
    // false passes the question on.
    if (askStatus("status_onDisplayStockChange", true))
        return;
    LevelObject::onDisplayStockChange();
}

void IngredientButton::updateAppearance() {
    // A stock source whose picture has a frame for each count and no animations shows its count.
    if (!usesStock || puppet())
        return;
    const ImageResource* art = imageResource();
    // The frame stays: no animation of the picture runs over it.
    if (art && !art->namesAnimations() && frameCount() > 1)
        showFrame(std::clamp(displayStock_, 0, frameCount() - 1));
}

void IngredientButton::throwCopy(Point to, Node& layer, std::function<void()> landed) {
    flyCopy(screenPosition(), to, layer, std::move(landed));
}

void IngredientButton::throwCopyIn(Point fromTopLeft, Node& layer, std::function<void()> landed) {
    const Point centre = toWorld({width / 2, height / 2});
    // The copy is anchored at its centre, so half the size is added to the corner it starts from.
    // The target is the source's centre in the layer's units, or in world units when the layer
    // cannot convert it.
    flyCopy({fromTopLeft.x + width / 2, fromTopLeft.y + height / 2}, layer.toLocal(centre).value_or(centre), layer,
            std::move(landed));
}

void IngredientButton::flyCopy(Point from, Point to, Node& layer, std::function<void()> landed) {
    auto copy = std::dynamic_pointer_cast<Sprite>(
        layer.newChild(Record{{"class", "Sprite"}, {"image", image()}, {"anchor", "center"}}));
    // The callback runs even when no copy could be made; otherwise the shown stock would stay
    // behind the true one.
    if (!copy) {
        landed();
        return;
    }
    copy->x = from.x;
    copy->y = from.y;
    // The copy takes the frame shown at this moment, so it looks like the source as it is thrown.
    copy->frame = frame;
    // A global setting decides the flight time, with 420 ms when it is not given.
    const auto duration = static_cast<Millis>(engine().env().global("throwDuration").asNumber(420));
    Step fly =
        Step::fly(Follow{Ref<Node>(std::static_pointer_cast<Node>(layer.shared_from_this())), to, {0, -120}}, duration);
    // The steps run in order: the flight, then the callback, and only then does the copy go away.
    animate(*copy, {std::move(fly), Step::call([landed](Node&) { landed(); }), Step::remove()});
}

} // namespace crumb
