/*
 * Turns a loosely typed step record into the typed Step that beginTracks later starts on a node.
 * readStep makes a Reader for a single call; its read reports unknown keys first and then fills
 * the Step key by key through small helpers. A helper answers nothing for a missing key and
 * reports a value it rejects through complain, so one bad key does not cost the step its other
 * changes. Nothing is started or changed on the node here: it is used for its log, and values that
 * depend on its state are settled when the tracks begin.
 */
#include "engine/StepReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/Node.h"
#include "engine/NodeLog.h"
#include "framework/Function.h"
#include "framework/Log.h"
#include "framework/TextForm.h"

namespace crumb {

namespace {

// The keys of the step record itself; a key that read starts to use must be added here too, or
// each step using it logs a warning. Keys inside blink, blinkColor or wave records, such as
// fadeIn, are not checked against this list. The size must match the entries, since spare places
// would be empty names that an empty key matches.
constexpr std::array<std::string_view, 32> kStepKeys{
    "duration",   "delay",    "style",   "alpha", "x",          "y",     "dx",        "dy",
    "scale",      "scaleX",   "scaleY",  "skewY", "color",      "frame", "frameTime", "startFrame",
    "startframe", "loop",     "type",    "blink", "blinkColor", "wave",  "follow",    "target",
    "offset",     "particle", "emitter", "ex",    "ey",         "call",  "command",   "remove"};

class Reader {
public:
    Reader(const Record& record, Node& node) : record_(record), node_(node) {}

    Step read() {
        // Keys that are not strings pass without a word, and an unknown key is reported but does
        // not stop the reading.
        for (const auto& [key, value] : record_)
            if (key.isString() && std::find(kStepKeys.begin(), kStepKeys.end(), key.string()) == kStepKeys.end())
                complain("an animation step has no key '" + key.string() + "'");
        Step s;
        s.pause = millis("delay").value_or(0);
        s.duration = millis("duration").value_or(0);
        s.ease = easeNamed(get("style").asString());
        s.alpha = number("alpha");
        s.x = number("x");
        s.y = number("y");
        s.dx = number("dx");
        s.dy = number("dy");
        // The common scale goes first so that a single axis can override it: scale 2 with scaleX 3
        // gives 3 across and 2 down.
        s.scaleX = s.scaleY = number("scale");
        if (auto sx = number("scaleX"))
            s.scaleX = sx;
        if (auto sy = number("scaleY"))
            s.scaleY = sy;
        s.skewY = number("skewY");
        s.color = color(get("color"), "color");
        // The cast drops the fraction, so 2.9 shows frame 2.
        if (auto f = number("frame"))
            s.frame = static_cast<int>(*f);
        s.play = framePlay();
        if (const Record* b = recordAt("blink"))
            s.blink = alphaBlink(*b);
        if (const Record* b = recordAt("blinkColor"))
            s.blinkColor = colorBlink(*b);
        if (const Record* w = recordAt("wave"))
            s.wave = wave(*w);
        if (has("follow"))
            s.follow = follow();
        if (has("particle"))
            s.burst = Burst{get("particle").asString(),
                            get("emitter").asString(),
                            {number("ex").value_or(0), number("ey").value_or(0)}};
        if (has("command"))
            s.command = command();
        if (has("call"))
            s.onReach = call();
        s.removes = get("remove").truthy();
        return s;
    }

private:
    Value get(std::string_view key) const { return record_.get(Key(key)); }
    bool has(std::string_view key) const { return record_.has(Key(key)); }
    void complain(const std::string& message) const { logOf(node_).warning(message); }
    void wrongKind(std::string_view key, const char* expected) const {
        complain("the animation step's '" + std::string(key) + "' must be " + expected + ", not " + textForm(get(key)));
    }

    // A missing key is normal and stays silent. Infinity and NaN are reported like a wrong kind,
    // so callers that round or cast get a finite number.
    std::optional<double> number(std::string_view key) const {
        const Value v = get(key);
        if (v.isNil())
            return std::nullopt;
        if (!v.isNumber() || !std::isfinite(v.asNumber())) {
            wrongKind(key, "a number");
            return std::nullopt;
        }
        return v.asNumber();
    }
    /// A time in ms: never below 0.
    std::optional<Millis> millis(std::string_view key) const {
        auto n = number(key);
        // Rounds to the nearest whole millisecond before the lower bound applies: 16.5 gives 17
        // and -40 gives 0.
        return n ? std::optional<Millis>(std::max<Millis>(0, std::llround(*n))) : std::nullopt;
    }
    const Record* recordAt(std::string_view key) const {
        const Value v = get(key);
        if (!v.isNil() && !v.isRecord())
            wrongKind(key, "a record");
        return v.record();
    }
    // Takes the value rather than looking it up, because the blink colours come from a nested
    // record; the key serves just to name the culprit in the message.
    std::optional<Color> color(const Value& v, std::string_view key) const {
        if (v.isNil())
            return std::nullopt;
        auto c = Color::from(v);
        if (!c)
            complain("the animation step's '" + std::string(key) + "' is no colour: " + textForm(v));
        return c;
    }

