/*
 * Runs a search over a set of room objects, some holding a picture id and the rest an empty
 * string. Setup shuffles the items and deals the ids; showing an item then puts the event's own
 * click and work handlers on its object. A tap holds the worker and the spot, the work handlers
 * count and reveal what was there, and release() gives both back. Spot records are found by an
 * item's position in items(), so that order must not change after the deal.
 */
#include "game/events/SearchSpotsEvent.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/ScriptError.h"
#include "game/events/EventHooks.h"
#include "game/events/EventWork.h"
#include "game/hints/HintManager.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

void SearchSpotsEvent::bind(Classes& classes) {
    classes.derive<SearchSpotsEvent>("SearchSpotsEvent", "Event")
        .field("treasureImageIds", &SearchSpotsEvent::treasureImageIds)
        .field("noTreasureOverheadImageId", &SearchSpotsEvent::noTreasureOverheadImageId)
        .field("foundItemSoundId", &SearchSpotsEvent::foundItemSoundId)
        .field("objectsFound", &SearchSpotsEvent::objectsFound)
        .field("hintTimer", &SearchSpotsEvent::hintTimer)
        .field("numTreasuresToFind", &SearchSpotsEvent::numTreasuresToFind);
}

void SearchSpotsEvent::init(const Record& desc) {
    Event::init(desc);
    matchingItemType = "SearchSpotsObject";
    initObjectsHidden = true;
}

void SearchSpotsEvent::onInitialized() {
    Event::onInitialized();
    for (EventItem& it : items()) {
        LevelObject* o = it.obj();
        if (o)
            o->set("drawOutline", false);
        // A treasure that the room puts in a spot stays there.
        const std::string preset =
            firstString({o ? o->get("hiddenItem") : Value(), it.record->get(Key("hiddenItem"))}, "");
        // Written back as a string, the object's own value coming before the record's, because
        // deal() reads only the record and takes "" for a free spot.
        it.record->set(Key("hiddenItem"), preset);
    }
    const std::size_t spots = items().size();
    check(treasureImageIds.size() < spots, "number of treasures ids (" + std::to_string(treasureImageIds.size()) +
                                               ") needs to be smaller than number of objects in the level (" +
                                               std::to_string(spots) + ")");
    deal();
}

void SearchSpotsEvent::deal() {
    std::vector<EventItem>& all = items();
    const auto n = static_cast<std::int64_t>(all.size());
    // Shuffles by 100 random swaps; the positions drawn run from 1 to n, hence the - 1. This has
    // to come before spots_ is filled, since spots are matched to items by position.
    for (int i = 0; i < 100; ++i) {
        const auto a = engine().random().between(1, n), b = engine().random().between(1, n);
        std::swap(all[static_cast<std::size_t>(a - 1)], all[static_cast<std::size_t>(b - 1)]);
    }
    spots_.assign(all.size(), Spot{});
    std::size_t next = 0;
    int treasures = 0;
    for (EventItem& it : all) {
        std::string hidden = it.record->get(Key("hiddenItem")).asString();
        // Ids go in order to the spots without a preset, and once they run out the rest stay
        // empty. With 6 spots, one preset and 2 ids, 3 spots hold a treasure and 3 hold nothing.
        if (hidden.empty()) {
            if (next < treasureImageIds.size())
                hidden = treasureImageIds[next];
            ++next;
        }
        it.record->set(Key("hiddenItem"), hidden);
        state(it).hiddenItem = hidden;
        if (!hidden.empty())
            ++treasures;
    }
    // Replaces any number set before with what was really dealt. The bar's target is kept at 1 or
    // more, and its numbers are hidden when the target is 1.
    numTreasuresToFind = treasures;
    bar().targetValue = std::max(1, treasures);
    bar().showValue = bar().showTarget = bar().targetValue != 1;
}

int SearchSpotsEvent::getNumItemsTodo() {
    return numTreasuresToFind.value_or(0);
}

