/*
 * Runs a scripted lesson as a state machine that is driven from outside by the level's hooks. A
 * balloon is queued on the tutor with a trigger task behind it; that trigger comes back through
 * onTrigger, which places an arrow or spawns guests and moves the state on. An arrow locks the
 * room except for its target and borrows the target's click, and the click then leads to the next
 * balloon or arrow. Between these steps the lesson waits for the guests to order or pay. The locks
 * and borrowed clicks are kept as extra keys on the objects themselves, and endTutorial must run
 * to undo the locks and start the shift.
 */
#include "game/shifts/FirstShiftTutorial.h"

#include "framework/Classes.h"
#include "framework/Environment.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/Station.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

// Keys under which a locked or arrowed object carries its former clickable flag and click handler
// until they are put back.
constexpr const char* kOldClickable = "old_clickable";
constexpr const char* kOldClick = "oldClick";

RecordPtr task(std::initializer_list<std::pair<const char*, Value>> keys) {
    Record r;
    for (const auto& [k, v] : keys)
        r.set(Key(k), v);
    return std::make_shared<Record>(std::move(r));
}

/// The tutor's words stand beside him, from his shoulder to the right: over his head they would cover the guest
/// he serves at the counter, who is the next thing to tap.
Value besideTutor() {
    return Record::make({{"x", 28}, {"y", 72}});
}

// The cast is unchecked, so T must be a type the object really has, and the object must already be
// owned by a shared pointer.
template <class T>
Ref<T> refTo(T& object) {
    return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

/// Every object of the level: what stands on its floor, people included.
template <class F>
void forEachObject(CruLevel& level, F&& visit) {
    Node& layer = level.gameLayer();
    // Nodes of the layer that are no LevelObject are passed over.
    for (Node* n = layer.getNext(&layer); n; n = n->getNext(&layer))
        if (auto* o = dynamic_cast<LevelObject*>(n))
            visit(*o);
}

} // namespace

void FirstShiftTutorial::bind(Classes& classes) {
    // Both values are offered as getters without a setter, so the state changes through setState
    // alone.
    classes.derive<FirstShiftTutorial>("FirstShiftTutorial", "GameNode")
        .getter("tutorialState", [](const FirstShiftTutorial& t) { return Value(t.state_); })
        .getter("tutorialActive", [](const FirstShiftTutorial& t) { return Value(t.active_); });
}

// Finds the tutorial by its child name. The result is null when there is no such child or it has
// another type, and the hooks test for that.
FirstShiftTutorial* FirstShiftTutorial::of(CruLevel& level) {
    return dynamic_cast<FirstShiftTutorial*>(level.child("tutorial"));
}

// Valid only while this node hangs under a CruLevel: the parent is dereferenced without a test.
// The level hook that builds the tutorial adds it there at once.
CruLevel& FirstShiftTutorial::level() const {
    return *dynamic_cast<CruLevel*>(parent());
}

// Null when the level has no bramwel. startTutorial treats that as an error, while the later steps
// leave out what they would have had him do.
Character* FirstShiftTutorial::tutor() const {
    return dynamic_cast<Character*>(level().getSpriteExt("bramwel"));
}

// The state is also written to the level under the same name as the getter, so the two agree as
// long as changes go through here.
void FirstShiftTutorial::setState(int state) {
    state_ = state;
    level().set("tutorialState", state);
}

void FirstShiftTutorial::onMessageClick(const std::string& command, const std::string& id) {
    // Once the tutorial has begun, the state is no longer kNotStarted and a further answer has no
    // effect. After "no" the state stays at -1, which matches none of the steps in
    // onGroupStateEnter or onWorkFinish, so the shift runs without the lesson.
    if (id != "DO_TUTORIAL" || state_ != kNotStarted)
        return;
    if (command == "yes")
        startTutorial();
    else if (command == "no")
        level().tasks().createAnimation("startShift");
}

void FirstShiftTutorial::startTutorial() {
    CruLevel& l = level();
    Character* t = tutor();
    if (!t)
        throw std::runtime_error("the first day's tutorial needs the character bramwel");
    // State 0 is what onGroupStateEnter waits for when the first guest starts to order, so it is
    // set before the task that leads to the spawn is queued.
    setState(0);
    active_ = true;
    l.set("tutorialActive", true);
    l.set("inputAlwaysEnabled", true);
    l.set("tutorialCharacter", t->shared_from_this());
    currentMessageId_.clear();
    disableAllObjects();
    l.isGamePlayLevel = false;
    // The trigger stands behind the message in the list; when it arrives, onTrigger sends in the
    // counter guest.
    t->addTasks(Record::list(
        {task({{"class", "MessageTask"}, {"textId", "TUTORIAL_1"}, {"tipSide", "left"}, {"offset", besideTutor()}}),
         task({{"class", "TriggerTask"}, {"trigger", "TUTORIAL_1"}}), task({{"class", "EndStoryTask"}})}));
}

