/*
 * Runs a level's side goal from its descriptor to its outcome. The item records are kept at init,
 * tied to level objects once these exist, and the "startEvent" trigger then leads through an
 * opening story to onStart. A served item goes through itemDone, which scores it, reports progress
 * and hands over to onItemDone, where the last one brings the win. Steps such as showing, counting
 * and winning are reached by call(hooks::...), so that a replaced operation is used there too. The
 * methods share items_, itemsDone and the flags started, completed and won; a shift that ends with
 * the outcome open settles it.
 */
#include "game/events/Event.h"

#include <algorithm>

#include "engine/Animate.h"
#include "engine/AnimationHandle.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/RecordHelpers.h"
#include "game/events/EventHooks.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelHooks.h"
#include "game/objects/Character.h"
#include "game/objects/Object.h"
#include "game/objects/ProgressBar.h"
#include "game/tasks/TaskTree.h"

namespace crumb {

Value EventItem::key(std::string_view name) const {
    const Value own = record ? record->get(Key(name)) : Value();
    // The test is for nil, not for truth: an item that sets a key to false or 0 still overrides
    // its object's value.
    if (!own.isNil())
        return own;
    LevelObject* o = obj();
    return o ? o->get(name) : Value();
}

void Event::bind(Classes& classes) {
    // The names bound here are those by which scripts and descriptors reach the members.
    // lastItemDone has a getter alone, so itemDone stays in charge of it.
    classes.host<Event>("Event", "GameNode")
        .field("autoStart", &Event::autoStart)
        .field("initObjectsHidden", &Event::initObjectsHidden)
        .field("showItemsOnStart", &Event::showItemsOnStart)
        .field("showHintOnStart", &Event::showHintOnStart)
        .field("hideItemOnDone", &Event::hideItemOnDone)
        .field("hideItemsOnWon", &Event::hideItemsOnWon)
        .field("hideItemsOnLose", &Event::hideItemsOnLose)
        .field("hideItemsAtEnd", &Event::hideItemsAtEnd)
        .field("showFadeInDuration", &Event::showFadeInDuration)
        .field("foundFadeOutDuration", &Event::foundFadeOutDuration)
        .field("barFadeDuration", &Event::barFadeDuration)
        .field("floatersFromHero", &Event::floatersFromHero)
        .field("blinkStartFraction", &Event::blinkStartFraction)
        .field("scoreOneDone", &Event::scoreOneDone)
        .field("scoreAllDone", &Event::scoreAllDone)
        .field("showBar", &Event::showBar)
        .field("trackProgress", &Event::trackProgress)
        .field("matchingItemType", &Event::matchingItemType)
        .field("hintArrowDesc", &Event::hintArrowDesc)
        .field("hintDesc", &Event::hintDesc)
        .field("started", &Event::started)
        .field("completed", &Event::completed)
        .field("won", &Event::won)
        .field("itemsDone", &Event::itemsDone)
        .getter("lastItemDone", [](const Event& e) { return e.lastItemDone_; })
        .method("onInitialized", &Event::onInitialized)
        .method("getNumItemsTodo", &Event::getNumItemsTodo)
        .method("onShiftStart", &Event::onShiftStart)
        .method("onStart", &Event::onStart)
        .method("doStartAnimation", &Event::doStartAnimation)
        .method("showItems", &Event::showItems)
        .method("showItem", &Event::showItem)
        .method("hideItems", &Event::hideItems)
        .method("hideItem", &Event::hideItem)
        .method("itemDone", &Event::itemDone)
        .method("onItemDone", &Event::onItemDone)
        .method("restoreItem", &Event::restoreItem)
        .method("getProgress", &Event::getProgress)
        .method("onProgress", &Event::onProgress)
        .method("removeDecals", &Event::removeDecals)
        .method("handleTrigger", &Event::handleTrigger)
        .method("eventWon", &Event::eventWon)
        .method("eventLost", &Event::eventLost)
        .method("onShiftFinish", &Event::onShiftFinish)
        .method("onTick", &Event::onTick)
        .method("onMessageClick", &Event::onMessageClick);
}

void Event::init(const Record& desc) {
    // Set before Node::init so that a hintArrowDesc in the descriptor can replace it. Without one
    // it stays an empty record, and the checks for a "hintId" find no arrow to place.
    hintArrowDesc = Record::make();
    Node::init(desc);
    // Lists count from 1, hence i <= n. Entries that are not records are skipped and take no
    // number, and every item kept from here has a record that is not null, which resolveItems and
    // determineItem rely on.
    if (const Record* list = desc.get(Key("items")).record())
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (RecordPtr entry = list->at(i).recordPtr()) {
                EventItem added;
                added.record = entry;
                items_.push_back(std::move(added));
            }
    // A record of the descriptor is the event's own, so that what the hints write stays with this day.
    if (hintArrowDesc)
        hintArrowDesc = copy(*hintArrowDesc, kEveryLevel);
    // showHint writes the subject into this record, so it needs its own copy just as the arrow's
    // does.
    if (hintDesc)
        hintDesc = copy(*hintDesc, kEveryLevel);
}

// Climbs the parents to the nearest level. The answer is nullptr while the event hangs under none,
// so callers test it before use.
CruLevel* Event::level() const {
    for (Node* n = parent(); n; n = n->parent())
        if (auto* l = dynamic_cast<CruLevel*>(n))
            return l;
    return nullptr;
}

// Records are compared by identity, not by content: an equal copy of an item's record finds
// nothing, and neither does null. The pointer returned points into items_ and does not outlive a
// growth of that vector.
EventItem* Event::item(const RecordPtr& record) {
    for (EventItem& it : items_)
        if (record && it.record == record)
            return &it;
    return nullptr;
}

// Set-up.

std::string Event::upgradeSuffix() const {
    // The bar's icon shows the upgraded object once the player has bought it here.
    const Value object = get("eventBarIconObject");
    // hasUpgrade is itself something that may be unset, so it is tested before it is called.
    // Without a level or a named object the suffix is empty.
    CruLevel* l = level();
    const bool bought = object.isString() && l && l->hasUpgrade && l->hasUpgrade(object.asString());
    return bought ? "_UPGRADED" : "";
}

void Event::onInitialized() {
    CruLevel* l = level();
    bar_.startValue = 0;
    bar_.progress = 0;
    bar_.showBar = showBar;
    // Room 2 and shift 5 give the text key "TEXT_EVENT2_5". Without a level both numbers are 0.
    const auto [room, shift] = l ? l->roomAndShift() : std::pair<int, int>{0, 0};
    const std::string dayText = "TEXT_EVENT" + std::to_string(room) + "_" + std::to_string(shift);
    // The descriptor's own text wins. The day's text is taken only when the texts hold that key;
    // otherwise the description is left as it was.
    if (get("eventBarText").isString())
        bar_.description = get("eventBarText").asString();
    else if (engine().texts().getString(dayText))
        bar_.description = dayText;
    const std::string upgraded = upgradeSuffix();
    const std::string section = l ? l->get("iconSection").asString() : std::string();
    const std::string dayIcon = "EVENT_ICON" + std::to_string(shift) + upgraded + ":" + section;
    // The first source that exists gives the icon: the named image, the base animation, then the
    // day's icon if the resources have it. With baseAnimation "CAT", defaultSection "room1" and
    // the upgrade bought, the name is "CAT_BAR_UPGRADED:room1"; without a defaultSection it is
    // plain "CAT_BAR".
    if (get("eventBarImage").isString())
        bar_.icon = get("eventBarImage").asString();
    else if (get("baseAnimation").isString())
        bar_.icon = get("baseAnimation").asString() + "_BAR" +
                    (get("defaultSection").isString() ? upgraded + ":" + get("defaultSection").asString() : "");
    else if (engine().resources().has(dayIcon))
        bar_.icon = dayIcon;
    // Must come before the hiding and the counting below, since matchingItemType can add items
    // here and the objects are not known earlier.
    resolveItems();
    if (initObjectsHidden)
        for (EventItem& it : items_)
            if (LevelObject* o = it.obj())
                o->visible = false;
    const int todo = call(hooks::getNumItemsTodo);
    // trackProgress is an optional, so this asks whether it was set at all: a configured false
    // stays false. Left open, it becomes true for exactly one item to do.
    if (!trackProgress)
        trackProgress = todo == 1;
    // Keeps the target at 1 or more even for an event with nothing to do.
    bar_.targetValue = std::max(1, todo);
}

void Event::resolveItems() {
    CruLevel* l = level();
    if (!l)
        return;
    for (EventItem& it : items_) {
        // "obj" comes in three forms: a sprite's name, the object itself, or a character's record
        // with a "base". Anything else leaves the item without an object, and the loops over items
        // have to allow for that.
        const Value given = it.record->get(Key("obj"));
        Object* found = nullptr;
        if (given.isString()) {
            found = l->getSpriteExt(given.asString());
        } else if (given.object()) {
            found = given.object().get();
        } else if (const Record* character = given.record(); character && character->get(Key("base")).isString()) {
            // A character is found by its type's name, or made for the day.
            found = l->getSpriteExt(character->get(Key("base")).asString());
            if (!found)
                found = l->createCharacter(*character);
        }
        // A sprite that was found but is no LevelObject is not taken, and hadObject stays false.
        // The cast proves the type, which makes the static cast of the shared pointer below valid.
        if (auto* o = dynamic_cast<LevelObject*>(found)) {
            it.object = Ref<LevelObject>(std::static_pointer_cast<LevelObject>(o->shared_from_this()));
            it.hadObject = true;
        }
    }
    if (matchingItemType.empty())
        return;
    Node& layer = l->gameLayer();
    for (Node* n = layer.getNext(&layer); n; n = n->getNext(&layer)) {
        auto* o = dynamic_cast<LevelObject*>(n);
        // Objects that an item already serves are passed over, so one that is both listed in
        // `items` and of the matching type is counted once.
        if (!o || !o->isLinked() || o->className() != matchingItemType || getItemForObject(o))
            continue;
        EventItem added;
        // This record holds nothing but "obj", so EventItem::key falls through to the object for
        // the other keys.
        added.record = Record::make({{"obj", o->shared_from_this()}});
        added.object = Ref<LevelObject>(std::static_pointer_cast<LevelObject>(o->shared_from_this()));
        added.hadObject = true;
        items_.push_back(std::move(added));
    }
}

int Event::getNumItemsTodo() {
    // Counts items whose object was not found as well.
    return static_cast<int>(items_.size());
}

EventItem* Event::getItemForObject(const Object* object) {
    // The null test matters: items without an object answer nullptr from obj(), and a null
    // argument would otherwise match the first of them.
    for (EventItem& it : items_)
        if (object && it.obj() == object)
            return &it;
    return nullptr;
}

// Start.

void Event::onShiftStart() {
    // Fires the level's trigger instead of calling onStart, so that an automatic start also gets
    // its opening story.
    if (CruLevel* l = level(); l && autoStart)
        l->fireTrigger("startEvent", nullptr);
}

void Event::handleTrigger(std::string trigger, RecordPtr data) {
    if (trigger == "startEvent") {
        CruLevel* l = level();
        // started is set only when the opening story ends. startPending_ covers the time until
        // then, so a second "startEvent" cannot queue a second start.
        if (!l || started || startPending_)
            return;
        startPending_ = true;
        // Parameters set in the descriptor replace the trigger's data altogether; the two are not
        // merged.
        const RecordPtr params = get("eventStartParams").isRecord() ? get("eventStartParams").recordPtr() : data;
        TaskTree* story = startStory("eventStart", params);
        // Without an opening story an empty animation takes its place, so that onStart is reached
        // by the same closing task either way.
        if (!story)
            story = &l->tasks().newAnimation("eventStart");
        // The task holds a strong pointer, which keeps the event alive until the callback is
        // released.
        auto self = std::static_pointer_cast<Event>(shared_from_this());
        story->root().atEnd(Record{{"class", "CallTask"}, {"func", Function::make("onStart", [self](Object*, Args) {
                                                               self->startPending_ = false;
                                                               self->call(hooks::onStart);
                                                               return Value();
                                                           })}});
    } else if (trigger == "endEvent") {
        call(hooks::onShiftFinish);
    } else if (trigger == "showEventItems") {
        call(hooks::showItems);
    } else if (trigger == "showEventItem") {
        // The trigger's data may name the item in any way that determineItem understands. An item
        // without an object is not shown.
        if (EventItem* it = determineItem(data ? Value(data) : Value()); it && it->obj())
            call(hooks::showItem, it->record);
    } else if (trigger == "showHint") {
        CruLevel* l = level();
        Object* subject = nullptr;
        if (l && data && data->get(Key("name")).isString())
            subject = l->getSpriteExt(data->get(Key("name")).asString());
        showHint(subject);
    }
}

void Event::onStart() {
    // Both flags are set before the hooks run, so that these already see running() as true.
    bar_.active = true;
    started = true;
    if (showItemsOnStart)
        call(hooks::showItems);
    if (showHintOnStart)
        showHint(nullptr);
    if (get("playStartAnimation").truthy() && get("startAnimation").isString())
        call(hooks::doStartAnimation);
}

void Event::doStartAnimation() {
    for (EventItem& it : items_)
        playItemAnimation(it, "start");
}

void Event::playItemAnimation(EventItem& it, const std::string& prefix) {
    LevelObject* o = it.obj();
    // The prefix builds the setting names: "start" reads startAnimation, startAnimationCycles,
    // startAnimationFrameTime and startAnimationWhenFinished. "done" reads the matching set when
    // an item is served.
    const Value animation = get(prefix + "Animation");
    if (!o || !animation.isString())
        return;
    const Value cycles = get(prefix + "AnimationCycles"), frameTime = get(prefix + "AnimationFrameTime");
    const bool back = get(prefix + "AnimationWhenFinished").asString() == "default";
    o->playAnimation(animation.asString(), static_cast<int>(cycles.asNumber(0)), frameTime.asNumber(-1),
                     back ? SpriteExt::WhenFinished::Default : SpriteExt::WhenFinished::Stay);
}

EventItem* Event::determineItem(const Value& v) {
    if (v.isNumber()) {
        // Numbers count from 1: of three items, 3 gives items_[2], while 0 and 4 give nullptr. A
        // fraction is cut off.
        const auto at = static_cast<std::size_t>(v.asNumber());
        return at >= 1 && at <= items_.size() ? &items_[at - 1] : nullptr;
    }
    if (v.isString()) {
        const std::string wanted = v.asString();
        // All record names are tried before any object name, so a later item's own name beats an
        // earlier item's object. Last comes the level's sprite of that name, which may be known
        // there under a name its object does not carry.
        for (EventItem& it : items_)
            if (it.record->get(Key("name")).isString() && it.record->get(Key("name")).asString() == wanted)
                return &it;
        for (EventItem& it : items_)
            if (it.obj() && it.obj()->name == wanted)
                return &it;
        CruLevel* l = level();
        return l ? getItemForObject(l->getSpriteExt(wanted)) : nullptr;
    }
    if (const RecordPtr r = v.recordPtr()) {
        // The record may be an item's own; if not, its "params", "meta" and "name" are searched in
        // that order by the same rules. For {params: {name: "cat"}} the search goes into params,
        // then to its name, and ends in the string case with "cat".
        if (EventItem* it = item(r))
            return it;
        for (const char* inner : {"params", "meta", "name"})
            if (EventItem* it = determineItem(r->get(Key(inner))))
                return it;
        return nullptr;
    }
    if (Object* o = v.object().get())
        return getItemForObject(o);
    return nullptr;
}

// Progress.

double Event::getProgress() {
    // One of four done gives 0.25. Nothing to do counts as complete, 1.0, which also avoids
    // dividing by zero.
    const int todo = call(hooks::getNumItemsTodo);
    return todo > 0 ? static_cast<double>(itemsDone) / todo : 1.0;
}

void Event::onProgress() {
    const double progress = call(hooks::getProgress);
    // Stored before the level's callback runs, so that the callback finds the bar up to date.
    bar_.progress = progress;
    if (CruLevel* l = level(); l && l->get("onEventProgress").isFunction()) {
        Value args[] = {shared_from_this(), progress};
        l->callOperation("onEventProgress", args);
    }
}

void Event::update(Millis dt) {
    // Runs ahead of the story check, so that work which broke off is undone even while a story
    // holds the clocks.
    checkAwaitedWork();
    CruLevel* l = level();
    // The event's clocks stand still while a story plays.
    if (!l || l->inStoryMode() || l->tasks().storyRunning())
        return;
    call(hooks::onTick, static_cast<double>(dt));
}

// Helpers of the kinds.

void Event::awaitWork(EventItem& it, std::function<void(EventItem&)> undo) {
    // Drops an earlier wait for the same item without running its undo, so that an item has one
    // entry at most. The entry keeps an index, which stays valid when items_ grows and moves.
    workFinished(it);
    awaited_.push_back({indexOf(it), std::move(undo)});
}

void Event::workFinished(EventItem& it) {
    const std::size_t at = indexOf(it);
    std::erase_if(awaited_, [at](const Awaited& a) { return a.item == at; });
}

bool Event::awaitingWork(const EventItem& it) const {
    // The index comes from the address, so the argument must be the element inside items_, not a
    // copy of it.
    const std::size_t at = static_cast<std::size_t>(&it - items_.data());
    return std::any_of(awaited_.begin(), awaited_.end(), [at](const Awaited& a) { return a.item == at; });
}

void Event::checkAwaitedWork() {
    // Work that ends without finishing leaves no task at its object.
    for (std::size_t i = 0; i < awaited_.size();) {
        EventItem& it = items_[awaited_[i].item];
        const LevelObject* o = it.obj();
        if (o && o->pendingWork > 0) {
            ++i;
            continue;
        }
        // The undo is moved out and its entry erased before the call, since the undo may itself
        // change awaited_. i is not advanced here, because the next entry has moved into its
        // place.
        auto undo = std::move(awaited_[i].undo);
        awaited_.erase(awaited_.begin() + static_cast<std::ptrdiff_t>(i));
        // If the object is gone, the wait ends without an undo.
        if (undo && o)
            undo(it);
    }
}

FunctionPtr Event::handler(const std::string& handlerName, Handler body) {
    // The function is meant to sit on an item's object, so it holds the event weakly and does not
    // prolong its life. Looking the item up by object at each call also avoids keeping a pointer
    // into items_.
    std::weak_ptr<Object> weak = shared_from_this();
    return Function::make(handlerName, [weak, body](Object* self, Args args) {
        auto event = std::dynamic_pointer_cast<Event>(weak.lock());
        auto* object = dynamic_cast<LevelObject*>(self);
        EventItem* it = event && object ? event->getItemForObject(object) : nullptr;
        return it ? body(*it, *object, args) : Value();
    });
}

std::optional<Value> Event::objectHook(LevelObject& object, std::string_view hook, Args args) {
    if (!object.get(hook).isFunction())
        return std::nullopt;
    Value answer = object.callOperation(hook, args);
    // A hook that answers nil counts the same as no hook, so a caller cannot tell the two apart
    // from the result.
    if (answer.isNil())
        return std::nullopt;
    return answer;
}

TaskTree* Event::startStory(const std::string& id, const RecordPtr& params) {
    CruLevel* l = level();
    return l ? l->tasks().createAnimation(id, params) : nullptr;
}

void Event::playSound(const std::string& id) {
    engine().sound().playSample(id, {"sound"});
}

void Event::scoreAt(Point at, double points, const std::string& textId, Millis floaterDelay) {
    CruLevel* l = level();
    if (!l)
        return;
    // The points are booked before the floater is made, and do not depend on a text being found
    // for it.
    l->handleScore(points, at.x, at.y, false, 0);
    const std::string text = engine().texts().format(textId, {points}).value_or("+" + std::to_string(points));
    l->effects().createScoreFloater(l->floaterLayer(), text, at.x, at.y, points, floaterDelay);
}

Point Event::getFloaterPosition() {
    CruLevel* l = level();
    // The places are tried in order: the fixed position, the hero with her offset if
    // floatersFromHero is set, the last served item, then the fallbacks. Before any item is done
    // lastItemDone_ is null, and the item step is skipped.
    if (const Record* fixed = get("floaterPos").record())
        return toPoint(*fixed);
    Character* hero = l ? l->hero() : nullptr;
    const Value heroOffset = hero ? hero->get("floaterPosition") : Value();
    if (floatersFromHero && hero)
        return Point{hero->x, hero->y} + Point(Convert<Point>::from(heroOffset));
    if (EventItem* last = item(lastItemDone_); last && last->obj()) {
        LevelObject& o = *last->obj();
        if (const Value own = o.get("floaterPosition"); own.isRecord())
            return Convert<Point>::from(own);
        // The middle of the object's top edge: a corner at (100, 200) and a width of 60 give (130,
        // 200).
        const Point topLeft = o.toWorld({0, 0});
        return {topLeft.x + o.width / 2, topLeft.y};
    }
    // Nothing says where: over the heroine's head, so that a score is never lost for want of a place.
    if (hero)
        return {hero->x, hero->y - hero->height};
    return {512, 384};
}

// Hints.

void Event::showHint(Object* subject) {
    CruLevel* l = level();
    if (!l)
        return;
    if (hintDesc) {
        // The subject is written into the record and stays there, so a later hint about another
        // object keeps the first one.
        if (subject && hintDesc->get(Key("subject")).isNil())
            hintDesc->set(Key("subject"), subject->shared_from_this());
        l->hintManager().openHint(*hintDesc);
    }
    // The arrow needs a "hintId", because hideHintArrow removes it by that id.
    if (hintArrowDesc && hintArrowDesc->get(Key("hintId")).isString()) {
        if (subject && hintArrowDesc->get(Key("parent")).isNil())
            hintArrowDesc->set(Key("parent"), subject->shared_from_this());
        l->hintManager().placeArrow(*hintArrowDesc);
    }
}

void Event::hideHintArrow() {
    CruLevel* l = level();
    if (l && hintArrowDesc && hintArrowDesc->get(Key("hintId")).isString())
        l->hintManager().removeArrows(hintArrowDesc->get(Key("hintId")).asString());
}

// Items done and the outcome.

void Event::itemDone(RecordPtr record) {
    EventItem* it = item(record);
    // A repeated call for a served item, or one with an unknown record, ends here, so it neither
    // counts nor scores twice.
    if (!it || it->done)
        return;
    // Must be set before scoreAt below, as getFloaterPosition places the floater by it.
    lastItemDone_ = record;
    it->done = true;
    ++itemsDone;
    LevelObject* o = it->obj();
    if (o && o->get("useCustomCursor").isBoolean())
        o->set("useCustomCursor", false);
    if (hideItemOnDone)
        call(hooks::hideItem, record);
    if (o)
        objectHook(*o, "onEventItemDone");
    if (scoreOneDone > 0)
        scoreAt(getFloaterPosition(), scoreOneDone, "EVENT_SCORE_ONE_DONE");
    if (CruLevel* l = level(); l && l->get("onEventStepDone").isFunction()) {
        Value args[] = {shared_from_this(), record};
        l->callOperation("onEventStepDone", args);
    }
    if (get("playDoneAnimation").truthy())
        playItemAnimation(*it, "done");
    hideHintArrow();
    call(hooks::restoreItem, record);
    call(hooks::onProgress);
    playSound("SOUND_EVENT_ITEM_COMPLETE");
    // Comes last, since it may decide the win: by now the item is counted, restored and reported.
    call(hooks::onItemDone, record);
}

void Event::onItemDone(RecordPtr) {
    // With three to do, the first two items start "eventThanks1" and "eventThanks2", or plain
    // "eventThanks" where the numbered story is absent; the third wins.
    if (itemsDone >= call(hooks::getNumItemsTodo)) {
        call(hooks::eventWon);
        return;
    }
    const RecordPtr params = get("sequenceThanksParams").recordPtr();
    lastStory_ = startStory("eventThanks" + std::to_string(itemsDone), params);
    if (!lastStory_)
        lastStory_ = startStory("eventThanks", params);
}

void Event::eventWon() {
    // An outcome stands once it is decided: a second win would pay twice.
    if (completed)
        return;
    if (scoreAllDone > 0) {
        // The position is taken before conclude, which may hide the items. Blast and floater share
        // it.
        const Point at = getFloaterPosition();
        if (CruLevel* l = level()) {
            Step blast;
            blast.pause = 200;
            blast.burst = Burst{"DAISIES:particles", "event_done_blast", at};
            animate(l->topLayer(), {std::move(blast)});
        }
        // When single items score too, the last one has just sent up its own floater, so this one
        // is held back by 400.
        scoreAt(at, scoreAllDone, "EVENT_SCORE_ALL_DONE", scoreOneDone > 0 ? 400 : 0);
    }
    conclude(true, hideItemsOnWon || hideItemsAtEnd);
    playSound("SOUND_EVENT_COMPLETE");
    lastStory_ = startStory("eventWon");
}

void Event::eventLost() {
    // A loss cannot overturn a win, nor be told twice.
    if (completed)
        return;
    conclude(false, hideItemsOnLose || hideItemsAtEnd);
    lastStory_ = startStory("eventLost");
}

void Event::conclude(bool win, bool hide) {
    hideHintArrow();
    // The objects get their own settings back before any hiding. completed is set before hideItems
    // too, so that the hiding already finds the event over.
    restoreItems();
    won = win;
    completed = true;
    bar_.active = false;
    if (hide)
        hideItems();
}

void Event::onShiftFinish() {
    hideHintArrow();
    restoreItems();
    bar_.active = false;
    TaskTree* outcome = nullptr;
    if (!completed) {
        // Cleared first, so that a thanks story from an earlier item is not mistaken for the
        // outcome's story.
        lastStory_ = nullptr;
        // won may have been set beforehand while the event was still open, and it alone picks the
        // outcome here; item counts are not consulted.
        call(won ? hooks::eventWon : hooks::eventLost);
        outcome = lastStory_;
    }
    // Reads won again after the outcome hook. An open event with won false runs eventLost, then
    // looks for "eventLostAtEnd"; if the scenes lack that, lastStory_ keeps what "eventLost"
    // started. For an event already decided it becomes nullptr in that case.
    TaskTree* closing = startStory(won ? "eventWonAtEnd" : "eventLostAtEnd");
    lastStory_ = closing ? closing : outcome;
}

} // namespace crumb
