/*
 * Runs three kinds of tap-driven event on top of Event: repairs that take several taps, hidden
 * things found with one, and pop-ups that come and go by timers. Each sets the item type it
 * matches and puts an onClick handler on its objects; a finished item is reported through the
 * itemDone hook. Repairs and pop-ups keep their own state in a vector parallel to items(), found
 * by indexOf(), so the two must stay the same size and order. Pop-ups also keep itemsActive, which
 * each way up, down or into collection has to leave balanced.
 */
#include "game/events/ClickEvents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "framework/Classes.h"
#include "game/events/EventHooks.h"
#include "game/events/EventWork.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/ProgressBar.h"

namespace crumb {

namespace {

/// A frame of the object's picture for a share of its frames, rounded down.
void showShare(LevelObject& o, double frame) {
    // Without frames the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (o.frameCount() > 0)
        o.showFrame(static_cast<int>(std::clamp(frame, 0.0, static_cast<double>(o.frameCount() - 1))));
}

} // namespace

// Click fix.

void ClickFixEvent::bind(Classes& classes) {
    classes.derive<ClickFixEvent>("ClickFixEvent", "Event")
        .field("fixAmount", &ClickFixEvent::fixAmount)
        .field("trackProgressPerItem", &ClickFixEvent::trackProgressPerItem)
        .field("tagetObject", &ClickFixEvent::tagetObject)
        .field("clickSoundId", &ClickFixEvent::clickSoundId)
        .field("clicksDone", &ClickFixEvent::clicksDone)
        .field("clicksTodo", &ClickFixEvent::clicksTodo);
}

void ClickFixEvent::init(const Record& desc) {
    Event::init(desc);
    matchingItemType = "FixableObject";
}

void ClickFixEvent::onInitialized() {
    Event::onInitialized();
    taps_.assign(items().size(), Taps{});
    clicksTodo = 0;
    for (EventItem& it : items()) {
        Taps& t = taps_[indexOf(it)];
        t.amount = static_cast<int>(firstNumber({it.key("fixAmount")}, fixAmount));
        clicksTodo += t.amount;
        createProgressBar(it, 0);
    }
    // With trackProgress on, the bar's target is the sum of all taps, the same total that
    // getProgress() divides by.
    if (trackProgress.value_or(false))
        bar().targetValue = clicksTodo;
    bar().showValue = bar().showTarget = true;
    // The name is swapped for the node itself. showWhole() draws only on a LevelObject, so a name
    // that finds no node shows nothing.
    if (CruLevel* l = level(); l && tagetObject.isString())
        if (Node* target = l->getSpriteExt(tagetObject.asString()))
            tagetObject = target->shared_from_this();
}

void ClickFixEvent::showItem(RecordPtr record) {
    EventItem* it = item(record);
    if (!it || !it->obj() || it->shown)
        return;
    Event::showItem(record);
    it->obj()->set("onClick",
                   handler("clickFixOnClick", [this](EventItem& i, LevelObject& o, Args) { return onClick(i, o); }));
}

Value ClickFixEvent::onClick(EventItem& it, LevelObject& o) {
    if (it.done)
        return Value();
    hideHintArrow();
    Taps& t = taps_.at(indexOf(it));
    ++clicksDone;
    ++t.done;
    showProgressBar(it);
    if (const auto at = o.toLocal(engine().scenes().pointerAt()))
        o.newChild(Record{{"class", "ParticleEffect"}, {"library", "CLICKFIX:particles"}, {"x", at->x}, {"y", at->y}});
    if (!clickSoundId.empty())
        o.playSample(clickSoundId);
    // Frame and bar follow the item's share: 5 of 20 taps on 11 frames give 0.25 * 10 = 2.5, so
    // frame 2. An amount of 0 goes to the other branch at the first tap, so nothing is divided by
    // zero.
    if (t.done < t.amount) {
        const double fraction = static_cast<double>(t.done) / t.amount;
        showShare(o, fraction * (o.frameCount() - 1));
        call(hooks::onProgress);
        if (ProgressBar* b = it.bar.get())
            b->setProgress(fraction);
    } else {
        showShare(o, o.frameCount() - 1);
        call(hooks::itemDone, it.record);
    }
    return true;
}

double ClickFixEvent::getProgress() {
    // With no taps to do the progress counts as complete.
    if (trackProgress.value_or(false))
        return clicksTodo > 0 ? static_cast<double>(clicksDone) / clicksTodo : 1.0;
    return Event::getProgress();
}

void ClickFixEvent::onProgress() {
    Event::onProgress();
    if (!trackProgressPerItem && clicksTodo > 0)
        showWhole(static_cast<double>(clicksDone) / clicksTodo);
}

void ClickFixEvent::onItemDone(RecordPtr record) {
    Event::onItemDone(record);
    const int todo = call(hooks::getNumItemsTodo);
    if (trackProgressPerItem && todo > 0)
        showWhole(static_cast<double>(itemsDone) / todo);
}

void ClickFixEvent::showWhole(double share) {
    // Scales by the frame count, not by the last index: with 8 frames a half gives frame 4, and
    // the full share's 8 is capped to frame 7.
    if (auto* target = dynamic_cast<LevelObject*>(tagetObject.object().get()))
        showShare(*target, std::min<double>(target->frameCount() - 1, target->frameCount() * share));
}

// Hidden objects.

void HiddenObjectEvent::bind(Classes& classes) {
    classes.derive<HiddenObjectEvent>("HiddenObjectEvent", "Event");
}

void HiddenObjectEvent::init(const Record& desc) {
    Event::init(desc);
    matchingItemType = "HiddenObject";
}

// The handlers are set here and not in showItem(), so an object has one even while its item is not
// yet shown; the handler tests for that itself.
void HiddenObjectEvent::onInitialized() {
    Event::onInitialized();
    // In place before the hand-over, so that the object keeps it as its own.
    for (EventItem& it : items())
        if (LevelObject* o = it.obj()) {
            o->set("onClick", handler("hiddenObjectOnClick", [this](EventItem& i, LevelObject& obj, Args) {
                       // Found only while it shows and serves the event.
                       if (!obj.visible || !i.shown)
                           return Value();
                       call(hooks::itemDone, i.record);
                       return Value(true);
                   }));
            o->set("highlightSound", "");
            o->set("drawOutline", false);
            it.record->set(Key("drawOutline"), false);
        }
}

// Pop-ups.

void PopupEvent::bind(Classes& classes) {
    classes.derive<PopupEvent>("PopupEvent", "Event")
        .field("canAppearAtTheSameTime", &PopupEvent::canAppearAtTheSameTime)
        .field("itemsActive", &PopupEvent::itemsActive)
        .method("resetAppearTimers", &PopupEvent::resetAppearTimers);
}

void PopupEvent::init(const Record& desc) {
    Event::init(desc);
    matchingItemType = "PopupObject";
    initObjectsHidden = true;
}

void PopupEvent::onInitialized() {
    Event::onInitialized();
    popups_.assign(items().size(), Popup{});
    for (EventItem& it : items())
        if (LevelObject* o = it.obj())
            o->set("drawOutline", false);
}

void PopupEvent::drawAppearTimer(Popup& p) {
    const auto lo = static_cast<std::int64_t>(p.appearMin), hi = static_cast<std::int64_t>(p.appearMax);
    // A maximum below the minimum counts as the minimum: 5000 and 3000 draw 5000.
    p.appearTimer = static_cast<double>(engine().random().between(lo, std::max(lo, hi)));
}

void PopupEvent::resetAppearTimers() {
    for (Popup& p : popups_)
        if (p.shown)
            drawAppearTimer(p);
}

void PopupEvent::showItem(RecordPtr record) {
    EventItem* it = item(record);
    // A second call must not get past this: it would hide a pop-up that is up without taking it
    // off itemsActive.
    if (!it || !it->obj() || it->shown)
        return;
    Event::showItem(record);
    LevelObject& o = *it->obj();
    Popup& p = state(*it);
    p.shown = true;
    p.popupAnimation = firstString({it->key("popupAnimation")}, "");
    p.popupFrameTime = firstNumber({it->key("popupFrameTime")}, 150);
    p.popbackAnimation = firstString({it->key("popbackAnimation")}, "");
    p.popbackFrameTime = firstNumber({it->key("popbackFrameTime")}, 150);
    p.stayDuration = firstNumber({it->key("stayDuration")}, 4000);
    p.appearMin = firstNumber({it->key("appearDurationMin")}, 5000);
    p.appearMax = firstNumber({it->key("appearDurationMax")}, 15000);
    const Value walk = record->get(Key("walkToObject"));
    // A boolean in the item's record decides; otherwise the worker walks unless the object says
    // false, so a missing field means yes.
    p.walkToObject = walk.isBoolean() ? walk.asBool() : o.get("walkToObject") != Value(false);
    const std::pair<const char*, Value> workDefaults[] = {{"workAnimation", "WORK"},       {"workCycles", -1},
                                                          {"workWhenFinished", "default"}, {"workFrameTime", 150},
                                                          {"workDirection", "up"},         {"workDuration", 0}};
    // Only missing fields are filled in, so an object's own work settings stay. onWorkStart()
    // reads them back.
    for (const auto& [key, fallback] : workDefaults)
        if (o.get(key).isNil())
            o.set(key, fallback);
    o.visible = false;
    o.set("highlightSound", "");
    o.set("onClick",
          handler("popupEventOnClick", [this](EventItem& i, LevelObject& obj, Args) { return onClick(i, obj); }));
    o.set("onWorkStart", handler("popupEventOnWorkStart", [this](EventItem&, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkStart(obj, work); });
          }));
    o.set("onWorkFinish", handler("popupEventOnWorkFinish", [this](EventItem& i, LevelObject&, Args args) {
              return withWork(args, [&](Task& work) { return onWorkFinish(i, work); });
          }));
    p.popupActive = true;
    p.stayTimer = p.stayDuration;
    drawAppearTimer(p);
}