void FirstShiftTutorial::disableAllObjects() {
    CruLevel& l = level();
    forEachObject(l, [](LevelObject& o) {
        // This runs again for each arrow, so it also catches guests who came in since the last
        // lock. An object that was clickable keeps true here: a second pass finds clickable
        // already false and must not save that, or restoreAllObjects would leave it dead.
        if (!o.hasOwn(kOldClickable))
            o.set(kOldClickable, o.clickable);
        o.clickable = false;
    });
    // The tray's flag is held in a member. An empty optional means nothing is saved yet, which a
    // plain bool could not tell from a saved false.
    if (!trayOldClickable_)
        trayOldClickable_ = l.tray().clickable;
    l.tray().clickable = false;
}

void FirstShiftTutorial::restoreAllObjects() {
    CruLevel& l = level();
    forEachObject(l, [](LevelObject& o) {
        // Objects that came in after the last lock have no saved flag and are left as they are.
        // Removing the key lets a later lock save a fresh value.
        if (o.hasOwn(kOldClickable)) {
            o.clickable = o.own(kOldClickable).truthy();
            o.removeOwn(kOldClickable);
        }
    });
    if (trayOldClickable_)
        l.tray().clickable = *trayOldClickable_;
    trayOldClickable_.reset();
}

void FirstShiftTutorial::removeLastMessage() {
    // Only balloons that stay open leave their id here, so after a waiting message there is
    // nothing to take down.
    if (currentMessageId_.empty())
        return;
    if (Character* t = tutor())
        t->messages.remove(currentMessageId_);
    currentMessageId_.clear();
}

void FirstShiftTutorial::doTutorialMessage(const std::string& messageId, bool wait) {
    // The previous open balloon goes first, so that the new words don't stand next to the old
    // ones.
    removeLastMessage();
    Character* t = tutor();
    if (!t)
        return;
    if (wait) {
        t->addTasks(Record::list(
            {task({{"class", "StartStoryTask"}}),
             task({{"class", "MessageTask"}, {"textId", messageId}, {"tipSide", "left"}, {"offset", besideTutor()}}),
             task({{"class", "TriggerTask"}, {"trigger", messageId}}), task({{"class", "EndStoryTask"}})}));
        return;
    }
    // The id is remembered for this kind alone, because no click of the player closes it;
    // removeLastMessage does so at a later step.
    currentMessageId_ = messageId;
    t->addTasks(Record::list({task({{"class", "MessageTask"},
                                    {"textId", messageId},
                                    {"tipSide", "left"},
                                    {"offset", besideTutor()},
                                    {"keepOpen", true},
                                    {"needsClick", false}}),
                              task({{"class", "TriggerTask"}, {"trigger", messageId}})}));
}

void FirstShiftTutorial::doHintArrow(LevelObject& object, Point offset) {
    CruLevel& l = level();
    // The handler is read with get, so it may come from the object's class; onArrowObjectClick
    // sorts that out. It must be put back before the same object gets another arrow, as the
    // register and the table do, or the wrapper below would be saved as the old click.
    object.set(kOldClick, object.get("onClick"));
    // The handler holds a shared pointer, so the tutorial stays alive as long as the object
    // carries it.
    auto self = std::static_pointer_cast<FirstShiftTutorial>(shared_from_this());
    object.set("onClick", Function::make("onArrowObjectClick", [self](Object* o, Args) {
                   if (auto* clicked = dynamic_cast<LevelObject*>(o))
                       self->onArrowObjectClick(*clicked);
                   return Value(true);
               }));
    ArrowRequest arrow;
    arrow.parent = refTo<Node>(l.dragLayer());
    const Point topLeft{object.get("left").asNumber(), object.get("top").asNumber()};
    // The arrow's parent is the drag layer: the object's place in the room, which has the same units.
    arrow.at = Point{topLeft.x + offset.x + object.width / 2, topLeft.y + offset.y};
    l.hintManager().placeArrow(arrow);
    // The order matters: the lock covers the target too, so the target is opened again afterwards.
    // The other way round nothing could be clicked.
    disableAllObjects();
    object.clickable = true;
}

