#pragma once

#include <functional>
#include <optional>

#include "engine/Animation.h"

namespace crumb {

/// What a repeating timer's function answers: when it wants to be called next, or that it is done.
struct Repeat {
    std::optional<double> period; ///< ms; nothing: the period that it had
    bool stops = false;

    static Repeat same() { return {}; }
    static Repeat after(double ms) { return {ms, false}; }
    static Repeat stop() { return {std::nullopt, true}; }
};

using RepeatFunction = std::function<Repeat()>;

/// Calls a function after a period, and again after each period that the function answers, until it
/// answers stop, fails, or the node's animations are cancelled. A period of 0 calls it on the next frame.
class Timer : public Animation {
public:
    /// A negative period is a ScriptError.
    Timer(double period, RepeatFunction fn);
    bool advance(Node& node, Millis dt) override;

    /// Raises "doEvery time can't be negative (p)" for a period below 0.
    static void checkPeriod(double period);

private:
    double period_;
    double wait_;
    RepeatFunction fn_;
};

} // namespace crumb