void PopupEvent::onTick(Millis dt) {
    CruLevel* l = level();
    // Both countdowns stand still before the start, after the end and during a story.
    if (!started || completed || (l && l->inStoryMode()))
        return;
    const auto ms = static_cast<double>(dt);
    for (EventItem& it : items()) {
        LevelObject* o = it.obj();
        Popup& p = state(it);
        if (!o || !p.shown || it.done || p.collecting)
            continue;
        // One at a time, the waits run only while nothing is up. popUp() raises itemsActive within
        // this loop, so a later item due in the same tick stays down. An object on its way down is
        // visible but not active and matches neither branch.
        if (!o->visible && (canAppearAtTheSameTime || itemsActive <= 0)) {
            p.appearTimer -= ms;
            if (p.appearTimer <= 0)
                popUp(it, *o);
        } else if (o->visible && p.popupActive) {
            p.stayTimer -= ms;
            if (p.stayTimer <= 0)
                popBack(it, *o);
        }
    }
}

void PopupEvent::popUp(EventItem& it, LevelObject& o) {
    Popup& p = state(it);
    p.popupActive = true;
    p.stayTimer = p.stayDuration;
    o.clickable = true;
    if (!p.popupAnimation.empty())
        o.playAnimation(p.popupAnimation, 1, p.popupFrameTime);
    o.visible = true;
    o.alpha = 1;
    ++itemsActive;
    if (!canAppearAtTheSameTime)
        resetAppearTimers();
}

