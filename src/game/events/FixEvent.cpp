/*
 * Runs the mending of items by timed work. showItem puts the event's handlers on the object, a
 * click queues a WorkTask, each update adds its dt to the item's Repair, and the finish either
 * reports the item done or makes it clickable again. The Repair records lie in repairs_, parallel
 * to items(), so progress outlasts a single visit. An answer from one of the object's event_ hooks
 * ends the handler there and replaces the rest of it.
 */
#include "game/events/FixEvent.h"

#include <algorithm>
#include <cmath>

#include "framework/Classes.h"
#include "game/events/EventHooks.h"
#include "game/events/EventWork.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/ProgressBar.h"
#include "game/tasks/Task.h"

namespace crumb {

void FixEvent::bind(Classes& classes) {
    classes.derive<FixEvent>("FixEvent", "Event")
        .field("fixAmount", &FixEvent::fixAmount)
        .field("matchItemAppearance", &FixEvent::matchItemAppearance);
}

void FixEvent::init(const Record& desc) {
    Event::init(desc);
    // Set after the base's init, so this type stands whatever that call left there.
    matchingItemType = "FixableObject";
}

void FixEvent::onInitialized() {
    Event::onInitialized();
    // One Repair per item at the same index, which state() and repair() rely on. If items() grew
    // later, state() would throw for the new ones and repair() would give nullptr.
    repairs_.assign(items().size(), Repair{});
    if (trackProgress.value_or(false))
        bar().soundOnProgress = false;
    // When the bar tracks the work itself, it shows a fraction of time and not a count of items,
    // so the count and target are hidden.
    bar().showValue = bar().showTarget = !trackProgress.value_or(false);
}

FixEvent::Repair& FixEvent::state(EventItem& it) {
    return repairs_.at(indexOf(it));
}

const FixEvent::Repair* FixEvent::repair(const EventItem& it) const {
    // The index is the item's distance from the first, so the reference must be to an element of
    // items() and not to a copy.
    const auto at = static_cast<std::size_t>(&it - const_cast<FixEvent*>(this)->items().data());
    return at < repairs_.size() ? &repairs_[at] : nullptr;
}

void FixEvent::showItem(RecordPtr record) {
    EventItem* it = item(record);
    // Repeats the base's test because the base does not tell whether it did anything; without it a
    // second call would set the progress back to 0.
    if (!it || !it->obj() || it->shown)
        return;
    Event::showItem(record);
    LevelObject& o = *it->obj();
    // Looks are numbered from 1, so this is the broken one.
    if (const Record* looks = o.get("base_animations").record(); looks && looks->length() > 0)
        o.set("baseAnimation", looks->at(1));
    Repair& r = state(*it);
    r.shown = true;
    // Read after the base has copied the item's settings onto the object, so the item's value wins
    // over the object's own, and both over the event's.
    r.workAnimation = firstString({o.get("workAnimation"), get("workAnimation")}, "WORK");
    r.workFrameTime = firstNumber({o.get("workFrameTime"), get("workAnimationFrameTime")}, 200);
    r.workDirection = firstString({o.get("workDirection"), get("workDirection")}, "up");
    r.fixAmount = firstNumber({record->get(Key("fixAmount")), o.get("fixAmount"), Value(fixAmount)}, fixAmount);
    r.progress = 0;
    // The handlers go on after Event::showItem has saved the object's own, or those would be lost.
    o.set("onClick",
          handler("fixEventOnClick", [this](EventItem& i, LevelObject& obj, Args) { return onClick(i, obj); }));
    o.set("onWorkStart", handler("fixEventOnWorkStart", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkStart(i, obj, work); });
          }));
    o.set("onWorkUpdate", handler("fixEventOnWorkUpdate", [this](EventItem& i, LevelObject& obj, Args args) {
              const double dt = args.size() > 1 ? args[1].asNumber() : 0;
              return withWork(args, [&](Task& work) { return onWorkUpdate(i, obj, work, dt); });
          }));
    o.set("onWorkFinish", handler("fixEventOnWorkFinish", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkFinish(i, obj, work); });
          }));
    o.set("onWorkCancel", handler("fixEventOnWorkCancel", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkCancel(i, obj, work); });
          }));
    // A function that the item brings itself is kept. This one holds the object weakly because the
    // object holds the record as its "item", and a strong reference would close a circle that
    // never frees either.
    if (!record->get(Key("onRestoreItem")).isFunction())
        record->set(Key("onRestoreItem"),
                    Function::make("fixEventRestoreItem", [weak = o.weak_from_this()](Object*, Args) {
                        // The worker stops and looks at the room again.
                        auto served = weak.lock();
                        auto* obj = dynamic_cast<LevelObject*>(served.get());
                        if (Character* worker = obj ? obj->getWorkCharacter() : nullptr) {
                            worker->setDirection("down");
                            worker->playDefaultAnimation();
                            if (CruLevel* l = obj->level())
                                l->tasks().cancelAllTasksFor(*worker);
                        }
                        return Value();
                    }));
    createProgressBar(*it, 0);
    if (!showHintOnStart)
        showHint(&o);
}

