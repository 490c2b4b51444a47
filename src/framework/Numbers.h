#pragma once

#include <cstdint>

#include "framework/Record.h"
#include "framework/ScriptError.h"

namespace crumb {

/// True for a whole number, negative ones included; false for infinities and NaN.
bool isInteger(double v);

/// True when the two differ by less than 0.00001.
bool scalarEqual(double a, double b);

/// The remainder of v by m, with the sign of m (so mod(-1, 3) is 2). NaN when m is 0.
double mod(double v, double m);

/// v wrapped into the list positions 1 to m: arrayMod(0, 3) is 3, arrayMod(4, 3) is 1.
/// An empty range (m of 0) is a ScriptError: there is no position to give.
double arrayMod(double v, double m);
/// The same, with the length of a list as m.
double arrayMod(double v, const Record& list);

/// 1 for 0 and above, -1 below 0.
inline double sign(double v) {
    return v >= 0 ? 1 : -1;
}

/// 0 for 0, 1 above, -1 below.
inline double sign0(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

/// The flag with the number n, 1 to 32: bit(1) is 1, bit(2) is 2, bit(32) is 2^31.
constexpr std::uint32_t bit(int n) {
    if (n < 1 || n > 32)
        throw ScriptError("A bit number lies from 1 to 32");
    return std::uint32_t{1} << (n - 1);
}

} // namespace crumb
