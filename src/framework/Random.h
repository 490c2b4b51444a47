#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/Record.h"
#include "framework/Value.h"

namespace crumb {

/// The game's random numbers. Each game owns one generator and hands it to whoever draws, so that the
/// same seed replays the same game on every platform: the generator and every draw on it are our own
/// code, free of the standard library's distributions, whose results differ between implementations.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// 64 random bits.
    std::uint64_t next();
    /// A fraction from 0 up to, not including, 1.
    double fraction();
    /// A whole number from lo to hi, both included; lo must not be above hi.
    std::int64_t between(std::int64_t lo, std::int64_t hi);

    /// A fraction from 0 up to, not including, 1.
    double draw() { return fraction(); }
    /// From 1 to n when n is at least 1, else from 0 to n; n below 0 is a ScriptError.
    /// Whole ends give a whole number, both ends included; other ends a fraction below the upper end.
    double draw(double n);
    /// From the lower to the upper of the two, by the rules of draw(n).
    double draw(double a, double b);

private:
    std::uint64_t below(std::uint64_t n);
    std::array<std::uint64_t, 4> s_{};
};

/// Picks from a weight table. Short notation (every entry a number, its weight) gives the entry's key;
/// long notation (every entry a record with a number `weight`) gives the entry record itself, shared.
/// An entry of weight 0 is never picked. An empty table, mixed notations, a weight that is no number
/// or below 0, and weights that sum to less than 1 are ScriptErrors.
Value pickWeighted(Random& rng, const Record& table);

/// The same pick over typed weights: gives the position of the picked weight.
std::size_t pickWeighted(Random& rng, std::span<const double> weights);

} // namespace crumb
