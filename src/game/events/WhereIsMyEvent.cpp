/*
 * Plays a loop in which a visitor walks in, asks for a thing in the room and walks out again, with
 * eventState naming the stage. onTick() runs the clocks of the two waiting stages, while tasks
 * queued on the visitor end in callbacks that move the loop on from the two walking ones. active_
 * holds the index of the thing asked for and stays set between tries, until the thing is found or
 * given up for good. Taps and finished work count only while asking() is true. The objects in the
 * room pass the start and finish of their work to the event.
 */
#include "game/events/WhereIsMyEvent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/ScriptError.h"
#include "game/events/EventHooks.h"
#include "game/events/EventWork.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

// An unset position becomes a default Point; the check in onInitialized() rules that out for the
// two positions walked to.
RecordPtr pointRecord(const std::optional<Point>& p) {
    const Point at = p.value_or(Point{});
    return Record::make({{"x", at.x}, {"y", at.y}});
}

RecordPtr walkTo(const std::optional<Point>& p) {
    return Record::make({{"class", "WalkToTask"}, {"target", pointRecord(p)}, {"playDefaultOnFinish", true}});
}

} // namespace

void WhereIsMyEvent::bind(Classes& classes) {
    classes.derive<WhereIsMyEvent>("WhereIsMyEvent", "Event")
        .field("numItemsToLose", &WhereIsMyEvent::numItemsToLose)
        .field("triesPerItem", &WhereIsMyEvent::triesPerItem)
        .field("retrieveObjectCharacter", &WhereIsMyEvent::retrieveObjectCharacter)
        .field("showLostItemPos", &WhereIsMyEvent::showLostItemPos)
        .field("exitPos", &WhereIsMyEvent::exitPos)
        .field("doNextObjectDuration", &WhereIsMyEvent::doNextObjectDuration)
        .field("waitWhileAskingDuration", &WhereIsMyEvent::waitWhileAskingDuration)
        .field("askItemSoundId", &WhereIsMyEvent::askItemSoundId)
        .field("eventState", &WhereIsMyEvent::eventState)
        .field("doNextObjectTimer", &WhereIsMyEvent::doNextObjectTimer)
        .field("waitWhileAskingTimer", &WhereIsMyEvent::waitWhileAskingTimer)
        .field("numTries", &WhereIsMyEvent::numTries)
        .field("numItemsShown", &WhereIsMyEvent::numItemsShown)
        .field("allItemsDone", &WhereIsMyEvent::allItemsDone);
}

void WhereIsMyEvent::init(const Record& desc) {
    Event::init(desc);
    matchingItemType = "WhereIsMyObject";
    initObjectsHidden = true;
    showItemsOnStart = false;
    hideItemOnDone = true;
    doNextObjectTimer = doNextObjectDuration;
    waitWhileAskingTimer = waitWhileAskingDuration;
}

void WhereIsMyEvent::onInitialized() {
    Event::onInitialized();
    // One Thing for each item, in the same order, so the list has to exist before any state is
    // looked up.
    things_.assign(items().size(), Thing{});
    for (EventItem& it : items())
        if (LevelObject* o = it.obj())
            o->set("drawOutline", false);
    bar().targetValue = std::max(1, numItemsToLose);
    check(static_cast<int>(items().size()) >= numItemsToLose, "numItemsToLose (" + std::to_string(numItemsToLose) +
                                                                  ") is more than the things in the level (" +
                                                                  std::to_string(items().size()) + ")");
    check(numItemsToLose >= 1, "a where-is-my event needs numItemsToLose, 1 or more");
    check(triesPerItem >= 1, "a where-is-my event needs triesPerItem, 1 or more");
    check(showLostItemPos && exitPos, "a where-is-my event needs showLostItemPos and exitPos");
}

void WhereIsMyEvent::onStart() {
    Event::onStart();
    CruLevel* l = level();
    Node* found = l ? l->getSpriteExt(retrieveObjectCharacter) : nullptr;
    auto* who = dynamic_cast<Character*>(found);
    // A missing level, an unknown name and a node that is no Character all end as a null here. The
    // check has to stop the start, as who is dereferenced next.
    check(who != nullptr, "wrong charactername, retrieveObjectCharacter: " + retrieveObjectCharacter);
    visitor_ = Ref<Character>(std::static_pointer_cast<Character>(who->shared_from_this()));
}

int WhereIsMyEvent::getNumItemsTodo() {
    return numItemsToLose;
}

// Picks evenly among the things that have an object and are neither found nor lost for good, and
// returns null when none is left. The number drawn starts at 1, hence the - 1.
EventItem* WhereIsMyEvent::getRandomItem() {
    std::vector<EventItem*> open;
    for (EventItem& it : items())
        if (it.obj() && !state(it).handled)
            open.push_back(&it);
    if (open.empty())
        return nullptr;
    const auto at = engine().random().between(1, static_cast<std::int64_t>(open.size()));
    return open[static_cast<std::size_t>(at - 1)];
}

