#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Millis.h"
#include "framework/Curves.h"
#include "framework/Point.h"
#include "framework/Ref.h"

namespace crumb {

class Node;

/// Going from one value to another and back, again and again: `fadeIn` ms towards `to`, `fadeOut` ms back.
/// It ends on `from`.
template <class T>
struct Pulse {
    T from{};
    T to{};
    Millis fadeIn = 0;
    Millis fadeOut = 0;
    std::optional<int> loops; ///< nothing: until stopped
};

/// Showing the frames of a sprite's picture one after another.
struct FramePlay {
    Millis frameTime = 150;
    int startFrame = 0;
    std::optional<int> passes = 1; ///< nothing: until stopped
    bool pingpong = false;         ///< each pass goes forwards and back
};

/// A swing of one coordinate about its rest position, its size going from `amplitudeStart` to `amplitudeEnd`.
/// It swings whole periods, so it ends at rest.
struct Wave {
    enum class Axis { X, Y };
    Axis axis = Axis::X;
    std::optional<double> rest; ///< nothing: where the node stands when the wave begins
    double amplitudeStart = 0;
    double amplitudeEnd = 0;
};

/// A flight in an arc to a point of a layer.
struct Follow {
    Ref<Node> layer; ///< whose coordinates `target` and `offset` are in; none: the node's parent
    Point target;
    Point offset; ///< how far the middle of the arc lies from the straight line
};

/// A particle effect started at a point of the node.
struct Burst {
    std::string library; ///< the resource id of the particle library
    std::string emitter; ///< empty: every emitter of the library
    Point at;
};

struct Command {
    std::string text;
    std::optional<Ref<Node>> target; ///< nothing: the node itself; a target that is gone takes nothing
};

/// One step of an animation. Its pause passes first; then its instant effects happen, and its changes run over
/// the duration, each from the value that the node has at that moment. A step with changes that have lengths of
/// their own (a blink, a frame play) lasts until the longest is over. A step with only a duration is a wait.
/// A step with `parts` runs those steps at the same time and ends when the last of them ends.
struct Step {
    Millis pause = 0;
    Millis duration = 0;
    Ease ease = Ease::Linear;

    std::optional<double> alpha, x, y, dx, dy, scaleX, scaleY, skewY;
    std::optional<Color> color;
    std::optional<int> frame;
    std::optional<FramePlay> play;
    std::optional<Pulse<double>> blink;
    std::optional<Pulse<Color>> blinkColor;
    std::optional<Wave> wave;
    std::optional<Follow> follow;
    std::optional<Burst> burst;
    std::optional<Command> command;
    std::function<void(Node&)> onReach; ///< called with the node
    bool removes = false;               ///< the node leaves its parent

    std::vector<Step> parts;

    // The common steps.
    static Step delay(Millis ms);
    static Step fade(double alpha, Millis duration, Ease ease = Ease::Linear);
    static Step moveTo(Point to, Millis duration, Ease ease = Ease::Linear);
    static Step moveBy(Point by, Millis duration, Ease ease = Ease::Linear);
    static Step scaleTo(double scale, Millis duration, Ease ease = Ease::Linear);
    static Step tint(Color color, Millis duration, Ease ease = Ease::Linear);
    static Step fly(Follow follow, Millis duration, Ease ease = Ease::Linear);
    static Step call(std::function<void(Node&)> fn);
    static Step remove();
    /// Steps that run at the same time.
    static Step group(std::vector<Step> steps);

    /// The same step after a pause.
    Step&& after(Millis ms) && {
        pause = ms;
        return std::move(*this);
    }
};

} // namespace crumb
