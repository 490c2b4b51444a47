/*
 * Runs a series of pointer gestures one at a time while a character works at an object. A tap on
 * the object queues the work, and once it starts the current gesture shows; mouse events and
 * onTick then move the dot along a line or scale the fill. The fill's scaleX is the measure of a
 * tap, hold or rub, and progress is derived from it. nextGesture scores a finished gesture, moves
 * currentGesture on and suspends the event until onTick has run the timer down. init builds the
 * sprites and onStart links the object before a gesture can be offered.
 */
#include "game/events/GestureEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Path.h"
#include "framework/ScriptError.h"
#include "framework/Segment.h"
#include "game/events/EventHooks.h"
#include "game/level/CruLevel.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

constexpr const char* kDotImage = "EVENT_GESTURES_DOT:events";
constexpr const char* kClickDotImage = "EVENT_GESTURES_DOT_CLICK:events";
constexpr const char* kFillImage = "EVENT_GESTURES_OUTLINE_FILL:events";
constexpr const char* kInvitation = "icon_gesture:icons";
constexpr double kDotSize = 56;
constexpr double kFillSize = 110;
constexpr int kDotPressed = 2;
/// A stroke that strays further than this from its path starts again.
constexpr double kMostStray = 70;
/// A line that begins this close to where the last one ended can be drawn on in the same stroke.
constexpr double kJoinDistance = 35;
// Added to the fill's scale by each tap. From a startScale of 0.3 towards an endScale of 1, five
// taps reach 1.05, enough if no more than 0.05 drains in between.
constexpr double kTapGrowth = 0.15;
constexpr Millis kFlash = 200;

/// How much of the full growth a rub along the axis earns: all of it straight along, a third or less across.
double rubShare(GestureType type, double dx, double dy) {
    // The zero tests avoid a division by zero and make a pointer at rest earn nothing. For
    // MoveHor, dx 10 with dy 5 gives 1 / (2 * 0.5 + 1) = 0.5.
    switch (type) {
    case GestureType::MoveHor:
        return dx == 0 ? 0 : 1 / (2 * std::abs(dy / dx) + 1);
    case GestureType::MoveVer:
        return dy == 0 ? 0 : 1 / (2 * std::abs(dx / dy) + 1);
    case GestureType::MoveBackslash:
        // The full share needs dx equal to dy: 10 and 10 give 1, while 0 and 10 give 1 / 3.
        // MoveSlash wants opposite signs instead.
        return dy == 0 ? 0 : 1 / (2 * std::abs(1 - dx / dy) + 1);
    case GestureType::MoveSlash:
        return dy == 0 ? 0 : 1 / (2 * std::abs(1 + dx / dy) + 1);
    default:
        return 0;
    }
}

// Both axes stay equal, so the code below can read scaleX alone as how full the fill is.
void setScale(Node& n, double scale) {
    n.scaleX = n.scaleY = scale;
}

/// The work's actor as a character whose idle play can be put aside, or nullptr.
CruCharacter* idler(Object* actor) {
    return dynamic_cast<CruCharacter*>(actor);
}

} // namespace

// The gesture object.

void DoGestureObject::bind(Classes& classes) {
    classes.derive<DoGestureObject>("DoGestureObject", "Object")
        .field("event", &DoGestureObject::event)
        .field("isPresent", &DoGestureObject::isPresent)
        .field("working", &DoGestureObject::working)
        .field("selected", &DoGestureObject::selected);
}

// A tap counts only while a gesture is offered and nobody has been sent yet. The flags change at
// once, before the hero has begun, so a second tap can't queue the work twice; update undoes them
// if the work is dropped.
bool DoGestureObject::onClick() {
    GestureEvent* e = event.get();
    CruLevel* l = level();
    Character* hero = l ? l->hero() : nullptr;
    if (!e || e->suspended || e->completed || selected || !hero)
        return false;
    isPresent = selected = true;
    clickable = false;
    auto self = shared_from_this();
    hero->addTasks(
        Record::list({Record::make({{"class", "SetTask"}, {"values", Record::make({{"positionLock", self}})}}),
                      Record::make({{"class", "WorkTask"}, {"target", self}})}));
    // Not reported as handled: the room goes on as after a tap on nothing.
    return false;
}