void WhereIsMyEvent::showItem(RecordPtr record) {
    Event::showItem(record);
    EventItem* it = item(record);
    if (!it || !it->obj() || it->done)
        return;
    it->obj()->set("onClick",
                   handler("whereIsMyOnClick", [this](EventItem& i, LevelObject& o, Args) { return onClick(i, o); }));
}

// The one test of whether a thing can be had now. Leaving the showLostItem stage makes it false at
// once, so a worker still on the way when giveUp() runs arrives to find nothing.
bool WhereIsMyEvent::asking(EventItem& it) {
    return started && !completed && eventState == "showLostItem" && active_ == indexOf(it) && !state(it).handled;
}

Value WhereIsMyEvent::onClick(EventItem& it, LevelObject& o) {
    Thing& t = state(it);
    if (t.fetching || !asking(it))
        return true;
    const int before = o.pendingWork;
    const bool sent = o.LevelObject::onClick();
    // Only a worker really on the way takes the thing out of reach of a second tap.
    if (!sent || o.pendingWork <= before)
        return sent;
    t.fetching = true;
    o.clickable = false;
    // When this callback runs, the thing opens to taps again only if it is still asked for; after
    // a find or a give-up it stays closed.
    awaitWork(it, [this](EventItem& i) {
        Thing& thing = state(i);
        thing.fetching = false;
        thing.working = false;
        if (asking(i))
            i.obj()->clickable = true;
    });
    return true;
}

bool WhereIsMyEvent::thingWorkStarts(LevelObject& o, Task& work) {
    EventItem* it = getItemForObject(&o);
    // A thing found, lost for good or not asked for now is not there to be found.
    if (!it || !asking(*it))
        return false;
    // Stops the asking clock in onTick(). The clock still runs while the worker walks, so a late
    // arrival can miss the thing.
    state(*it).working = true;
    const double ms = firstNumber({o.get("workDuration")}, 1000);
    work.timer.duration = static_cast<Millis>(ms);
    if (auto* worker = dynamic_cast<Character*>(work.actor()); worker && ms > 0) {
        worker->setDirection(firstString({o.get("workDirection")}, "up"));
        playObjectWork(*worker, o, static_cast<int>(firstNumber({o.get("workCycles")}, -1)),
                       firstNumber({o.get("workFrameTime")}, 150));
    }
    hideHintArrow();
    return true;
}

void WhereIsMyEvent::thingWorkFinished(LevelObject& o, Task& work) {
    EventItem* it = getItemForObject(&o);
    if (!it)
        return;
    workFinished(*it);
    Thing& t = state(*it);
    t.working = false;
    t.fetching = false;
    if (auto* worker = dynamic_cast<Character*>(work.actor())) {
        worker->playAnimation("IDLE");
        worker->setDirection("down");
    }
    // Tested again at the end, as the event may have been completed while the work went on.
    if (asking(*it))
        itemFound(*it);
}

void WhereIsMyEvent::itemFound(EventItem& it) {
    Thing& t = state(it);
    if (t.handled)
        return;
    // Set before the hook runs, so that asking() is already false for whatever it calls and a
    // second find is turned away above.
    t.handled = true;
    call(hooks::itemDone, it.record);
    active_.reset();
    eventState = "walkToExitPos";
    // Counts things settled, whether found here or lost for good in giveUp(), and is compared with
    // numItemsToLose in onTick().
    ++numItemsShown;
    numTries = 0;
    waitWhileAskingTimer = waitWhileAskingDuration;
    if (Character* v = visitor()) {
        v->removeOverhead(true);
        visitorDoes(Record::list(
            {Record::make({{"class", "Task"}, {"duration", 800}}), walkTo(exitPos),
             Record::make({{"class", "CallTask"}, {"func", callback("whereIsMyBack", &WhereIsMyEvent::backAtExit)}})}));
    }
}

// Only offScreenItemLost and showLostItem have a clock. During the two walks neither branch
// applies, and the CallTask at the end of the visitor's tasks changes the stage.
void WhereIsMyEvent::onTick(Millis dt) {
    if (allItemsDone || completed || !started || !visitor())
        return;
    if (numItemsShown >= numItemsToLose)
        allItemsDone = true;
    const auto ms = static_cast<double>(dt);
    if (eventState == "offScreenItemLost") {
        doNextObjectTimer -= ms;
        if (doNextObjectTimer <= 0) {
            visitorDoes(Record::list(
                {walkTo(showLostItemPos),
                 Record::make({{"class", "CallTask"}, {"func", callback("whereIsMyAsk", &WhereIsMyEvent::ask)}})}));
            doNextObjectTimer = doNextObjectDuration;
            eventState = "walkToShowLostItem";
        }
    } else if (eventState == "showLostItem") {
        EventItem* it = activeItem();
        if (!it || state(*it).working)
            return;
        waitWhileAskingTimer -= ms;
        if (waitWhileAskingTimer <= 0)
            giveUp();
    }
}

