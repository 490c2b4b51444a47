/*
 * Moves a figure along a path and mirrors its state onto the puppet, if there is one. walkTo sets
 * up the walk, update advances it and copies its position and heading, and arrive ends it;
 * finishWalk goes through the same end at once. Direction, emotion and sitting are stored here as
 * well, so they can be read without a puppet.
 */
#include "game/objects/Character.h"

#include <array>

#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

void Character::bind(Classes& classes) {
    classes.host<Character>("Character", "Object")
        .field("workActive", &Character::workActive)
        .field("blockWork", &Character::blockWork)
        .field("waitPosition", &Character::waitPosition)
        .field("stationaryActive", &Character::stationaryActive)
        .field("walkSpeed", &Character::walkSpeed)
        .field("walkFrameDistanceHor", &Character::walkFrameDistanceHor)
        .getter("isWorkActive", [](const Character& c) { return c.isWorkActive(); });
    // These two are accessors rather than plain fields so that a write by name goes through the
    // setter and reaches the puppet. A direction that is not a string becomes "down".
    auto& info = *classes.getClass("Character");
    info.setAccessors(
        "direction", [](const Object& o) { return Value(dynamic_cast<const Character&>(o).direction_); },
        [](Object& o, const Value& v) {
            dynamic_cast<Character&>(o).setDirection(v.isString() ? v.asString() : "down");
        });
    info.setAccessors(
        "emotion", [](const Object& o) { return Value(dynamic_cast<const Character&>(o).emotion_); },
        [](Object& o, const Value& v) { dynamic_cast<Character&>(o).setEmotion(v.asString()); });
}

void Character::setDirection(const std::string& direction) {
    direction_ = direction;
    if (Puppet* p = puppet())
        p->direction = direction;
}

void Character::setEmotion(const std::string& emotion) {
    emotion_ = emotion;
    if (Puppet* p = puppet())
        p->emotion = emotion;
}

void Character::setSitting(bool seated) {
    sitting_ = seated;
    if (Puppet* p = puppet())
        p->setSitting(seated);
}

void Character::walkTo(Point target) {
    // Walking stands a seated character up first.
    if (sitting_)
        if (auto* station = dynamic_cast<LevelObject*>(get("station").object().get()))
            station->callOperation("standUp", std::array<Value, 1>{shared_from_this()});
    setSitting(false);
    CruLevel* l = level();
    // Read after standUp, so the walk starts from wherever the station may have put the character.
    const Point from{x, y};
    // Without a level there is no furniture to go round, and the path is a straight line of two
    // points.
    Path path = l ? l->walk(from, target) : Path{PathPoint{from.x, from.y, {}}, PathPoint{target.x, target.y, {}}};
    // Replaces a walk still under way: a new target in mid-walk is approached from the present
    // position.
    walk_.emplace(std::move(path), Gait{walkSpeed, 1, walkFrameDistanceHor, walkFrameDistanceHor});
    if (Puppet* p = puppet()) {
        p->walking = true;
        p->walkSpeed = walkSpeed;
    }
}

void Character::finishWalk() {
    if (!walk_)
        return;
    walk_->advance(1000LL * 3600); // far beyond any walk: it stands at the end
    // Must be read before arrive(), which destroys the walk.
    const Point end = walk_->position();
    x = end.x;
    y = end.y;
    arrive();
}

void Character::arrive() {
    walk_.reset();
    if (Puppet* p = puppet())
        p->walking = false;
}

void Character::update(Millis dt) {
    LevelObject::update(dt);
    if (!walk_)
        return;
    walk_->advance(dt);
    const Point at = walk_->position();
    x = at.x;
    y = at.y;
    // When the walk reports no heading, the character keeps facing the way it did.
    if (auto heading = walk_->heading())
        setDirection(std::string(headingName(*heading)));
    if (walk_->arrived())
        arrive();
}

bool Character::isWorkActive() const {
    if (!workActive)
        return false;
    return !waitPosition || stationaryActive;
}

} // namespace crumb