bool DoGestureObject::onWorkStart(Task& work) {
    LevelObject::onWorkStart(work);
    if (CruCharacter* hero = idler(work.actor())) {
        // leave puts this value back. It may have been false already, so true can't simply be
        // assumed there.
        heroIdles_ = hero->playIdleAnimations;
        hero->playIdleAnimations = false;
    }
    selected = false;
    work.timer.duration = -1; // until the heroine leaves
    working = true;
    if (GestureEvent* e = event.get())
        e->showGesture(true);
    removeOverhead();
    return true;
}

// The hero leaves when another task waits for her, when the event is gone or completed, or when
// the next gesture is more than 1 ms away. With a timeBeforeStart of 500 she leaves between
// gestures; with 0 she stays and the next one shows without a new tap.
bool DoGestureObject::onWorkUpdate(Task& work, Millis dt) {
    LevelObject::onWorkUpdate(work, dt);
    GestureEvent* e = event.get();
    CruLevel* l = level();
    const bool sentElsewhere = l && work.actor() && l->tasks().hasTaskFor(*work.actor());
    if (e && !sentElsewhere && !e->completed && e->timer <= 1)
        return false;
    leave(work);
    return true;
}

void DoGestureObject::onWorkCancel(Task& work) {
    leave(work);
}

// Shared by finished and cancelled work, and harmless to repeat: heroIdles_ is emptied after the
// restore, and a cleared working stops the rest. The idle setting comes first because it must be
// restored even when the event is gone.
void DoGestureObject::leave(Task& work) {
    if (CruCharacter* hero = idler(work.actor()); hero && heroIdles_)
        hero->playIdleAnimations = *heroIdles_;
    heroIdles_.reset();
    if (!working)
        return;
    working = false;
    isPresent = false;
    GestureEvent* e = event.get();
    if (!e)
        return;
    e->showGesture(false);
    if (!e->completed) {
        clickable = true;
        e->createOverhead(); // it shows only while a gesture is offered
    }
}

void DoGestureObject::update(Millis dt) {
    LevelObject::update(dt);
    // The heroine was sent but her work went before it began (dropped on the way): the object waits for a tap.
    GestureEvent* e = event.get();
    if (!selected || working || pendingWork > 0 || !e)
        return;
    selected = isPresent = false;
    if (!e->completed) {
        clickable = true;
        e->createOverhead();
    }
}

// The event.

GestureEvent::GestureEvent() {
    scoreOneDone = 10;
    scoreAllDone = 100;
}

void GestureEvent::bind(Classes& classes) {
    classes.derive<GestureEvent>("GestureEvent", "Event")
        .field("gestures", &GestureEvent::gestures)
        .field("doGestureObject", &GestureEvent::doGestureObject)
        .field("afterGesturesObject", &GestureEvent::afterGesturesObject)
        .field("gestureLocation", &GestureEvent::gestureLocation)
        .field("startScale", &GestureEvent::startScale)
        .field("noScore", &GestureEvent::noScore)
        .field("playObjectsDefaultAnimations", &GestureEvent::playObjectsDefaultAnimations)
        .field("visibleOnStart", &GestureEvent::visibleOnStart)
        .field("overheadPosition", &GestureEvent::overheadPosition)
        .field("hintTip", &GestureEvent::hintTip)
        .field("wonAnimationDone", &GestureEvent::wonAnimationDone)
        .field("moving", &GestureEvent::moving)
        .field("mouseX", &GestureEvent::mouseX)
        .field("mouseY", &GestureEvent::mouseY)
        .field("mousePrevX", &GestureEvent::mousePrevX)
        .field("mousePrevY", &GestureEvent::mousePrevY)
        .field("gestureObjects", &GestureEvent::gestureObjects)
        .field("currentGesture", &GestureEvent::currentGesture)
        .field("timer", &GestureEvent::timer)
        .field("suspended", &GestureEvent::suspended)
        .field("fillSprite", &GestureEvent::fillSprite)
        .field("dot", &GestureEvent::dot)
        .method("activateGesture", &GestureEvent::activateGesture)
        .method("showGesture", &GestureEvent::showGesture)
        .method("initGesture", &GestureEvent::initGesture)
        .method("resetDot", &GestureEvent::resetDot)
        .method("createOverhead", &GestureEvent::createOverhead)
        .method("nextGesture", &GestureEvent::nextGesture);
}