void SearchSpotsEvent::showItem(RecordPtr record) {
    EventItem* it = item(record);
    if (!it || !it->obj())
        return;
    Event::showItem(record);
    // A found spot has its own ways back and keeps them.
    if (it->done)
        return;
    LevelObject& o = *it->obj();
    // Not drawn and silent: only the pointer over it tells that something is there.
    o.doRender = false;
    o.set("highlightSound", "");
    defaultWorkSettings(o, 1000);
    o.set("onClick",
          handler("searchSpotOnClick", [this](EventItem& i, LevelObject& obj, Args) { return onClick(i, obj); }));
    o.set("onWorkStart", handler("searchSpotOnWorkStart", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkStart(i, obj, work); });
          }));
    o.set("onWorkUpdate", handler("searchSpotOnWorkUpdate", [this](EventItem& i, LevelObject&, Args args) {
              const double dt = args.size() > 1 ? args[1].asNumber(0) : 0;
              return withWork(args, [&](Task& work) { return onWorkUpdate(i, work, dt); });
          }));
    o.set("onWorkFinish", handler("searchSpotOnWorkFinish", [this](EventItem& i, LevelObject& obj, Args args) {
              return withWork(args, [&](Task& work) { return onWorkFinish(i, obj, work); });
          }));
    // Counted down in onWorkUpdate(): a workDuration of 1000 gives 500, so with steps of 200 the
    // picture comes on the third one (300, 100, -100).
    state(*it).timeForOverhead = firstNumber({o.get("workDuration")}, 1000) / 2;
}

// Runs the object's saved handler if there is one, else the LevelObject click. The flags of worker
// and spot are saved before they are overwritten, because release() puts those very values back. A
// spot already held ignores the tap, otherwise the blocked state would be saved as if it were the
// normal one.
Value SearchSpotsEvent::onClick(EventItem& it, LevelObject& o) {
    Spot& s = state(it);
    if (s.held)
        return true;
    Character* worker = o.getWorkCharacter();
    const int before = o.pendingWork;
    const Value own = it.saved.handlers[4].value_or(Value());
    const bool handled = own.function() ? (*own.function())(&o, {}).truthy() : o.LevelObject::onClick();
    // Only a search that is really on its way holds the worker and the spot.
    if (!handled || !worker || o.pendingWork <= before)
        return true;
    s.held = true;
    s.searched = false;
    s.worker = Ref<Character>(std::static_pointer_cast<Character>(worker->shared_from_this()));
    s.workerStationaryActive = worker->stationaryActive;
    s.workerBlockWork = worker->blockWork;
    worker->stationaryActive = false;
    worker->blockWork = true;
    s.clickable = o.clickable;
    o.clickable = false;
    awaitWork(it, [this](EventItem& i) { release(i); });
    return true;
}

Value SearchSpotsEvent::onWorkStart(EventItem& it, LevelObject& o, Task& work) {
    startObjectWork(o, work);
    Spot& s = state(it);
    s.overheadShown = false;
    // Counted at the start of the work rather than at the reveal, so the hint in onTick() stays
    // away while the last treasure is being searched.
    if (!s.hiddenItem.empty())
        ++objectsFound;
    hideHintArrow();
    return true;
}

Value SearchSpotsEvent::onWorkUpdate(EventItem& it, Task& work, double dt) {
    Spot& s = state(it);
    s.timeForOverhead -= dt;
    auto* worker = dynamic_cast<SpriteExt*>(work.actor());
    if (s.timeForOverhead > 0 || s.overheadShown || !worker)
        return false;
    s.overheadShown = true;
    const bool treasure = !s.hiddenItem.empty();
    worker->createOverhead(treasure ? s.hiddenItem : noTreasureOverheadImageId);
    if (treasure && !foundItemSoundId.empty()) {
        worker->playSample(foundItemSoundId);
        foundItemSoundId.clear();
    }
    return false;
}