void FirstShiftTutorial::onArrowObjectClick(LevelObject& object) {
    // Taken before the keys are removed below, since it is needed both to run the click and to
    // restore it.
    const Value kept = object.own(kOldClick);
    // The player's own action first: the pick, the delivery, the payment.
    if (const auto* click = kept.function())
        (*click)(&object);
    else
        object.LevelObject::onClick();
    const Value classClick = object.classInfo().get("onClick");
    // A handler that came from the class must not be left as the object's own copy, so the own key
    // is removed and the lookup reaches the class again. A handler that differs from the class's
    // is set back on the object.
    if (kept.isNil() || kept.function() == classClick.function())
        object.removeOwn("onClick");
    else
        object.set("onClick", kept);
    object.removeOwn(kOldClick);
    // Locked again until the next arrow or the end of the tutorial; the saved flag under
    // old_clickable is untouched.
    object.clickable = false;
    level().hintManager().removeArrows("", true);
    // The state still names the step whose arrow was clicked. States 2 and 7, the delivery to the
    // guest and to the table, fall to the default: there the lesson goes on when the group enters
    // Paying.
    switch (state_) {
    case 1:
        tutorWalks();
        doTutorialMessage("TUTORIAL_3", false);
        break;
    case 3:
        tutorWalks();
        doTutorialMessage("TUTORIAL_5", true);
        break;
    case 5:
        // The two drinks follow each other without a balloon between them, so the one for the
        // first drink is closed here.
        removeLastMessage();
        arrowOn("glasslemonade");
        setState(6);
        break;
    case 6:
        tutorWalks();
        // The table is noted when the second group starts to order, and only if that group's
        // station is a LevelObject.
        if (!currentTable_)
            throw std::runtime_error("the tutorial's table step has no table");
        doHintArrow(*currentTable_);
        setState(7);
        break;
    case 8:
        tutorWalks();
        doTutorialMessage("TUTORIAL_8", true);
        break;
    case 9:
        tutorWalks();
        removeLastMessage();
        if (Character* t = tutor())
            t->playDefaultAnimation();
        // From here on the next finished work sets off the closing words in onWorkFinish.
        setState(10);
        break;
    default:
        break;
    }
}

// Carries on after a balloon. The names match the text ids, apart from END_TUTORIAL, which follows
// the closing words; other triggers of the level pass through without effect.
void FirstShiftTutorial::onTrigger(const std::string& trigger) {
    if (trigger == "TUTORIAL_1") {
        spawn("counter");
    } else if (trigger == "TUTORIAL_2") {
        arrowOn("sunflower");
        setState(1);
    } else if (trigger == "TUTORIAL_3") {
        if (Customer* guest = currentGroup_ ? currentGroup_->main() : nullptr)
            doHintArrow(*guest, {0, -50});
        // The state moves on even if the guest is gone and no arrow was placed; the next step
        // hangs on the group's payment.
        setState(2);
    } else if (trigger == "TUTORIAL_4") {
        arrowOn("register");
        setState(3);
    } else if (trigger == "TUTORIAL_5") {
        if (auto* nolla = dynamic_cast<Character*>(level().getSpriteExt("nolla"))) {
            // The timer is reset just before the nod, and only for a Nolla who is a CruCharacter;
            // without a Nolla the guests are still sent in.
            if (auto* c = dynamic_cast<CruCharacter*>(nolla))
                c->resetTimer();
            nolla->playAnimation("NODYES", 3);
        }
        spawn("table");
        setState(4);
    } else if (trigger == "TUTORIAL_6") {
        arrowOn("lemonade");
        setState(5);
    } else if (trigger == "TUTORIAL_7") {
        arrowOn("register");
        setState(8);
    } else if (trigger == "TUTORIAL_8") {
        if (Character* t = tutor())
            t->playAnimation("SMILING");
        doTutorialMessage("TUTORIAL_9", false);
    } else if (trigger == "TUTORIAL_9") {
        // The table is arrowed a second time here, after the payment; its first arrow came in
        // state 6.
        if (!currentTable_)
            throw std::runtime_error("the tutorial's table step has no table");
        doHintArrow(*currentTable_);
        setState(9);
    } else if (trigger == "END_TUTORIAL") {
        endTutorial();
    }
}