Value FixEvent::onClick(EventItem& it, LevelObject& o) {
    if (auto answer = objectHook(o, "event_onClick"))
        return *answer;
    CruLevel* l = level();
    Character* hero = l ? l->hero() : nullptr;
    // The tap counts as handled but queues nothing when the item is done, there is no hero, or
    // work on it is already awaited.
    if (it.done || !hero || awaitingWork(it))
        return true;
    const Value self = o.shared_from_this();
    // Added ahead of the WorkTask, so that the lock on this object comes first in the hero's
    // tasks.
    l->tasks().addTask(Record{
        {"class", "SetTask"}, {"actor", hero->shared_from_this()}, {"values", Record::make({{"positionLock", self}})}});
    const int before = o.pendingWork;
    l->tasks().addTask(Record{{"class", "WorkTask"}, {"actor", hero->shared_from_this()}, {"target", self}});
    // Only work that is really on its way makes the object wait for it.
    if (o.pendingWork > before) {
        o.clickable = false;
        awaitWork(it, [](EventItem& i) {
            if (!i.done)
                i.obj()->clickable = true;
        });
    }
    return true;
}

Value FixEvent::onWorkStart(EventItem& it, LevelObject& o, Task& work) {
    Value args[] = {work.shared_from_this()};
    if (auto answer = objectHook(o, "event_onWorkStart", args))
        return *answer;
    hideHintArrow();
    if (it.done)
        return true;
    Repair& r = state(it);
    if (auto* worker = dynamic_cast<Character*>(work.actor())) {
        worker->setDirection(r.workDirection);
        worker->playAnimation(r.workAnimation, -1, r.workFrameTime);
    }
    // The timer gets the full amount on each visit, not what is left; onWorkUpdate ends the visit
    // sooner. With 4000 of 10000 ms done, it answers true after about 6000 more.
    work.timer.duration = static_cast<Millis>(r.fixAmount);
    showProgressBar(it);
    return true;
}

Value FixEvent::onWorkUpdate(EventItem& it, LevelObject& o, Task& work, double dt) {
    Value args[] = {work.shared_from_this(), dt};
    if (auto answer = objectHook(o, "event_onWorkUpdate", args))
        return *answer;
    Repair& r = state(it);
    r.progress += dt;
    // An amount of 0 or less counts as mended and avoids a division by zero; 2500 of 10000 gives
    // 0.25.
    const double fraction = r.fixAmount > 0 ? std::min(1.0, r.progress / r.fixAmount) : 1.0;
    // Only an explicit false on the item turns the matching off; a missing value leaves it to the
    // event's matchItemAppearance.
    const bool looks = it.record->get(Key("matchEventAppearance")) != Value(false) && matchItemAppearance;
    if (looks && matchLook(it, o, fraction))
        objectHook(o, "stateChange");
    if (ProgressBar* b = it.bar.get())
        b->setProgress(fraction);
    call(hooks::onProgress);
    CruLevel* l = level();
    Object* worker = work.actor();
    // True ends the visit: the item is mended, the worker has another task waiting, the event is
    // completed, or the shift has started and is no longer running. Work done so far stays in the
    // Repair for the next visit.
    return r.progress >= r.fixAmount || (worker && l && l->tasks().hasTaskFor(*worker)) || completed ||
           (l && !l->shiftRunning() && l->shiftStarted());
}

