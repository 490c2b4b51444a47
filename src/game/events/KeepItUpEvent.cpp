/*
 * Gives each item a bar that drains with time and lets finished work fill it up again. showItem
 * starts the bar and puts the tap and work handlers on the object; a tap can queue a worker, the
 * start of the work stops the bar, and its finish refills it. onTick spends the event's own time
 * and then the bars', and decides between won and lost. The state sits in tanks_, which runs
 * parallel to items(), so onInitialized must size it before an item's state is looked up.
 */
#include "game/events/KeepItUpEvent.h"

#include <algorithm>

#include "framework/Classes.h"
#include "game/events/EventHooks.h"
#include "game/events/EventWork.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/ProgressBar.h"

namespace crumb {

void KeepItUpEvent::bind(Classes& classes) {
    classes.derive<KeepItUpEvent>("KeepItUpEvent", "Event")
        .field("duration", &KeepItUpEvent::duration)
        .field("initialProgress", &KeepItUpEvent::initialProgress)
        .field("numDrainedObjects", &KeepItUpEvent::numDrainedObjects)
        .method("objectDrained", &KeepItUpEvent::objectDrained);
}

void KeepItUpEvent::init(const Record& desc) {
    Event::init(desc);
    // objectDrained clears this as soon as one item runs dry, although the event itself goes on.
    won = true;
}

void KeepItUpEvent::onInitialized() {
    Event::onInitialized();
    // One entry for each item in the same order, since state() finds an entry by the item's index.
    tanks_.assign(items().size(), Tank{});
    bar().progress = 1;
    bar().showValue = false;
    bar().showTarget = items().size() != 1;
}

const KeepItUpEvent::Tank* KeepItUpEvent::tank(const EventItem& it) const {
    // The index comes from the item's address, so `it` must be the element of items() itself and
    // not a copy. The cast only serves to reach items() from a const method; nothing is changed.
    const auto at = static_cast<std::size_t>(&it - const_cast<KeepItUpEvent*>(this)->items().data());
    return at < tanks_.size() ? &tanks_[at] : nullptr;
}

void KeepItUpEvent::showItem(RecordPtr record) {
    EventItem* it = item(record);
    // A second call for a shown item ends here; otherwise it would set the bar back to its
    // starting level.
    if (!it || !it->obj() || it->shown)
        return;
    Event::showItem(record);
    LevelObject& o = *it->obj();
    o.set("onWorkStart", handler("keepItUpWorkStart", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkStart(i, obj, work); });
          }));
    o.set("onWorkFinish", handler("keepItUpWorkFinish", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkFinish(i, obj, work); });
          }));
    o.set("onClick",
          handler("keepItUpClick", [this](EventItem& i, LevelObject& obj, Args) { return onClick(i, obj); }));
    o.removeOwn("onWorkUpdate");
    Tank& t = state(*it);
    t.shown = true;
    t.drainDuration = it->key("drainDuration").asNumber(0);
    // onTick and getProgress divide by this duration, so zero must not get past this point.
    check(t.drainDuration > 0, "a keep-it-up item needs its drainDuration");
    t.draining = true;
    // With a drainDuration of 20000 and an initialProgress of 0.5, the bar starts half full, with
    // 10000 ms left.
    t.left = t.drainDuration * initialProgress;
    createProgressBar(*it, 1);
    showProgressBar(*it);
    showLevel(*it);
    call(hooks::onProgress);
}

void KeepItUpEvent::showLevel(EventItem& it) {
    const Tank& t = state(it);
    // The test keeps a duration still at its default of 0 from being a divisor.
    if (ProgressBar* b = it.bar.get())
        b->setProgress(t.drainDuration > 0 ? t.left / t.drainDuration : 0);
}

Value KeepItUpEvent::onClick(EventItem& it, LevelObject& o) {
    // The object's own tap handler, kept aside because the event's handler has taken its place.
    // Calling it is what may bring a worker.
    const std::optional<Value>& own = it.saved.handlers[4];
    Tank& t = state(it);
    if (own && own->function() && !t.drained && !awaitingWork(it)) {
        const int before = o.pendingWork;
        (*own->function())(&o, {});
        // Only a worker on the way stops the bar; otherwise it drains on and the object still takes taps.
        if (o.pendingWork > before) {
            o.clickable = false;
            t.draining = false;
            // Runs later, so it looks the item's state up afresh. An item that has run dry by
            // then, or an event that is over, stays closed to taps.
            awaitWork(it, [this](EventItem& i) {
                Tank& waited = state(i);
                if (waited.drained || completed)
                    return;
                waited.draining = true;
                i.obj()->clickable = true;
            });
        }
    }
    hideHintArrow();
    return true;
}