void FirstShiftTutorial::onGroupStateEnter(CustomerGroup& group, const std::string& state) {
    // A group's state counts only in the step that waits for it: Ordering in 0 and 4, Paying in 2
    // and 7. Other pairs are ignored, so a group that pays in state 4, for example, does not move
    // the lesson.
    if (state == "Ordering" && state_ == 0) {
        currentGroup_ = refTo(group);
        doTutorialMessage("TUTORIAL_2", false);
    } else if (state == "Ordering" && state_ == 4) {
        currentGroup_ = refTo(group);
        if (auto* table = dynamic_cast<LevelObject*>(group.station()))
            currentTable_ = refTo(*table);
        doTutorialMessage("TUTORIAL_6", false);
    } else if (state == "Paying" && state_ == 2) {
        doTutorialMessage("TUTORIAL_4", false);
    } else if (state == "Paying" && state_ == 7) {
        doTutorialMessage("TUTORIAL_7", false);
    }
}

void FirstShiftTutorial::onWorkFinish() {
    // It makes no difference which work has ended; the state stays at 10 while the closing words
    // are shown, so closing_ is what stops a second work from queuing them again.
    if (state_ != 10 || closing_)
        return;
    // Only once: the closing words are queued by the first work to end after the last arrow.
    closing_ = true;
    if (Character* t = tutor())
        t->addTasks(Record::list(
            {task({{"class", "StartStoryTask"}}),
             task(
                 {{"class", "MessageTask"}, {"textId", "TUTORIAL_10"}, {"tipSide", "left"}, {"offset", besideTutor()}}),
             task(
                 {{"class", "MessageTask"}, {"textId", "TUTORIAL_11"}, {"tipSide", "left"}, {"offset", besideTutor()}}),
             task(
                 {{"class", "MessageTask"}, {"textId", "TUTORIAL_12"}, {"tipSide", "left"}, {"offset", besideTutor()}}),
             task({{"class", "TriggerTask"}, {"trigger", "END_TUTORIAL"}})}));
}

void FirstShiftTutorial::endTutorial() {
    CruLevel& l = level();
    active_ = false;
    l.set("tutorialActive", false);
    l.set("inputAlwaysEnabled", false);
    // The locks are lifted before the shift's start animation is created, so the room has its
    // former clickable flags back by then.
    restoreAllObjects();
    l.isGamePlayLevel = true;
    tutorWalks();
    setState(kFinished);
    l.tasks().createAnimation("startShift");
}

void FirstShiftTutorial::tutorWalks() {
    Character* t = tutor();
    // Without a position record on the level he stays where he is.
    const Value at = level().get("heroPosition");
    if (t && at.isRecord())
        t->addTasks(Record::list({task({{"class", "WalkToTask"}, {"target", at}, {"playDefaultOnFinish", true}})}));
}

void FirstShiftTutorial::arrowOn(const char* objectName, Point offset) {
    auto* o = dynamic_cast<LevelObject*>(level().getSpriteExt(objectName));
    // A missing target stops the lesson with an error, because an arrow without an object would
    // leave the player with nothing to click.
    if (!o)
        throw std::runtime_error(std::string("the tutorial points at ") + objectName + ", which the room lacks");
    doHintArrow(*o, offset);
}

void FirstShiftTutorial::spawn(const char* which) {
    auto customer = [](const char* base, bool eats) {
        Record c{{"base", base}, {"thinkTime", 2000}};
        // Guests at the counter get no eating time; those at the table do.
        if (eats)
            c.set(Key("eatTime"), 2000);
        return Value(std::make_shared<Record>(std::move(c)));
    };
    auto order = [](std::initializer_list<const char*> products) {
        Record step;
        for (const char* p : products)
            step.push_back(Value(p));
        // The products go into a single step, so the table's order is one step with two entries,
        // the same two drinks the arrows lead to.
        return Value(Record::make({{"class", "Order"}, {"steps", Record::list({std::make_shared<Record>(step)})}}));
    };
    RecordPtr spawn;
    // The view compares the text, not the pointers. Any name other than "counter" gives the table
    // group.
    if (std::string_view(which) == "counter")
        spawn = Record::make({{"customers", Record::list({customer("big", false)})},
                              {"place", "counter"},
                              {"moodDropEnabled", false},
                              {"male", 1},
                              {"order", order({"#sunflower"})}});
    else
        spawn = Record::make({{"customers", Record::list({customer("designer", true), customer("designer", true)})},
                              {"place", "table"},
                              {"moodDropEnabled", false},
                              {"female", 1},
                              {"male", 1},
                              {"order", order({"#lemonade", "#glasslemonade"})}});
    level().fireTrigger("spawn", spawn);
}

// The day's hooks: each hands the tutorial what it needs and lets the level do the rest.

