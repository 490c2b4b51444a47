/*
 * Describes one gesture: converts its type to and from script names, checks its path and maps a
 * pointer position onto a line. init measures the path once, and getPathPos uses that length to
 * turn the dot's place into a fraction. Both lengths leave out the last segment, because a stroke
 * is complete when the dot reaches it.
 */
#include "game/events/GestureSprite.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Path.h"
#include "framework/ScriptError.h"
#include "framework/Segment.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

namespace {

constexpr std::array<std::pair<GestureType, const char*>, 7> kTypeNames{{
    {GestureType::Line, "line"},
    {GestureType::Click, "click"},
    {GestureType::Down, "down"},
    {GestureType::MoveHor, "moveHor"},
    {GestureType::MoveVer, "moveVer"},
    {GestureType::MoveBackslash, "moveBackslash"},
    {GestureType::MoveSlash, "moveSlash"},
}};

} // namespace

Value Convert<GestureType>::to(GestureType type) {
    for (const auto& [t, name] : kTypeNames)
        if (t == type)
            return name;
    return Value();
}

GestureType Convert<GestureType>::from(const Value& v) {
    const std::string name = v.isString() ? v.asString() : std::string();
    for (const auto& [t, typeName] : kTypeNames)
        if (name == typeName)
            return t;
    // Reached for an unknown name and for a value that isn't a string; there is no default type.
    throw ScriptError("'" + name + "' is no gesture type");
}

void GestureSprite::bind(Classes& classes) {
    classes.derive<GestureSprite>("GestureSprite", "Sprite")
        .field("path", &GestureSprite::path)
        .field("gestureType", &GestureSprite::gestureType)
        .field("offset", &GestureSprite::offset)
        .field("endScale", &GestureSprite::endScale)
        .field("pathLength", &GestureSprite::pathLength)
        .field("progress", &GestureSprite::progress)
        .field("animation", &GestureSprite::animation)
        .field("objectId", &GestureSprite::objectId)
        .field("growSpeed", &GestureSprite::growSpeed)
        .field("drainSpeed", &GestureSprite::drainSpeed)
        .field("trigger", &GestureSprite::trigger)
        .field("invertProgress", &GestureSprite::invertProgress)
        .field("timeBeforeStart", &GestureSprite::timeBeforeStart)
        .field("label", &GestureSprite::label)
        .field("object", &GestureSprite::object);
}

void GestureSprite::init(const Record& desc) {
    Sprite::init(desc);
    progress = 0;
    pathLength = 0;
    // Four points 100 apart give 200, not 300. With fewer than three points the length stays 0,
    // which getPathPos refuses.
    if (path.size() >= 3)
        for (std::size_t i = 0; i + 2 < path.size(); ++i)
            pathLength += distance(path[i], path[i + 1]);
    if (isMove())
        check(path.size() == 2, "a rubbing gesture's path is the two ends of its axis");
}

bool GestureSprite::isMove() const {
    switch (gestureType) {
    case GestureType::MoveHor:
    case GestureType::MoveVer:
    case GestureType::MoveBackslash:
    case GestureType::MoveSlash:
        return true;
    default:
        return false;
    }
}

// Compares only the present segment and the one after it, so the dot moves on by at most one
// segment per call and doesn't jump ahead where the path crosses itself.
GestureSprite::PathPos GestureSprite::getPathPos(Point screen, std::size_t segment) const {
    check(pathLength > 0, "only a stroke of three points or more follows the pointer");
    check(segment + 2 < path.size(), "the stroke is complete once the dot is on its last segment");
    const Point p = toLocal(screen).value_or(screen - toWorld({0, 0}));
    const NearestPoint here = findNearestPoint(p, path[segment], path[segment + 1]);
    const NearestPoint next = findNearestPoint(p, path[segment + 1], path[segment + 2]);
    // On a tie the dot stays on its present segment.
    const bool onNext = next.distance < here.distance;
    const std::size_t k = onNext ? segment + 1 : segment;
    const NearestPoint& won = onNext ? next : here;
    // With four points 100 apart and the dot halfway along segment 1, this is 50 + 100 = 150 of
    // 200, so 0.75. On the last segment the sum is at least 200, and the min holds it at 1.
    double covered = distance(path[k], won.at);
    for (std::size_t i = 0; i < k; ++i)
        covered += distance(path[i], path[i + 1]);
    return {won.at, k, std::min(1.0, covered / pathLength), won.distance};
}

} // namespace crumb