// Order matters: the gestures must exist before resetDot, which attaches the dot to the current
// one and writes the number of gestures left on the label.
void GestureEvent::init(const Record& desc) {
    Event::init(desc);
    check(gestures && gestures->length() > 0, "a gesture event needs its gestures");
    check(!doGestureObject.empty(), "a gesture event needs its doGestureObject");
    auto fill = std::dynamic_pointer_cast<Sprite>(newChild(Record{{"class", "Sprite"},
                                                                  {"name", "gestureFill"},
                                                                  {"image", kFillImage},
                                                                  {"width", kFillSize},
                                                                  {"height", kFillSize},
                                                                  {"anchor", "center"},
                                                                  {"visible", false}}));
    fillSprite = fill;
    for (std::size_t i = 1, n = gestures->length(); i <= n; ++i) {
        const Record* entry = gestures->at(i).record();
        check(entry != nullptr, "each gesture of a gesture event is a record");
        gestureObjects.emplace_back(std::static_pointer_cast<GestureSprite>(buildGesture(*entry).shared_from_this()));
    }
    // Built without a parent, because the dot moves from gesture to gesture; the local pointer
    // holds it until resetDot adds it to the first one.
    auto made = std::dynamic_pointer_cast<Sprite>(engine().build(Record{{"class", "Sprite"},
                                                                        {"name", "gestureDot"},
                                                                        {"image", kDotImage},
                                                                        {"width", kDotSize},
                                                                        {"height", kDotSize},
                                                                        {"anchor", "center"},
                                                                        {"visible", false}}));
    dot = made;
    auto label = std::dynamic_pointer_cast<Label>(made->newChild(Record{{"class", "Label"},
                                                                        {"font", "EVENT_GESTURES_NUMBERS:events"},
                                                                        {"color", "white"},
                                                                        {"anchor", "center"},
                                                                        {"x", kDotSize / 2},
                                                                        {"y", kDotSize / 2 - 2}}));
    dotLabel_ = label;
    resetDot();
}