// Finishes the item, then queues the worker's optional walk with a CallTask behind it that calls
// release(), so worker and spot stay held until the walk ends. Without a worker there is no queue
// to wait for and the release is immediate.
Value SearchSpotsEvent::onWorkFinish(EventItem& it, LevelObject& o, Task& work) {
    workFinished(it);
    auto* worker = dynamic_cast<Character*>(work.actor());
    if (worker) {
        worker->playAnimation("IDLE");
        worker->setDirection("down");
        worker->removeOverhead();
        it.record->set(Key("actor"), worker->shared_from_this());
    }
    const bool treasure = !state(it).hiddenItem.empty();
    call(hooks::itemDone, it.record);
    state(it).searched = true;
    if (worker) {
        auto after = Record::make();
        if (const Value to = o.get("walkPosOnFind"); to.isRecord())
            after->push_back(Record::make({{"class", "WalkToTask"},
                                           {"target", to},
                                           {"playDefaultOnFinish", true},
                                           {"directionOnFinish", "down"}}));
        // The task may outlive the event, so it keeps a weak pointer and an index instead of this
        // and a reference.
        std::weak_ptr<Object> weak = weak_from_this();
        const std::size_t index = indexOf(it);
        auto free = Function::make("searchSpotRelease", [weak, index](Object*, Args) {
            if (auto self = std::dynamic_pointer_cast<SearchSpotsEvent>(weak.lock()))
                self->release(self->items().at(index));
            return Value();
        });
        after->push_back(Record::make({{"class", "CallTask"}, {"func", free}}));
        worker->addTasks(after);
    } else {
        release(it);
    }
    // The first restaurant's players are told to look elsewhere after a search that found nothing.
    if (CruLevel* l = level(); l && !treasure && l->roomAndShift().first == 1) {
        HintRequest hint;
        hint.hintId = "PupNotHere";
        hint.showButton = true;
        hint.closeOnClickAnywhere = true;
        l->hintManager().openHint(std::move(hint));
    }
    return Value();
}

// Reached from the awaitWork callback, the CallTask, a finish without a worker and update(). The
// held flag turns away the calls after the first, so the saved values are restored once per hold.
void SearchSpotsEvent::release(EventItem& it) {
    Spot& s = state(it);
    if (!s.held)
        return;
    s.held = false;
    s.searched = false;
    if (Character* w = s.worker.get()) {
        w->stationaryActive = s.workerStationaryActive;
        w->blockWork = s.workerBlockWork;
    }
    s.worker.reset();
    // What the event hid stays out of reach of taps.
    if (LevelObject* o = it.obj(); o && !it.hidden)
        o->clickable = s.clickable;
}

void SearchSpotsEvent::update(Millis dt) {
    Event::update(dt);
    // A worker whose walk after the search was called off is not held for ever.
    CruLevel* l = level();
    for (EventItem& it : items()) {
        const Spot& s = state(it);
        // The searched flag is needed here: until the search is over, a worker who seems to have
        // no task is no reason to let the spot go.
        if (!s.held || !s.searched)
            continue;
        const Character* w = s.worker.get();
        if (!w || !l || !l->tasks().hasTaskFor(*w))
            release(it);
    }
}

void SearchSpotsEvent::itemDone(RecordPtr record) {
    if (EventItem* it = item(record); it && !state(*it).hiddenItem.empty())
        Event::itemDone(record);
}

void SearchSpotsEvent::hideItem(RecordPtr record) {
    Event::hideItem(record);
    if (EventItem* it = item(record); it && it->obj())
        it->obj()->visible = false;
}

// A timer at 0 or below ends the method, so the step that crosses zero is the one chance for the
// hint; if all treasures are under search at that moment, it does not come later. Starting with
// hintTimer at 0 turns it off.
void SearchSpotsEvent::onTick(Millis dt) {
    // With no hint at the start, one comes once, a while after it, unless every treasure is being dug up.
    if (!started || completed || showHintOnStart || hintTimer <= 0)
        return;
    hintTimer -= static_cast<double>(dt);
    if (hintTimer <= 0 && objectsFound < numTreasuresToFind.value_or(0))
        showHint(nullptr);
}

} // namespace crumb