void registerFirstShiftHooks(Environment& env) {
    auto levelOf = [](Object* self) -> CruLevel& {
        auto* l = dynamic_cast<CruLevel*>(self);
        if (!l)
            throw std::runtime_error("a level hook called without its level");
        return *l;
    };
    env.registerHook("shift1_1.onLevelInitialized", [levelOf](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        if (Character* cleaner = l.cleaner())
            cleaner->workActive = false;
        auto tutorial = std::make_shared<FirstShiftTutorial>();
        // The name is what FirstShiftTutorial::of searches by, so it must stay the same in both
        // places.
        tutorial->name = "tutorial";
        tutorial->visible = false;
        l.addChild(tutorial);
        return Value();
    });
    env.registerHook("shift1_1.onMessageClick", [levelOf](Object* self, Args args) {
        if (FirstShiftTutorial* t = FirstShiftTutorial::of(levelOf(self)); t && args.size() >= 2)
            t->onMessageClick(args[0].isString() ? args[0].asString() : "",
                              args[1].isString() ? args[1].asString() : "");
        return Value();
    });
    env.registerHook("shift1_1.handleTrigger", [levelOf](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        const std::string trigger = !args.empty() && args[0].isString() ? args[0].asString() : "";
        // The tutorial hears the trigger first and the level handles it afterwards in any case,
        // whether or not a tutorial exists.
        if (FirstShiftTutorial* t = FirstShiftTutorial::of(l))
            t->onTrigger(trigger);
        l.CruLevel::handleTrigger(trigger, args.size() > 1 ? args[1].recordPtr() : nullptr);
        return Value();
    });
    env.registerHook("shift1_1.onCustomerGroupStateEnter", [levelOf](Object* self, Args args) {
        FirstShiftTutorial* t = FirstShiftTutorial::of(levelOf(self));
        auto* group = args.empty() ? nullptr : dynamic_cast<CustomerGroup*>(args[0].object().get());
        if (t && group && args.size() >= 2 && args[1].isString())
            t->onGroupStateEnter(*group, args[1].asString());
        return Value();
    });
    // Dumpling the sheep: she bleats at each stage of her shearing, and Nolla comes to pet her while it lasts.
    env.registerHook("shift1_1.sheepStateChange", [](Object* self, Args) {
        if (auto* sheep = dynamic_cast<SpriteExt*>(self))
            sheep->playSample("SOUND_SHEEP:sound");
        return Value();
    });
    env.registerHook("shift1_1.sheepWorkStart", [](Object* self, Args) {
        auto* sheep = dynamic_cast<LevelObject*>(self);
        CruLevel* l = sheep ? sheep->level() : nullptr;
        if (!l)
            return Value();
        sheep->playSample("SOUND_SHEEP:sound");
        if (auto* nolla = dynamic_cast<Character*>(l->getSpriteExt("nolla"))) {
            // Her flag is kept on her so that sheepWorkFinish can put it back after she has been
            // made to stay with the sheep.
            nolla->set("old_stationaryActive", nolla->stationaryActive);
            nolla->stationaryActive = false;
            nolla->addTasks(Record::list(
                {task({{"class", "WalkToTask"},
                       {"target", Record::make({{"x", 699}, {"y", 470}})},
                       {"playDefaultOnFinish", true}}),
                 task({{"class", "DirectionTask"}, {"direction", "right"}}),
                 task(
                     {{"class", "PlayAnimationTask"}, {"animation", "PETTING"}, {"cycles", -1}, {"frameTime", 150}})}));
        }
        return Value();
    });
    env.registerHook("shift1_1.sheepWorkFinish", [](Object* self, Args) {
        auto* sheep = dynamic_cast<LevelObject*>(self);
        CruLevel* l = sheep ? sheep->level() : nullptr;
        if (auto* nolla = l ? dynamic_cast<Character*>(l->getSpriteExt("nolla")) : nullptr) {
            // Without a kept value, the flag is left alone. Cancelling her tasks then ends the
            // walk or the petting that sheepWorkStart queued.
            if (nolla->hasOwn("old_stationaryActive"))
                nolla->stationaryActive = nolla->own("old_stationaryActive").truthy();
            l->tasks().cancelAllTasksFor(*nolla);
        }
        return Value();
    });
    env.registerHook("shift1_1.onWorkFinish", [levelOf](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        // The level's own handling needs a Task and is left out for anything else; the tutorial is
        // told either way, after the level.
        if (auto* work = args.empty() ? nullptr : dynamic_cast<Task*>(args[0].object().get()))
            l.CruLevel::onWorkFinish(*work);
        if (FirstShiftTutorial* t = FirstShiftTutorial::of(l))
            t->onWorkFinish();
        return Value();
    });
}

} // namespace crumb
