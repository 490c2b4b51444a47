#include "engine/StepTracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Step.h"

namespace crumb {

namespace {

// A wave swings about once a second; a stretch swings whole periods so that it ends at rest.
constexpr double kWavePeriod = 1000;

double mix(double from, double to, double f) {
    return lerp(f, from, to);
}

Color mix(const Color& from, const Color& to, double f) {
    return lerp(from, to, f);
}

/// How far along its duration a change is, eased; 1 once the duration is over (and at once without one).
double progress(Millis t, Millis duration, Ease ease) {
    if (duration <= 0 || t >= duration)
        return 1;
    return eased(ease, static_cast<double>(t) / static_cast<double>(duration));
}

/// A member of the node on its way from where it stands to a target.
template <class T>
class ToTarget : public Track {
public:
    ToTarget(T Node::*member, T from, T to, Millis duration, Ease ease)
        : member_(member), from_(from), to_(to), duration_(duration), ease_(ease) {}
    std::optional<Millis> length() const override { return duration_; }
    void show(Node& node, Millis t) override {
        const double f = progress(t, duration_, ease_);
        // The end shows the target itself, not a sum that rounding may have moved.
        node.*member_ = f >= 1 ? to_ : mix(from_, to_, f);
    }

private:
    T Node::*member_;
    T from_, to_;
    Millis duration_;
    Ease ease_;
};

template <class T>
class PulseTrack : public Track {
public:
    PulseTrack(T Node::*member, Pulse<T> pulse) : member_(member), pulse_(pulse) {}
    std::optional<Millis> length() const override {
        const Millis period = pulse_.fadeIn + pulse_.fadeOut;
        if (period <= 0)
            return 0;
        if (!pulse_.loops)
            return std::nullopt;
        return std::max(0, *pulse_.loops) * period;
    }
    void show(Node& node, Millis t) override { node.*member_ = at(t); }

private:
    T at(Millis t) const {
        const Millis period = pulse_.fadeIn + pulse_.fadeOut;
        const auto len = length();
        if (period <= 0 || (len && t >= *len))
            return pulse_.from;
        const Millis into = t % period;
        if (into < pulse_.fadeIn)
            return mix(pulse_.from, pulse_.to, static_cast<double>(into) / static_cast<double>(pulse_.fadeIn));
        return mix(pulse_.to, pulse_.from,
                   static_cast<double>(into - pulse_.fadeIn) / static_cast<double>(pulse_.fadeOut));
    }

