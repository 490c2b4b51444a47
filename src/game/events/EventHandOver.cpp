// How an item's object is handed over to the event while the item serves, and given its own back.

#include "engine/Animate.h"
#include "engine/AnimationHandle.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/RecordHelpers.h"
#include "game/events/Event.h"
#include "game/events/EventHooks.h"
#include "game/level/CruLevel.h"
#include "game/objects/Object.h"
#include "game/objects/ProgressBar.h"

namespace crumb {

namespace {

// The index of a name here is also its slot in an item's saved.handlers. preserveItem fills the
// slots and restoreItem empties them by the same index, so order and length must agree.
constexpr std::array<const char*, 5> kHandlers{"onWorkStart", "onWorkUpdate", "onWorkFinish", "onWorkCancel",
                                               "onClick"};

/// A flag as it was: true or false, and nothing for anything else.
Value preserveBool(const LevelObject& o, std::string_view flag) {
    const Value v = o.get(flag);
    return v.isBoolean() ? v : Value();
}

/// Puts a setting back; nothing leaves the object without one of its own.
void restoreSetting(LevelObject& o, std::string_view key, const Value& saved) {
    // A saved nil means there was no value to write back. An own entry is removed so that the
    // class's value shows through again; a key without one but with a class setter has no entry to
    // remove, so nil goes through the setter.
    if (!saved.isNil())
        o.set(key, saved);
    else if (o.hasOwn(key))
        o.removeOwn(key);
    else if (o.classInfo().setter(key))
        o.set(key, Value());
}

/// Puts a handler back: the class's own operation is the object's again when that is what it had.
void restoreHandler(LevelObject& o, std::string_view name, const Value& saved) {
    // get() also answers with the class's operation when the object has no handler of its own.
    // Setting that one back would leave it on the object as its own, so it is recognised by its
    // function and removed instead.
    const Value classOp = o.classInfo().get(name);
    if (saved.isNil() || (saved.function() && saved.function() == classOp.function()))
        o.removeOwn(name);
    else
        o.set(name, saved);
}

} // namespace

void Event::showItems() {
    for (EventItem& it : items_)
        if (it.obj())
            call(hooks::showItem, it.record);
}

// Takes down what the object had, then lays the item's settings over it. The reads must all come
// before the copying loop, which may write the same keys.
void Event::preserveItem(EventItem& it) {
    LevelObject& o = *it.obj();
    it.done = false;
    o.set("item", it.record);
    // A slot that is already filled is kept, so a handler saved earlier is not replaced by
    // whatever the object holds now.
    for (std::size_t i = 0; i < kHandlers.size(); ++i)
        if (!it.saved.handlers[i])
            it.saved.handlers[i] = o.get(kHandlers[i]);
    it.saved.workAnimation = o.get("workAnimation");
    it.saved.workDuration = o.get("workDuration");
    it.saved.workPos = o.get("workPos");
    it.saved.clickable = preserveBool(o, "clickable");
    it.saved.doHighlight = preserveBool(o, "doHighlight");
    it.saved.stationaryActive = preserveBool(o, "stationaryActive");
    // The item's settings and hooks go onto the object; its name stays the object's own.
    for (const auto& [key, value] : *it.record) {
        if (key == Key("obj") || key == Key("name"))
            continue;
        // Nested records are copied at every level, so a change made through the object does not
        // write into the item's record.
        if (const Record* r = value.record())
            o.setKey(key, copy(*r, kEveryLevel));
        else
            o.setKey(key, value);
    }
}

// Works once per item: the shown flag turns a second call away, which would otherwise save the
// event's settings as the object's own.
void Event::showItem(RecordPtr record) {
    EventItem* it = item(record);
    if (!it || !it->obj() || it->shown)
        return;
    it->shown = true;
    it->hidden = false;
    // Must precede the writes to clickable and doHighlight below, or restoreItem would bring back
    // the event's values.
    preserveItem(*it);
    LevelObject& o = *it->obj();
    o.clickable = true;
    o.set("doHighlight", true);
    CruLevel* l = level();
    // The item's swapObj wins over the object's. Text is looked up as a sprite of the level;
    // otherwise the value itself has to be a node, and anything else means no swap.
    Value swap = it->record->get(Key("swapObj"));
    if (swap.isNil())
        swap = o.get("swapObj");
    Node* swapNode = swap.isString() && l ? l->getSpriteExt(swap.asString()) : dynamic_cast<Node*>(swap.object().get());
    if (swapNode) {
        it->swap = Ref<Node>(std::static_pointer_cast<Node>(swapNode->shared_from_this()));
        swapNode->visible = false;
        o.visible = true;
    }
    // An object that was invisible starts at alpha 0, so the fade below has something to do; one
    // already visible at full alpha gets no fade.
    if (!o.visible) {
        o.visible = true;
        o.alpha = 0;
    }
    if (o.alpha < 1)
        it->fadeIn = animate(o, {Step::fade(1, showFadeInDuration)});
    objectHook(o, "onEventShow");
}

void Event::hideItems() {
    for (EventItem& it : items_)
        if (it.obj())
            call(hooks::hideItem, it.record);
}

void Event::hideItem(RecordPtr record) {
    EventItem* it = item(record);
    LevelObject* o = it ? it->obj() : nullptr;
    if (!o)
        return;
    // restoreItem reads this flag to keep the object unclickable even when its saved clickable was
    // true.
    it->hidden = true;
    o->clickable = false;
    // A thing found as it fades in goes all the same: its fade-in stops, so that it does not come back.
    if (it->fadeIn)
        it->fadeIn->cancel();
    it->fadeIn.reset();
    // With a swap the two nodes change places at once, without a fade.
    if (Node* swap = it->swap.get()) {
        o->visible = false;
        swap->visible = true;
    } else {
        animate(*o, {Step::fade(0, foundFadeOutDuration)});
    }
    objectHook(*o, "onEventHide");
}

void Event::restoreItem(RecordPtr record) {
    EventItem* it = item(record);
    if (!it)
        return;
    // The item's own hook runs first, while the object still carries the event's handlers and
    // settings.
    if (const Value hook = record->get(Key("onRestoreItem")); hook.function()) {
        Value args[] = {record};
        (*hook.function())(this, args);
    }
    if (LevelObject* o = it->obj()) {
        for (std::size_t i = 0; i < kHandlers.size(); ++i)
            restoreHandler(*o, kHandlers[i], it->saved.handlers[i].value_or(Value()));
    }
    // An item never shown changed none of its object's settings.
    if (LevelObject* o = it->shown ? it->obj() : nullptr) {
        restoreSetting(*o, "clickable", it->saved.clickable);
        restoreSetting(*o, "doHighlight", it->saved.doHighlight);
        restoreSetting(*o, "stationaryActive", it->saved.stationaryActive);
        restoreSetting(*o, "workAnimation", it->saved.workAnimation);
        restoreSetting(*o, "workDuration", it->saved.workDuration);
        restoreSetting(*o, "workPos", it->saved.workPos);
        // What the event hid stays out of reach of taps.
        if (it->hidden)
            o->clickable = false;
    }
    // Goes through the hook like the other steps, so a descriptor can replace how the bar is taken
    // away.
    call(hooks::removeDecals, record);
}

void Event::restoreItems() {
    for (EventItem& it : items_)
        call(hooks::restoreItem, it.record);
}

// The bars over the items' objects.

void Event::createProgressBar(EventItem& it, double initialProgress) {
    // An item has one bar at most: a second call leaves the present bar and its progress alone.
    LevelObject* o = it.obj();
    CruLevel* l = level();
    if (!o || !l || it.bar)
        return;
    // The blueprint's name comes from the item, else from the event, else it is this one. If no
    // such blueprint exists, a plain ProgressBar record takes its place.
    std::string blueprint = "progressbar_big";
    if (it.record->get(Key("bar")).isString())
        blueprint = it.record->get(Key("bar")).asString();
    else if (get("bar").isString())
        blueprint = get("bar").asString();
    const Record* blueprints = engine().env().global("blueprints").record();
    const Record* desc = blueprints ? blueprints->get(Key(blueprint)).record() : nullptr;
    Record barDesc = desc ? *desc : Record{{"class", "ProgressBar"}};
    auto made = std::dynamic_pointer_cast<ProgressBar>(l->gameLayer().newChild(barDesc));
    if (!made)
        return;
    Point at{o->x, o->y};
    // absBarPos replaces the object's position altogether. Otherwise the first barPos found on the
    // item, the object or the event is added to it, and the rest are ignored: an object at 300,
    // 200 with an offset of 0, -80 puts the bar at 300, 120.
    if (const Value abs = o->get("absBarPos"); abs.isRecord()) {
        at = Convert<Point>::from(abs);
    } else {
        for (const Value& offset : {it.record->get(Key("barPos")), o->get("barPos"), get("barPos")})
            if (offset.isRecord()) {
                at = at + Convert<Point>::from(offset);
                break;
            }
    }
    made->x = at.x;
    made->y = at.y;
    // Drawn just in front of its object.
    const Value barFloor = o->get("barFloor");
    // Taking off the bar's y makes its floor plus its y come to the object's key plus 1: a key of
    // 420 and a y of 120 give a floor of 301. A barFloor on the object is used as it stands.
    made->floor = barFloor.isNumber() ? barFloor.asNumber() : o->drawOrderKey() + 1 - made->y;
    // Invisible until showProgressBar fades it in.
    made->alpha = 0;
    made->setProgress(initialProgress);
    it.bar = Ref<ProgressBar>(made);
}

void Event::showProgressBar(EventItem& it) {
    if (ProgressBar* b = it.bar.get())
        animate(*b, {Step::fade(1, barFadeDuration)});
}

// A blink still running is left to go on, so repeated calls do not restart it; forceNew cancels it
// and begins again.
void Event::blinkBar(EventItem& it, Millis fadeTime, bool forceNew) {
    ProgressBar* b = it.bar.get();
    if (!b || (it.blink && it.blink->running() && !forceNew))
        return;
    if (it.blink)
        it.blink->cancel();
    Step blink;
    blink.blink = Pulse<double>{1, 0.3, fadeTime, fadeTime, std::nullopt};
    it.blink = animate(*b, {std::move(blink)});
}

void Event::stopBlinkBar(EventItem& it) {
    if (it.blink)
        it.blink->cancel();
    it.blink.reset();
    // A cancelled blink can leave the bar half faded, so its alpha is set back to full.
    if (ProgressBar* b = it.bar.get())
        b->alpha = 1;
}

void Event::removeDecals(RecordPtr record) {
    EventItem* it = item(record);
    if (!it || !it->bar)
        return;
    // The blink has to stop before the fade-out starts, since both change the bar's alpha.
    if (it->blink)
        it->blink->cancel();
    it->blink.reset();
    if (ProgressBar* b = it->bar.get())
        animate(*b, {Step::fade(0, barFadeDuration), Step::remove()});
    // The item lets go of the bar at once, while the old one is still fading and then removes
    // itself, so createProgressBar could already give the item a new one.
    it->bar.reset();
}

} // namespace crumb