GestureSprite& GestureEvent::buildGesture(const Record& entry) {
    const Record* templates = get("gestureDescs").record();
    check(templates != nullptr, "a gesture event needs its gestureDescs");
    const Value number = entry.get(Key("desc"));
    const Record* shape = number.isNumber() ? templates->get(Key(number.asNumber())).record() : nullptr;
    check(shape != nullptr, "a gesture names no template of the gestureDescs");
    // The entry's own settings are laid over a copy, so the template stays unchanged for other
    // gestures that name it.
    Record desc = *shape;
    const Point at = entry.get(Key("gestureLocation")).isRecord()
                         ? Convert<Point>::from(entry.get(Key("gestureLocation")))
                         : gestureLocation;
    desc.set(Key("x"), at.x);
    desc.set(Key("y"), at.y);
    desc.set(Key("visible"), false);
    for (const char* key : {"animation", "objectId", "drainSpeed", "growSpeed", "trigger", "timeBeforeStart"})
        if (const Value v = entry.get(Key(key)); !v.isNil())
            desc.set(Key(key), v);
    // Set even when the entry says nothing, so an invertProgress in the template has no effect.
    desc.set(Key("invertProgress"), entry.get(Key("invert")).truthy());
    auto g = std::dynamic_pointer_cast<GestureSprite>(newChild(desc));
    check(g != nullptr, "a gesture template builds a GestureSprite");
    // A line is complete when the dot gets to its last segment, so two points would leave nothing
    // to trace.
    if (g->isLine()) {
        check(g->path.size() >= 3, "a line gesture's path has three points or more");
    } else {
        // onTick divides by drainSpeed without testing it and relies on this check. A Click needs
        // no growSpeed, because its taps add kTapGrowth.
        check(g->drainSpeed.has_value() && *g->drainSpeed > 0, "a gesture that fills needs its drainSpeed");
        check(g->gestureType == GestureType::Click || (g->growSpeed.has_value() && *g->growSpeed > 0),
              "a held or rubbed gesture needs its growSpeed");
    }
    if (g->gestureType == GestureType::Click || g->gestureType == GestureType::Down)
        g->label = std::dynamic_pointer_cast<Label>(g->newChild(
            Record{{"class", "Label"},
                   {"textId", g->gestureType == GestureType::Click ? "TEXT_GESTURE_CLICK" : "TEXT_GESTURE_DOWN"},
                   {"x", g->width / 2},
                   {"y", 25},
                   {"scale", 1.1},
                   {"font", "EVENT_GESTURES_ACTION:events"},
                   {"anchor", "center"},
                   {"roundPos", false}}));
    return *g;
}

void GestureEvent::onInitialized() {
    Event::onInitialized();
    EventBarState& b = bar();
    b.startValue = 0;
    b.targetValue = static_cast<double>(gestureCount());
    b.progress = 0;
    b.value.reset();
    b.description = get("eventBarText").isString() ? get("eventBarText").asString() : "TEXT_EVENT_GESTURE";
    if (get("eventBarImage").isString())
        b.icon = get("eventBarImage").asString();
}

void GestureEvent::onShiftStart() {
    // No start of its own: a "startEvent" trigger starts it.
    CruLevel* l = level();
    Node* after = l && !afterGesturesObject.empty() ? l->getSpriteExt(afterGesturesObject) : nullptr;
    if (!after)
        return;
    // The object for afterwards is hidden and takes no occupants until eventWon shows it and sets
    // its limit to 1.
    afterObject_ = Ref<Node>(std::static_pointer_cast<Node>(after->shared_from_this()));
    if (after->get("setMaxOccupants").isFunction()) {
        Value args[] = {0.0};
        after->callOperation("setMaxOccupants", args);
    }
    after->visible = false;
}

// Links the event and its object both ways. No gesture is offered yet: suspended stays true, so
// onClick refuses taps until onTick has run the timer down and called activateGesture.
void GestureEvent::onStart() {
    check(!started, "the gesture event has started already");
    CruLevel* l = level();
    auto* o = l ? dynamic_cast<DoGestureObject*>(l->getSpriteExt(doGestureObject)) : nullptr;
    check(o != nullptr,
          "the gesture event's doGestureObject '" + doGestureObject + "' is no DoGestureObject of the level");
    gestureObject_ = Ref<DoGestureObject>(std::static_pointer_cast<DoGestureObject>(o->shared_from_this()));
    o->event = Ref<GestureEvent>(std::static_pointer_cast<GestureEvent>(shared_from_this()));
    if (visibleOnStart)
        o->visible = true;
    initGesture();
    o->clickable = true;
    fill().visible = false;
    started = true;
    bar().active = true;
}

void GestureEvent::onShiftFinish() {
    Event::onShiftFinish();
    completed = true;
    moving = false;
    getCurrentGesture().visible = false;
    dotSprite().visible = false;
    fill().visible = false;
}

