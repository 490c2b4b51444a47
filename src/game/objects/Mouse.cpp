/*
 * Each update counts showDelay down while the shift is open, and when it runs out a pop-up is
 * queued as a chain of level tasks ending in hideMouse, which lets the countdown resume. Two flags
 * steer this: showing holds the countdown during a pop-up, and clickable, cleared by a hit, keeps
 * it from starting again. A hit replaces the queued chain with its own, which ends through the
 * same queuePopDown.
 */
#include "game/objects/Mouse.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {
constexpr double kPopFrameTime = 100;
constexpr double kHitFrameTime = 1000;
} // namespace

void Mouse::bind(Classes& classes) {
    classes.derive<Mouse>("Mouse", "Object")
        .field("moveType", &Mouse::moveType)
        .field("showTime", &Mouse::showTime)
        .field("minShowDelay", &Mouse::minShowDelay)
        .field("maxShowDelay", &Mouse::maxShowDelay)
        .field("scoreWhenFound", &Mouse::scoreWhenFound)
        .field("targetPos", &Mouse::targetPos)
        .field("showDelay", &Mouse::showDelay)
        .field("showing", &Mouse::showing)
        .method("doShow", &Mouse::doShow)
        .method("hideMouse", &Mouse::hideMouse)
        .method("pickNewShowDelay", &Mouse::pickNewShowDelay);
}

void Mouse::init(const Record& desc) {
    defaultSection = "gamescene";
    LevelObject::init(desc);
    if (baseAnimation().empty())
        setBaseAnimation("MOUSE");
    // Taps land in its box, not only on the opaque part of its picture: it is small and quick.
    hitMaskThreshold.reset();
    showing = false;
    visible = false;
    // Set after the base init, so an initialClickable in the descriptor has no effect on a mouse.
    clickable = true;
    pickNewShowDelay();
    if (targetPos) {
        x = targetPos->x;
        y = targetPos->y;
    }
}

// A result of zero or less means no pop-up, since onTick does not count from there.
void Mouse::pickNewShowDelay() {
    showDelay = static_cast<Millis>(engine().random().between(minShowDelay, maxShowDelay));
}

void Mouse::hideMouse() {
    visible = false;
    showing = false;
}

void Mouse::queue(Record task) {
    CruLevel* l = level();
    if (!l)
        return;
    task.set(Key("actor"), shared_from_this());
    l->tasks().addTask(task);
}

void Mouse::doShow() {
    pickNewShowDelay();
    // The new wait runs only once this pop-up is over, also in the frames before its first task starts.
    showing = true;
    // visible waits for this task while showing is already set, so a tap before it runs is taken
    // by onClick without a hit.
    queue(Record{{"class", "SetTask"}, {"values", Record::make({{"visible", true}, {"showing", true}})}});
    queue(Record{{"class", "PlaySoundTask"}, {"sound", "MOUSE_SQUEAK:sound"}});
    queue(Record{{"class", "PlayAnimationTask"},
                 {"animation", moveType},
                 {"frameTime", kPopFrameTime},
                 {"whenFinished", "stay"},
                 {"wait", true}});
    queue(Record{{"class", "Task"}, {"duration", showTime}});
    queuePopDown();
}

void Mouse::queuePopDown() {
    queue(Record{{"class", "PlayAnimationTask"},
                 {"animation", moveType},
                 {"frameTime", kPopFrameTime},
                 {"whenFinished", "stay"},
                 {"reversed", true},
                 {"wait", true}});
    queue(Record{{"class", "CallTask"}, {"call", "hideMouse"}});
}

bool Mouse::onClick() {
    CruLevel* l = level();
    if (!visible || !clickable || !l)
        return true;
    // The mouse stays visible through the hit animation; clearing this first keeps a second tap
    // from scoring again.
    clickable = false;
    l->finds().foundMouse();
    // The cancelled chain held the pop-down and the hideMouse call, so both are queued anew after
    // the hit animation.
    l->tasks().cancelAllTasksFor(*this);
    queue(Record{{"class", "PlayAnimationTask"},
                 {"animation", moveType + "_HIT"},
                 {"frameTime", kHitFrameTime},
                 {"whenFinished", "stay"},
                 {"wait", true}});
    queuePopDown();
    playSample("SOUND_MOUSE_HIT:sound");

    const auto at = l->floaterLayer().toLocal(toWorld({width / 2, 0}));
    const Point where = at.value_or(Point{x, y});
    l->handleScore(scoreWhenFound, where.x, where.y, false, 0);
    l->effects().createFloater(l->floaterLayer(), engine().texts().format("MOUSE_FOUND", {scoreWhenFound}).value_or(""),
                               where.x, where.y);
    return true;
}

bool Mouse::shiftOpen() const {
    const CruLevel* l = level();
    return l && l->shift().phase() == ShiftClock::Phase::Running && !l->inStoryMode();
}

void Mouse::update(Millis dt) {
    LevelObject::update(dt);
    onTick(dt);
}

// Time outside the running shift or in story mode does not count. With 10 ms left and a dt of 16
// the delay reaches -6, and doShow replaces it with a fresh wait, so the overshoot is not carried
// over.
void Mouse::onTick(Millis dt) {
    if (!clickable || showing || showDelay <= 0 || !shiftOpen())
        return;
    showDelay -= dt;
    if (showDelay <= 0)
        doShow();
}

} // namespace crumb