Value KeepItUpEvent::onWorkStart(EventItem& it, LevelObject& o, Task& work) {
    Tank& t = state(it);
    if (t.drained)
        return true;
    Value args[] = {work.shared_from_this()};
    // An answer from the object's own hook replaces everything below: the bar is not stopped here
    // and the work is not started here.
    if (auto answer = objectHook(o, "event_onWorkStart", args))
        return *answer;
    stopBlinkBar(it);
    t.draining = false;
    startObjectWork(o, work);
    // A level with its own onFillBarStart takes over this part; the work is marked stayActive only
    // without one.
    if (CruLevel* l = level(); l && l->get("onFillBarStart").isFunction()) {
        Value hookArgs[] = {it.record};
        l->callOperation("onFillBarStart", hookArgs);
    } else {
        work.set("stayActive", true);
    }
    return true;
}

Value KeepItUpEvent::onWorkFinish(EventItem& it, LevelObject& o, Task& work) {
    // Comes before the object's hook, so the wait for the work is settled even when the hook
    // answers and skips the refill.
    workFinished(it);
    Value args[] = {work.shared_from_this()};
    if (auto answer = objectHook(o, "event_onWorkFinish", args))
        return *answer;
    Tank& t = state(it);
    // Work fills the bar to the top, whatever initialProgress it began with.
    t.left = t.drainDuration;
    // An item that has already run dry is not revived: it neither drains again nor takes taps.
    t.draining = !t.drained;
    if (auto* worker = dynamic_cast<SpriteExt*>(work.actor()))
        worker->playAnimation("IDLE");
    o.clickable = !t.drained;
    stopBlinkBar(it);
    showLevel(it);
    CruLevel* l = level();
    if (l && l->get("onFillBarEnd").isFunction()) {
        Value hookArgs[] = {it.record};
        l->callOperation("onFillBarEnd", hookArgs);
    }
    if (l)
        l->hintManager().openHint(
            Record{{"hintId", "KeepCaring"}, {"showButton", false}, {"closeOnClickAnywhere", true}});
    return Value();
}

void KeepItUpEvent::onTick(Millis dt) {
    if (!started || completed)
        return;
    // The event's time goes first. If the last 16 ms pass in the same tick that would empty the
    // last bar, the event is won before the bars are touched.
    duration -= dt;
    if (duration <= 0) {
        call(hooks::eventWon);
        return;
    }
    for (EventItem& it : items()) {
        Tank& t = state(it);
        if (!t.draining || t.drained)
            continue;
        t.left -= static_cast<double>(dt);
        if (t.left / t.drainDuration < blinkStartFraction)
            blinkBar(it);
        // A bar at exactly 0 is still alive and runs dry on the next tick that takes time from it.
        // Since objectDrained marks the item, the check above skips it from then on and it is
        // counted once.
        if (t.left < 0)
            call(Hook<void(RecordPtr)>{"objectDrained"}, it.record);
    }
    if (numDrainedObjects >= static_cast<int>(items().size())) {
        call(hooks::eventLost);
        return;
    }
    call(hooks::onProgress);
}

// Each call adds to numDrainedObjects without asking whether the item was dry before, so callers
// must report an item once.
void KeepItUpEvent::objectDrained(RecordPtr record) {
    EventItem* it = item(record);
    if (!it)
        return;
    Tank& t = state(*it);
    t.drained = true;
    t.draining = false;
    if (LevelObject* o = it->obj())
        o->clickable = false;
    ++numDrainedObjects;
    call(hooks::removeDecals, record);
    won = false;
    if (CruLevel* l = level(); l && l->get("onObjectDrained").isFunction()) {
        Value args[] = {shared_from_this(), record};
        l->callOperation("onObjectDrained", args);
    }
}

// The worst bar speaks for the event: levels of 0.8 and 0.3 give 0.3, and a single dry item gives
// 0. Items not shown yet are left out, so the result is 1 before the first one appears.
double KeepItUpEvent::getProgress() {
    double lowest = 1;
    for (const Tank& t : tanks_) {
        if (t.drained)
            return 0;
        if (t.shown)
            lowest = std::min(lowest, t.left / t.drainDuration);
    }
    return lowest;
}

void KeepItUpEvent::onProgress() {
    Event::onProgress();
    for (EventItem& it : items())
        if (state(it).shown)
            showLevel(it);
}

} // namespace crumb