void GestureEvent::eventWon() {
    fill().visible = false;
    bar().active = false;
    completed = true;
    won = true;
    // The gesture object is hidden only when there is a replacement; without one it stays in view
    // but can't be clicked.
    if (Node* after = afterObject_.get()) {
        if (after->get("setMaxOccupants").isFunction()) {
            Value args[] = {1.0};
            after->callOperation("setMaxOccupants", args);
        }
        after->visible = true;
        if (DoGestureObject* o = gestureObject())
            o->visible = false;
    }
    if (DoGestureObject* o = gestureObject()) {
        o->clickable = false;
        o->removeOverhead();
    }
}

TaskTree* GestureEvent::eventFinished() {
    return startStory("eventWon");
}

GestureSprite& GestureEvent::getCurrentGesture() const {
    // The clamp needs at least one gesture, which init has checked. It also brings a stray
    // currentGesture back into range: 5 of 3 yields the third.
    const auto at = static_cast<std::size_t>(std::clamp<int>(currentGesture, 1, static_cast<int>(gestureCount())));
    GestureSprite* g = gestureObjects.at(at - 1).get();
    check(g != nullptr, "a gesture of the event is gone");
    return *g;
}

// Offering and showing.

void GestureEvent::activateGesture() {
    // Cleared first, because createOverhead does nothing while suspended is true.
    suspended = false;
    if (DoGestureObject* o = gestureObject(); o && o->isPresent)
        showGesture(true);
    else
        createOverhead();
}

void GestureEvent::createOverhead() {
    DoGestureObject* o = gestureObject();
    if (suspended || !o)
        return;
    o->createOverhead(kInvitation);
    if (!overheadPosition)
        return;
    o->set("overheadPosition", Convert<Point>::to(*overheadPosition));
    if (Node* icon = o->child("OVERHEAD")) {
        icon->x = overheadPosition->x;
        icon->y = overheadPosition->y;
    }
}

void GestureEvent::showGesture(bool shown) {
    if (completed)
        return;
    GestureSprite& g = getCurrentGesture();
    g.visible = dotSprite().visible = fill().visible = shown;
    if (!shown)
        return;
    // initGesture comes first: it finds g.object, used below, and hides the fill again for a line.
    // resetDot then lifts the fill from startScale - 0.1 to startScale.
    initGesture();
    resetDot();
    // moving is still true here when a stroke runs on from the line before, so no new press will
    // come to start the animation.
    if (SpriteExt* o = g.object.get(); o && moving && !g.animation.empty())
        o->playAnimation(g.animation, 0);
    CruLevel* l = level();
    DoGestureObject* at = gestureObject();
    if (!l || !at)
        return;
    HintRequest hint;
    hint.hintId = "first_gesture";
    hint.at = at->toWorld({at->width / 2, 0});
    hint.subject = Ref<Node>(std::static_pointer_cast<Node>(g.shared_from_this()));
    hint.closeOnClickAnywhere = true;
    l->hintManager().openHint(std::move(hint));
}

void GestureEvent::initGesture() {
    GestureSprite& g = getCurrentGesture();
    CruLevel* l = level();
    auto* o = l ? dynamic_cast<SpriteExt*>(l->getSpriteExt(g.objectId)) : nullptr;
    // Looked up anew for each gesture; when no such object is found the Ref is empty and the
    // gesture works without one.
    g.object = o ? Ref<SpriteExt>(std::static_pointer_cast<SpriteExt>(o->shared_from_this())) : Ref<SpriteExt>();
    if (o && moving)
        o->set("playIdleAnimations", false);
    setScale(fill(), startScale - 0.1);
    fill().visible = !g.isLine();
    if (!moving)
        dotSprite().frame = 0;
}

