#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Millis.h"
#include "engine/Sprite.h"
#include "framework/Point.h"
#include "framework/Ref.h"

namespace crumb {

class Label;
class SpriteExt;

/// What the player does with a gesture's dot: trace the path in one stroke, tap the dot again and again, hold
/// it down, or rub it back and forth along an axis (across, up and down, falling to the right, rising to the
/// right).
enum class GestureType { Line, Click, Down, MoveHor, MoveVer, MoveBackslash, MoveSlash };

template <>
struct Convert<GestureType> {
    static Value to(GestureType type);
    /// Raises for a name that is no gesture type.
    static GestureType from(const Value& v);
};

/// The picture of one gesture with the dot on it: a line to trace along `path`, or an outline whose fill grows
/// while the dot is tapped, held or rubbed. Path points and `offset` are in the sprite's own units, in which the
/// dot, a child of the sprite, is placed.
class GestureSprite : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Where a pointer lands on the path, given the segment the dot is on (segment i runs from point i to point
    /// i + 1, from 0).
    struct PathPos {
        Point at;            ///< the nearest point of the path, in the sprite's units
        std::size_t segment; ///< the segment it lies on
        double fraction;     ///< how much of the stroke it has covered, 0 to 1
        double distance;     ///< how far the pointer is from it
    };
    /// The dot follows the pointer along its segment or on to the next one, never further and never back to
    /// an earlier one. Only for a line of three points or more, with `segment` before the last one.
    PathPos getPathPos(Point screen, std::size_t segment) const;
    bool isLine() const { return gestureType == GestureType::Line; }
    /// One of the four rubbing types: the dot slides along the axis from `path[0]` to `path[1]`.
    bool isMove() const;

    // From the template.
    std::vector<Point> path;
    GestureType gestureType = GestureType::Line;
    Point offset;
    double endScale = 1;
    /// The stroke's length without its last segment: reaching the last segment completes the stroke.
    double pathLength = 0;
    double progress = 0; ///< 0 to 1

    // From the gesture's entry.
    std::string animation;
    std::string objectId;
    std::optional<double> growSpeed;  ///< ms for each 0.01 the fill grows
    std::optional<double> drainSpeed; ///< ms for each 0.01 it drains
    std::string trigger;
    bool invertProgress = false;
    Millis timeBeforeStart = 0;

    /// The words on a tap or hold gesture, or nullptr.
    Ref<Label> label;
    /// The room object whose frames follow the gesture, while it runs.
    Ref<SpriteExt> object;
};

} // namespace crumb