bool FixEvent::matchLook(EventItem&, LevelObject& o, double fraction) {
    if (const Record* looks = o.get("base_animations").record(); looks && looks->length() > 0) {
        const auto n = static_cast<double>(looks->length());
        // Spreads the fraction over the looks so that the last one appears only at 1. With 4
        // looks, 0.5 gives 1.5, rounded down to 1, plus 1 for counting from 1: look 2.
        const auto at = static_cast<std::size_t>(std::floor(std::min(fraction * (n - 1), n - 1))) + 1;
        const Value look = looks->at(at);
        // An unchanged look answers false, so stateChange is not sent at every update.
        if (look.asString() == o.baseAnimation())
            return false;
        o.set("baseAnimation", look);
        return true;
    }
    const int frames = o.frameCount();
    // Frames count from 0: of 5 frames, 0.5 shows frame 2. Without frames this comes to -1, which
    // the test below keeps away from showFrame.
    const int frame = static_cast<int>(std::min(fraction * (frames - 1), static_cast<double>(frames - 1)));
    if (frames <= 0 || frame == o.frame)
        return false;
    o.showFrame(frame);
    return true;
}

Value FixEvent::onWorkFinish(EventItem& it, LevelObject& o, Task& work) {
    // Ends the wait before the hook is asked, so an answer from it cannot leave the item waiting
    // for work.
    workFinished(it);
    Value args[] = {work.shared_from_this()};
    if (auto answer = objectHook(o, "event_onWorkFinish", args))
        return *answer;
    if (auto* worker = dynamic_cast<Character*>(work.actor())) {
        worker->setDirection("down");
        worker->playDefaultAnimation();
    }
    Repair& r = state(it);
    // Falls short when the visit was cut off early; the object then takes taps again and the next
    // visit goes on from the same progress.
    if (r.progress >= r.fixAmount) {
        call(hooks::itemDone, it.record);
        objectHook(o, "stateChange");
    } else {
        o.clickable = true;
    }
    return Value();
}

Value FixEvent::onWorkCancel(EventItem& it, LevelObject& o, Task& work) {
    // As in onWorkFinish, the wait ends whatever the hook answers.
    workFinished(it);
    Value args[] = {work.shared_from_this()};
    if (auto answer = objectHook(o, "event_onWorkCancel", args))
        return *answer;
    if (!it.done)
        o.clickable = true;
    return Value();
}

void FixEvent::onItemDone(RecordPtr record) {
    Event::onItemDone(record);
    // Sets the final look outright, since matching may be off or the item may be done before its
    // work reached the full amount.
    if (EventItem* it = item(record); it && it->obj())
        showMended(*it, *it->obj());
}

void FixEvent::showMended(EventItem&, LevelObject& o) {
    if (const Record* looks = o.get("base_animations").record(); looks && looks->length() > 0)
        o.set("baseAnimation", looks->at(looks->length()));
    else if (o.frameCount() > 0)
        o.showFrame(o.frameCount() - 1);
}

// With trackProgress the items are weighed by their work time. Two shown items of 10000 ms, one
// mended and one at 2500, give 12500 / 20000 = 0.625.
double FixEvent::getProgress() {
    if (!trackProgress.value_or(false))
        return Event::getProgress();
    double done = 0, amount = 0;
    for (const Repair& r : repairs_)
        if (r.shown) {
            // Capped, because the last update can overshoot and would otherwise count towards
            // other items.
            done += std::min(r.progress, r.fixAmount);
            amount += r.fixAmount;
        }
    // With nothing shown yet, or only amounts of 0, the result is 1.0.
    return amount > 0 ? done / amount : 1.0;
}

} // namespace crumb