void GestureEvent::resetDot() {
    mouseX = mouseY = mousePrevX = mousePrevY = 0;
    Sprite& d = dotSprite();
    d.setImage(kDotImage);
    GestureSprite& g = getCurrentGesture();
    g.progress = 0;
    setScale(fill(), startScale);
    if (g.isLine()) {
        d.x = g.path.front().x;
        d.y = g.path.front().y;
        pathIdx = 0;
    } else {
        d.x = g.offset.x;
        d.y = g.offset.y;
        if (g.gestureType == GestureType::Click)
            d.setImage(kClickDotImage);
    }
    // The dot must hang on the gesture before its screen position is read. The fill belongs to the
    // event, so the position goes by way of the screen into the event's coordinates.
    if (d.parent() != &g)
        g.addChild(std::static_pointer_cast<Node>(d.shared_from_this()));
    const Point onScreen = d.screenPosition();
    Point inEvent = toLocal(onScreen).value_or(onScreen);
    fill().x = inEvent.x;
    fill().y = inEvent.y;
    if (Label* label = dotLabel_.get())
        label->setText(std::to_string(static_cast<int>(gestureCount()) - currentGesture + 1));
}

// The pointer.

bool GestureEvent::onDot(Point screen) const {
    const Sprite& d = dotSprite();
    const auto local = d.toLocal(screen);
    return local && local->x >= 0 && local->y >= 0 && local->x <= d.width && local->y <= d.height;
}

bool GestureEvent::onMouseDown(Point at) {
    if (!dot || !dotSprite().visible || completed || suspended)
        return false;
    // Both pairs get the same point, so the first movement after a press is measured from here and
    // not from an old position.
    mouseX = mousePrevX = at.x;
    mouseY = mousePrevY = at.y;
    moving = onDot(at);
    if (!moving)
        return false;
    dotSprite().frame = kDotPressed;
    GestureSprite& g = getCurrentGesture();
    if (SpriteExt* o = g.object.get()) {
        o->set("playIdleAnimations", false);
        if (g.progress == 0 && !g.animation.empty())
            o->playAnimation(g.animation, 0);
    }
    // Every tap on the dot counts, whether or not the gesture drives an object.
    if (g.gestureType == GestureType::Click) {
        setScale(fill(), fill().scaleX + kTapGrowth);
        if (fill().scaleX >= g.endScale)
            nextGesture();
    }
    return true;
}

bool GestureEvent::onMouseUp(Point at) {
    // suspended is not tested here, unlike in onMouseDown: a release between two joined lines must
    // still clear moving, or the next line would go on without a press.
    if (completed || !dot)
        return false;
    mouseX = mousePrevX = at.x;
    mouseY = mousePrevY = at.y;
    const bool was = moving;
    moving = false;
    dotSprite().frame = 0;
    // A tapped or held fill is kept on release and drains in onTick, so the player can press again
    // before it is empty.
    const GestureType type = getCurrentGesture().gestureType;
    // A line or a rub is done in one press.
    if (type != GestureType::Click && type != GestureType::Down)
        resetDot();
    return was;
}

bool GestureEvent::onMouseMoved(Point at, bool) {
    if (!dot || !dotSprite().visible || completed || suspended)
        return false;
    // For gestures that aren't lines this only records the movement. grow uses it on the next
    // tick, and onTick then evens out both positions, so a pointer at rest adds nothing.
    mousePrevX = mouseX;
    mousePrevY = mouseY;
    mouseX = at.x;
    mouseY = at.y;
    GestureSprite& g = getCurrentGesture();
    if (!started || !moving || !g.isLine())
        return false;
    const GestureSprite::PathPos pos = g.getPathPos(at, pathIdx);
    dotSprite().x = pos.at.x;
    dotSprite().y = pos.at.y;
    pathIdx = pos.segment;
    g.progress = pos.fraction;
    // Straying is tested before completion, so a jump far off the path can't finish the line.
    // Reaching the last segment is enough: with 4 points that is pathIdx 2, and the dot need not
    // get to the end.
    if (pos.distance > kMostStray)
        strokeFailed();
    else if (pathIdx + 2 == g.path.size())
        nextGesture();
    return true;
}