void PopupEvent::popBack(EventItem& it, LevelObject& o) {
    Popup& p = state(it);
    p.popupActive = false;
    // Going: it takes no more taps.
    o.clickable = false;
    const bool own = !p.popbackAnimation.empty();
    // Without a way back of its own the pop-up animation is played in reverse; with neither, the
    // object goes at once.
    const std::string animation = own ? p.popbackAnimation : p.popupAnimation;
    if (animation.empty()) {
        gone(it, o);
        return;
    }
    auto self = std::static_pointer_cast<PopupEvent>(shared_from_this());
    std::weak_ptr<Object> weak = o.weak_from_this();
    // The task runs later, so it finds the item by index and the object through a weak pointer
    // instead of keeping references.
    const std::size_t index = indexOf(it);
    auto after = Function::make("popupGone", [self, weak, index](Object*, Args) {
        if (auto* obj = dynamic_cast<LevelObject*>(weak.lock().get()))
            self->gone(self->items().at(index), *obj);
        return Value();
    });
    o.addTasks(Record::list({Record::make({{"class", "PlayAnimationTask"},
                                           {"animation", animation},
                                           {"cycles", 1},
                                           {"frameTime", own ? p.popbackFrameTime : p.popupFrameTime},
                                           {"reversed", !own},
                                           {"wait", true}}),
                             Record::make({{"class", "CallTask"}, {"func", after}})}));
}