    T Node::*member_;
    Pulse<T> pulse_;
};

class WaveTrack : public Track {
public:
    WaveTrack(const Wave& wave, double Node::*member, double rest, Millis duration, Ease ease)
        : wave_(wave), member_(member), rest_(rest), duration_(duration), ease_(ease) {
        periods_ = std::max(1.0, std::round(static_cast<double>(duration) / kWavePeriod));
    }
    std::optional<Millis> length() const override { return duration_; }
    void show(Node& node, Millis t) override {
        if (duration_ <= 0 || t >= duration_) {
            node.*member_ = rest_;
            return;
        }
        const double f = static_cast<double>(t) / static_cast<double>(duration_);
        const double amplitude = mix(wave_.amplitudeStart, wave_.amplitudeEnd, eased(ease_, f));
        node.*member_ = rest_ + amplitude * std::sin(2 * std::numbers::pi * periods_ * f);
    }

private:
    Wave wave_;
    double Node::*member_;
    double rest_;
    Millis duration_;
    Ease ease_;
    double periods_;
};

/// A point of a layer in the coordinates of the node's parent, where the node's x and y are counted.
Point layerToParent(const Node& node, const Node* layer, Point p) {
    const Node* parent = node.parent();
    if (!layer || layer == parent)
        return p;
    const Point world = layer->toWorld(p);
    return parent ? parent->toLocal(world).value_or(world) : world;
}

Point parentToLayer(const Node& node, const Node* layer, Point p) {
    const Node* parent = node.parent();
    if (!layer || layer == parent)
        return p;
    const Point world = parent ? parent->toWorld(p) : p;
    return layer->toLocal(world).value_or(p);
}

/// A flight along a curve from where the node stands to the target. The curve's control point lies twice the
/// offset from the middle of the line, so the middle of the curve lies the offset itself from it.
class FollowTrack : public Track {
public:
    FollowTrack(Node& node, const Follow& follow, Millis duration, Ease ease)
        : follow_(follow), duration_(duration), ease_(ease) {
        start_ = parentToLayer(node, follow.layer.get(), {node.x, node.y});
        control_ = (start_ + follow.target) * 0.5 + follow.offset * 2;
    }
    std::optional<Millis> length() const override { return duration_; }
    void show(Node& node, Millis t) override {
        const double f = progress(t, duration_, ease_);
        const double g = 1 - f;
        const Point onLayer =
            f >= 1 ? follow_.target : start_ * (g * g) + control_ * (2 * g * f) + follow_.target * (f * f);
        const Point p = layerToParent(node, follow_.layer.get(), onLayer);
        node.x = p.x;
        node.y = p.y;
    }

private:
    Follow follow_;
    Millis duration_;
    Ease ease_;
    Point start_, control_;
};

class FramePlayTrack : public Track {
public:
    FramePlayTrack(const FramePlay& play, int frameCount) : play_(play) {
        const int count = std::max(1, frameCount);
        first_ = std::clamp(play.startFrame, 0, count - 1);
        span_ = count - first_;
        frameTime_ = std::max<Millis>(1, play.frameTime);
    }
    std::optional<Millis> length() const override {
        if (!play_.passes)
            return std::nullopt;
        return shownFrames(std::max(1, *play_.passes)) * frameTime_;
    }
    void show(Node& node, Millis t) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite)
            return;
        Millis k = t / frameTime_;
        if (play_.passes)
            k = std::min(k, shownFrames(std::max(1, *play_.passes)) - 1);
        sprite->frame = frameAt(k);
    }

private:
    Millis cycle() const { return play_.pingpong ? 2 * (span_ - 1) : span_; }
    /// Forwards, a pass shows every frame once; pingpong, a pass goes up and back down, and the last pass ends
    /// on the first frame again.
    Millis shownFrames(int passes) const {
        if (span_ == 1)
            return passes;
        return play_.pingpong ? passes * cycle() + 1 : passes * cycle();
    }
    int frameAt(Millis k) const {
        if (span_ == 1)
            return first_;
        const Millis p = k % cycle();
        return first_ + static_cast<int>(p < span_ ? p : cycle() - p);
    }

    FramePlay play_;
    int first_ = 0;
    int span_ = 1;
    Millis frameTime_ = 1;
};

void addToTarget(std::vector<std::unique_ptr<Track>>& tracks, double Node::*member, Node& node,
                 std::optional<double> to, const Step& step) {
    if (to)
        tracks.push_back(std::make_unique<ToTarget<double>>(member, node.*member, *to, step.duration, step.ease));
}

} // namespace

std::vector<std::unique_ptr<Track>> beginTracks(const Step& step, Node& node) {
    std::vector<std::unique_ptr<Track>> tracks;
    // A relative move adds to an absolute one given in the same step.
    std::optional<double> toX = step.x, toY = step.y;
    if (step.dx)
        toX = toX.value_or(node.x) + *step.dx;
    if (step.dy)
        toY = toY.value_or(node.y) + *step.dy;
    addToTarget(tracks, &Node::x, node, toX, step);
    addToTarget(tracks, &Node::y, node, toY, step);
    addToTarget(tracks, &Node::alpha, node, step.alpha, step);
    addToTarget(tracks, &Node::scaleX, node, step.scaleX, step);
    addToTarget(tracks, &Node::scaleY, node, step.scaleY, step);
    addToTarget(tracks, &Node::skewY, node, step.skewY, step);
    if (step.color)
        tracks.push_back(
            std::make_unique<ToTarget<Color>>(&Node::color, node.color, *step.color, step.duration, step.ease));
    if (step.blink)
        tracks.push_back(std::make_unique<PulseTrack<double>>(&Node::alpha, *step.blink));
    if (step.blinkColor)
        tracks.push_back(std::make_unique<PulseTrack<Color>>(&Node::color, *step.blinkColor));
    if (step.wave) {
        double Node::*member = step.wave->axis == Wave::Axis::X ? &Node::x : &Node::y;
        tracks.push_back(std::make_unique<WaveTrack>(*step.wave, member, step.wave->rest.value_or(node.*member),
                                                     step.duration, step.ease));
    }
    if (step.follow)
        tracks.push_back(std::make_unique<FollowTrack>(node, *step.follow, step.duration, step.ease));
    if (step.play) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        tracks.push_back(std::make_unique<FramePlayTrack>(*step.play, sprite ? sprite->frameCount() : 1));
    }
    return tracks;
}

} // namespace crumb