// Ends the press too, so the player has to take hold of the dot again at the start. The dot's
// animations are cancelled before the flash, so an earlier flash can't mix its tints with this
// one.
void GestureEvent::strokeFailed() {
    moving = false;
    Sprite& d = dotSprite();
    d.frame = 0;
    resetDot();
    d.cancelAnimations();
    animate(d, {Step::tint(Color::rgb(0xe8423a), kFlash), Step::tint(Color::white(), kFlash)});
}

// Every frame.

void GestureEvent::onTick(Millis dt) {
    if (!started)
        return;
    // Stands before the completed test below, because a won event is already completed. The
    // conditions are asked again each tick until they pass, and wonAnimationDone then keeps the
    // story from starting twice.
    if (won && !wonAnimationDone) {
        const bool may = !get("checkWinConditions").isFunction() || callOperation("checkWinConditions").truthy();
        if (may) {
            eventFinished();
            wonAnimationDone = true;
        }
    }
    // A negative timer means the gesture has been offered. A timer of 0 still waits: with a dt of
    // 16 it falls to -16 and the gesture is offered in that tick.
    if (timer >= 0) {
        timer -= static_cast<double>(dt);
        if (timer <= 0)
            activateGesture();
        return;
    }
    DoGestureObject* o = gestureObject();
    if (!o || !o->working || completed)
        return;
    GestureSprite& g = getCurrentGesture();
    bool grew = false;
    if (moving && !g.isLine()) {
        grew = grow(g, dt);
        if (fill().scaleX >= g.endScale) {
            // Leave at once: g is now the finished gesture, while fill() already belongs to the
            // next one.
            nextGesture();
            return;
        }
    }
    // A tick without growth drains the fill, but not below startScale. With dt 16 and a drainSpeed
    // of 4 the scale loses 0.04.
    if (!grew && !g.isLine() && fill().scaleX > startScale)
        setScale(fill(), std::max(startScale, fill().scaleX - 0.01 * static_cast<double>(dt) / *g.drainSpeed));
    const double before = g.progress;
    if (!g.isLine()) {
        // The share of the way from startScale to endScale: with 0.3 and 1, a scale of 0.65 gives
        // 0.5. The ends snap, so a scale of 0.97 gives about 0.957 and counts as 1.
        const double p = (fill().scaleX - startScale) / (g.endScale - startScale);
        g.progress = p < 0.01 ? 0 : p > 0.95 ? 1 : p;
        CruLevel* l = level();
        if (playObjectsDefaultAnimations && g.gestureType == GestureType::Down && before > 0 && g.progress == 0 &&
            g.object && !(l && l->tasks().storyRunning()))
            g.object->playDefaultAnimation();
    }
    // The object's frame stays put in a tick where progress falls. A line's progress changes in
    // onMouseMoved, so here it equals before and the frame is refreshed.
    if (g.progress >= before)
        showObjectProgress(g);
    mousePrevX = mouseX;
    mousePrevY = mouseY;
}

bool GestureEvent::grow(GestureSprite& g, Millis dt) {
    const double dx = mouseX - mousePrevX, dy = mouseY - mousePrevY;
    // With dt 16 and a growSpeed of 4 this is 0.04 of scale; a hold earns all of it, a rub only
    // its share.
    const double full = 0.01 * static_cast<double>(dt) / g.growSpeed.value_or(1);
    if (g.gestureType == GestureType::Down) {
        if (onDot({mouseX, mouseY})) {
            setScale(fill(), fill().scaleX + full);
            return true;
        }
        // Slipping off the dot ends the hold, and coming back isn't enough: a new press is needed.
        moving = false;
        dotSprite().frame = 0;
        return false;
    }
    if (!g.isMove())
        return false;
    const double share = rubShare(g.gestureType, dx, dy);
    if (share <= 0)
        return false;
    setScale(fill(), fill().scaleX + full * share);
    Sprite& d = dotSprite();
    // The dot follows the movement but is held to the axis between the two path points, whose
    // number GestureSprite::init has checked.
    const NearestPoint onAxis = findNearestPoint({d.x + dx, d.y + dy}, g.path[0], g.path[1]);
    d.x = onAxis.at.x;
    d.y = onAxis.at.y;
    return true;
}