    // Any one of these keys is enough to start a frame play; without them the step has none, and a
    // plain frame key is left to act alone.
    std::optional<FramePlay> framePlay() const {
        if (!has("frameTime") && !has("startFrame") && !has("startframe") && !has("loop") && !has("type"))
            return std::nullopt;
        FramePlay play;
        if (auto ms = millis("frameTime"))
            play.frameTime = *ms;
        // Both spellings are accepted, and startFrame wins when both are given. The frame count is
        // not known here, so FramePlayTrack does the clamping to the sprite's frames.
        play.startFrame = static_cast<int>(number(has("startFrame") ? "startFrame" : "startframe").value_or(0));
        // Passes are cut to a whole number of at least 1: 0 gives 1, 2.7 gives 2, and -1 plays
        // without end. A missing loop, or one of the wrong kind, keeps the default of FramePlay.
        const Value loop = get("loop");
        if (loop.asString() == "infinite" || loop.asString() == "forever")
            play.passes = std::nullopt;
        else if (loop.isNumber())
            // Like an animation's cycles: below 0 it plays until stopped.
            play.passes = loop.asNumber() < 0 ? std::nullopt : std::optional<int>(std::max(1.0, loop.asNumber()));
        else if (!loop.isNil())
            wrongKind("loop", "\"infinite\", \"forever\" or a number of passes");
        play.pingpong = get("type").asString() == "pingpong";
        return play;
    }

    /// The timing of a blink; its two ends are the caller's.
    template <class T>
    Pulse<T> pulse(const Record& r, T from, T to) const {
        Pulse<T> p;
        p.from = from;
        p.to = to;
        p.fadeIn = std::max<Millis>(0, std::llround(r.get(Key("fadeIn")).asNumber()));
        p.fadeOut = std::max<Millis>(0, std::llround(r.get(Key("fadeOut")).asNumber()));
        // A negative count becomes 0, for which PulseTrack has length 0 and shows the from value.
        // With fades of 200 and 300, loops 2 runs for 1000 ms.
        if (r.get(Key("loops")).isNumber())
            p.loops = std::max(0, static_cast<int>(r.get(Key("loops")).asNumber()));
        return p;
    }
    Pulse<double> alphaBlink(const Record& r) const {
        return pulse<double>(r, r.get(Key("startAlpha")).asNumber(1), r.get(Key("endAlpha")).asNumber(0));
    }
    Pulse<Color> colorBlink(const Record& r) const {
        return pulse<Color>(r, color(r.get(Key("startColor")), "startColor").value_or(Color::white()),
                            color(r.get(Key("endColor")), "endColor").value_or(Color::white()));
    }

    Wave wave(const Record& r) const {
        Wave w;
        // One wave swings along one axis; y wins when the record has both.
        const Key axis = r.has(Key("y")) ? Key("y") : Key("x");
        w.axis = axis == Key("y") ? Wave::Axis::Y : Wave::Axis::X;
        // A value that is no number still picks the axis but leaves rest unset, and beginTracks
        // then swings around the node's position at that time. With y 100 and both amplitudes 10,
        // the node moves between 90 and 110.
        if (r.get(axis).isNumber())
            w.rest = r.get(axis).asNumber();
        w.amplitudeStart = r.get(Key("amplitudeStart")).asNumber();
        // Without its own end value the swing keeps its starting strength.
        w.amplitudeEnd = r.get(Key("amplitudeEnd")).asNumber(w.amplitudeStart);
        return w;
    }

    std::optional<Follow> follow() const {
        Follow f;
        const Value layer = get("follow");
        // A layer gives the coordinates in which the target is counted. With true, f.layer stays
        // empty and FollowTrack counts in those of the node's parent.
        if (layer.isObject()) {
            f.layer = Ref<Node>(std::dynamic_pointer_cast<Node>(layer.object()));
            if (!f.layer) {
                complain("the animation step follows a layer that is gone");
                return std::nullopt;
            }
        } else if (layer != Value(true)) {
            wrongKind("follow", "a layer or true");
            return std::nullopt;
        }
        // A flight cannot be built without its end point, so a missing target drops the whole
        // follow, while a bad offset below costs just the curve.
        const Record* target = recordAt("target");
        if (!target) {
            complain("the animation step's 'follow' needs a 'target' position");
            return std::nullopt;
        }
        f.target = toPoint(*target);
        const Value offset = get("offset");
        // A bare number bends the path along y: from (0, 0) to (200, 0), offset -50 puts the
        // middle of the curve at (100, -50).
        if (offset.isNumber())
            f.offset = {0, offset.asNumber()};
        else if (const Record* o = offset.record())
            f.offset = toPoint(*o);
        else if (!offset.isNil())
            wrongKind("offset", "a number or a point");
        return f;
    }

    Command command() const {
        Command c{get("command").asString(), std::nullopt};
        const Value target = get("target");
        if (!target.isNil()) {
            // A bad target leaves c.target holding an empty reference, which differs from the
            // nothing of a command without a target.
            c.target = Ref<Node>(std::dynamic_pointer_cast<Node>(target.object()));
            if (!*c.target)
                complain("the animation step's command '" + c.text +
                         "' has a target that is no node: " + textForm(target));
        }
        return c;
    }

    std::function<void(Node&)> call() const {
        FunctionPtr fn = get("call").functionPtr();
        if (!fn) {
            wrongKind("call", "a function");
            return {};
        }
        // Captures the function itself and not the Reader, which is gone by the time the step is
        // reached.
        return [fn](Node& n) {
            // This shared reference keeps the node alive through the call, even if the function
            // removes it. It needs a node that is owned by a shared pointer.
            const Value self = n.shared_from_this();
            (*fn)(nullptr, Args(&self, 1));
        };
    }

    const Record& record_;
    Node& node_;
};

} // namespace

Step readStep(const Record& record, Node& node) {
    return Reader(record, node).read();
}

} // namespace crumb