void PopupEvent::gone(EventItem& it, LevelObject& o) {
    o.visible = false;
    o.clickable = false;
    // Taken off only now, so that with one at a time nothing else appears while this one is still
    // going down.
    --itemsActive;
    drawAppearTimer(state(it));
}

Value PopupEvent::onClick(EventItem& it, LevelObject& o) {
    Popup& p = state(it);
    // Only while it is up: not hidden, not on its way down.
    if (!o.visible || !p.popupActive || it.done || p.collecting)
        return true;
    o.clickable = false;
    p.popupActive = false;
    // Off the count at the tap, not at the collection: other pop-ups may come while the worker is
    // walking.
    --itemsActive;
    if (!p.walkToObject) {
        call(hooks::itemDone, it.record);
        return true;
    }
    // Work may be pending already, so only a rise in the count shows that this tap has called a
    // worker.
    const int before = o.pendingWork;
    o.LevelObject::onClick();
    if (o.pendingWork > before) {
        p.collecting = true;
        awaitWork(it, [this](EventItem& i) {
            // Nobody came: it waits to pop up again.
            state(i).collecting = false;
            // Makes up for the decrement at the tap, as gone() takes one off again.
            ++itemsActive;
            gone(i, *i.obj());
        });
    } else {
        // Nobody can come now: it stays up.
        o.clickable = true;
        p.popupActive = true;
        ++itemsActive;
    }
    return true;
}

Value PopupEvent::onWorkStart(LevelObject& o, Task& work) {
    const double cycles = firstNumber({o.get("workCycles")}, -1),
                 frameTime = firstNumber({o.get("workFrameTime")}, 150);
    // The defaults give -1 * 150 = -150, so workDuration is used instead; 4 cycles of 150 give
    // 600. When both come to nothing the worker neither turns nor plays the work.
    double ms = cycles * frameTime;
    if (ms <= 0)
        ms = firstNumber({o.get("workDuration")}, 0);
    work.timer.duration = static_cast<Millis>(ms);
    if (auto* worker = dynamic_cast<Character*>(work.actor()); worker && ms > 0) {
        worker->setDirection(firstString({o.get("workDirection")}, "up"));
        playObjectWork(*worker, o, static_cast<int>(cycles), frameTime);
    }
    return true;
}

Value PopupEvent::onWorkFinish(EventItem& it, Task& work) {
    workFinished(it);
    if (auto* worker = dynamic_cast<SpriteExt*>(work.actor()))
        worker->playDefaultAnimation();
    // Cleared before the item is reported, so the hook finds no collection under way. itemsActive
    // was lowered at the tap and is left alone here.
    state(it).collecting = false;
    call(hooks::itemDone, it.record);
    return Value();
}

} // namespace crumb