void GestureEvent::showObjectProgress(GestureSprite& g) {
    auto* o = dynamic_cast<SpriteExt*>(g.object.get());
    if (!o || o->frameCount() <= 0)
        return;
    const double p = g.invertProgress ? 1 - g.progress : g.progress;
    if (g.isLine() || g.gestureType == GestureType::Down) {
        // Taking off 0.01 keeps full progress on the last frame: with 10 frames it gives 9.99 and
        // so frame 9, where 10 would be past the end.
        o->showFrame(static_cast<int>((o->frameCount() - 0.01) * p));
        return;
    }
    // Tapped and rubbed: it flickers between its last and first frames through twenty bands of progress.
    const auto band = static_cast<long>(std::floor(p * 20));
    o->showFrame(band % 2 == 0 ? o->frameCount() - 1 : 0);
}

// A gesture done.

void GestureEvent::scorePoints(const GestureSprite& g, double points, const std::string& textId) {
    if (!noScore && points > 0)
        scoreAt({g.x + g.width, g.y}, points, textId);
}

void GestureEvent::nextGesture() {
    if (completed)
        return;
    GestureSprite& g = getCurrentGesture();
    scorePoints(g, scoreOneDone, "EVENT_SCORE_ONE_DONE");
    bar().incValue(1);
    bar().progress = std::min(1.0, bar().shownValue() / std::max(1.0, bar().targetValue));
    g.visible = false;
    CruLevel* l = level();
    // Fired before currentGesture moves on, so whatever the trigger runs still finds the finished
    // gesture as the current one.
    if (!g.trigger.empty() && l)
        l->fireTrigger(g.trigger, nullptr);
    if (currentGesture < static_cast<int>(gestureCount())) {
        // The dot's place and moving are read before resetDot and the new value replace them. The
        // press carries over when the next gesture is a line starting within 35 of where the dot
        // stood; otherwise a new press is needed.
        const Point was = dotSprite().screenPosition();
        const bool wasMoving = moving;
        ++currentGesture;
        GestureSprite& next = getCurrentGesture();
        timer = static_cast<double>(next.timeBeforeStart);
        resetDot();
        moving = wasMoving && next.isLine() && distance(dotSprite().screenPosition(), was) <= kJoinDistance;
        // initGesture reads moving, so it follows the line above. It may also show the fill, so
        // showGesture(false) comes after it.
        initGesture();
        showGesture(false);
        suspended = true;
        if (l && l->get("eventThanks").isFunction()) {
            Value args[] = {shared_from_this()};
            l->callOperation("eventThanks", args);
        }
        startStory("eventThanks");
        return;
    }
    scorePoints(g, scoreAllDone, "EVENT_SCORE_ALL_DONE");
    fill().visible = false;
    bar().active = false;
    moving = false;
    call(hooks::eventWon);
    // Set here as well, so the series is closed to the pointer and to further gestures whatever
    // the hook did.
    completed = true;
}

// The module.

void registerGestureModule(Engine& engine) {
    engine.env().registerModule("script/events/GestureEvent", [](Environment& env) {
        Classes& classes = env.classes();
        // Loading the module again keeps classes already bound, but reads the templates anew and
        // stores them on the class, where buildGesture finds them through get.
        if (!classes.getClass("GestureEvent")) {
            GestureSprite::bind(classes);
            GestureEvent::bind(classes);
            DoGestureObject::bind(classes);
        }
        const Value templates = env.dofile("script/events/GestureTemplates", true);
        check(templates.isRecord(), "the gesture templates are a list");
        classes.getClass("GestureEvent")->set("gestureDescs", templates);
        return Value();
    });
}

} // namespace crumb