// Keeps the thing of the last try if active_ is still set and draws a new one otherwise; with none
// left the event is marked completed.
void WhereIsMyEvent::ask() {
    if (completed)
        return;
    if (!active_) {
        EventItem* next = getRandomItem();
        if (!next) {
            completed = true;
            return;
        }
        active_ = indexOf(*next);
    }
    EventItem& it = items().at(*active_);
    LevelObject* o = it.obj();
    if (!o)
        return;
    o->clickable = true;
    ++numTries;
    if (Character* v = visitor())
        v->createOverhead(o->get("overheadImage").asString() + ":icons");
    eventState = "showLostItem";
    if (!askItemSoundId.empty())
        o->playSample(askItemSoundId);
    call(hooks::showItem, it.record);
    playSound("SOUND_EVENT_ATTENTION");
}

// Ends one try, but the count is judged only when the visitor reaches the exit. With triesPerItem
// 2, the first ask leaves numTries at 1 and the same thing is asked for again; after the second it
// is 2, so the thing is hidden, marked handled and counted in numItemsShown, and numTries goes
// back to 0.
void WhereIsMyEvent::giveUp() {
    if (EventItem* it = activeItem(); it && it->obj())
        it->obj()->clickable = false;
    if (Character* v = visitor())
        v->removeOverhead(true);
    eventState = "walkToExitPos";
    waitWhileAskingTimer = waitWhileAskingDuration;
    auto atExit = Function::make("whereIsMyGaveUp", [weak = weak_from_this()](Object*, Args) {
        auto self = std::dynamic_pointer_cast<WhereIsMyEvent>(weak.lock());
        if (!self)
            return Value();
        if (self->numTries >= self->triesPerItem) {
            // Asked for often enough: it is lost for good.
            if (EventItem* lost = self->activeItem()) {
                self->call(hooks::hideItem, lost->record);
                self->state(*lost).handled = true;
            }
            self->active_.reset();
            self->numTries = 0;
            ++self->numItemsShown;
        }
        self->backAtExit();
        return Value();
    });
    visitorDoes(Record::list({walkTo(exitPos), Record::make({{"class", "CallTask"}, {"func", atExit}})}));
}

void WhereIsMyEvent::backAtExit() {
    eventState = "offScreenItemLost";
}

// Without a visitor the tasks are dropped; onTick() returns early in that case too, so the loop
// rests.
void WhereIsMyEvent::visitorDoes(RecordPtr tasks) {
    if (Character* v = visitor())
        v->addTasks(tasks);
}

// Wraps a member function for a CallTask. It holds the event weakly, so a task that runs after the
// event is gone does nothing.
Value WhereIsMyEvent::callback(const std::string& fnName, void (WhereIsMyEvent::*then)()) {
    return Function::make(fnName, [weak = weak_from_this(), then](Object*, Args) {
        if (auto self = std::dynamic_pointer_cast<WhereIsMyEvent>(weak.lock()))
            ((*self).*then)();
        return Value();
    });
}

// The things.

void WhereIsMyObject::bind(Classes& classes) {
    classes.derive<WhereIsMyObject>("WhereIsMyObject", "Object")
        .field("overheadImage", &WhereIsMyObject::overheadImage);
}

void WhereIsMyObject::init(const Record& desc) {
    LevelObject::init(desc);
    set("highlightSound", "");
    set("drawOutline", false);
    defaultWorkSettings(*this, 1000);
}

namespace {
WhereIsMyEvent* whereIsMyEventOf(const LevelObject& o) {
    CruLevel* l = o.level();
    return l ? dynamic_cast<WhereIsMyEvent*>(l->event()) : nullptr;
}
} // namespace

bool WhereIsMyObject::onWorkStart(Task& work) {
    if (WhereIsMyEvent* e = whereIsMyEventOf(*this))
        return e->thingWorkStarts(*this, work);
    return LevelObject::onWorkStart(work);
}

// With another event, or none, finished work does nothing here, while onWorkStart() falls back to
// the LevelObject version.
void WhereIsMyObject::onWorkFinish(Task& work) {
    if (WhereIsMyEvent* e = whereIsMyEventOf(*this))
        e->thingWorkFinished(*this, work);
}

} // namespace crumb
