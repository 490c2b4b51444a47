#pragma once

#include <string_view>

namespace crumb {

// Easing curves for a fraction f from 0 to 1: each gives 0 at 0 and 1 at 1.

inline double linear(double f) {
    return f;
}

/// Slow at both ends.
inline double scurve(double f) {
    return f * f * (3 - 2 * f);
}

/// Slow at the start.
inline double jcurve(double f) {
    return f * f;
}

/// Slow at the end.
inline double rcurve(double f) {
    return 1 - (f - 1) * (f - 1);
}

/// The curve that a task's ease name selects.
enum class Ease { Linear, In, Out, InOut };

/// "easeIn", "easeOut" or "easeInOut"; any other name, and none, is linear.
Ease easeNamed(std::string_view name);

/// The fraction f along the curve of the ease.
double eased(Ease ease, double f);

/// a at 0, b at 1, and on the straight line between them for other fractions.
inline double lerp(double f, double a, double b) {
    return a * (1 - f) + b * f;
}

/// The fraction at which v lies from a to b; 0 when a equals b.
inline double invLerp(double v, double a, double b) {
    return a == b ? 0 : (v - a) / (b - a);
}

/// min when v is at most min, else max when v is at least max, else v. Unlike std::clamp it is defined
/// for min above max: then min wins for every value at or below it.
inline double clamp(double v, double min, double max) {
    return v <= min ? min : (v >= max ? max : v);
}

} // namespace crumb
