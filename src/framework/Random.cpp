#include "framework/Random.h"

#include <cmath>
#include <vector>

#include "framework/Numbers.h"
#include "framework/ScriptError.h"
#include "framework/TextForm.h"

namespace crumb {

namespace {

// Doubles hold every whole number up to this size; draws beyond it could not keep their promises.
constexpr double kLargest = 9007199254740992.0; // 2^53

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Spreads one seed over the generator's state, so that nearby seeds give unrelated games.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

} // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& word : s_)
        word = splitmix(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// Uniform below n (n > 0): draws that fall in the short last lap of 2^64 by n are thrown back.
std::uint64_t Random::below(std::uint64_t n) {
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
        std::uint64_t x = next();
        if (x >= threshold)
            return x % n;
    }
}

std::int64_t Random::between(std::int64_t lo, std::int64_t hi) {
    check(lo <= hi, "The lower end of the range must not be above the upper end");
    const std::uint64_t width = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    const std::uint64_t offset = width == 0 ? next() : below(width);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offset);
}

double Random::draw(double n) {
    if (n >= 1)
        return draw(1, n);
    if (n >= 0)
        return draw(0, n);
    throw ScriptError("The range must be >= 0");
}

double Random::draw(double a, double b) {
    check(std::fabs(a) <= kLargest && std::fabs(b) <= kLargest, "The range must lie between -2^53 and 2^53");
    const double lo = std::fmin(a, b);
    const double hi = std::fmax(a, b);
    if (isInteger(lo) && isInteger(hi))
        return static_cast<double>(between(static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi)));
    const double x = lo + fraction() * (hi - lo);
    // Rounding can carry the largest fractions onto the upper end, which the draw never gives.
    return x < hi ? x : std::nextafter(hi, lo);
}

std::size_t pickWeighted(Random& rng, std::span<const double> weights) {
    check(!weights.empty(), "The weight table is empty");
    double sum = 0;
    for (double w : weights) {
        check(w >= 0, "A weight must be a number >= 0, not " + formatNumber(w));
        sum += w;
    }
    check(sum > 0, "The weights must sum to more than 0");
    const double drawn = rng.draw(sum);
    check(drawn >= 1 && drawn <= sum, "The draw " + formatNumber(drawn) + " must lie from 1 to the sum of the weights");
    // The running total ends on the sum itself, which is at least the drawn number.
    double total = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (weights[i] > 0)
            last = i;
        if (total >= drawn)
            return i;
    }
    return last;
}

Value pickWeighted(Random& rng, const Record& table) {
    check(!table.empty(), "The weight table is empty");
    const bool longNotation = table.begin()->value.isRecord();
    std::vector<double> weights;
    weights.reserve(table.size());
    for (const auto& [key, value] : table) {
        const std::string where = "Weight table entry " + textForm(key.toValue());
        check(value.isNumber() || value.isRecord(),
              where + " must be a number or a record, not a " + std::string(value.typeName()));
        check(value.isRecord() == longNotation, where + ": a weight table mixes numbers and records");
        const Value weight = longNotation ? value.record()->get(Key("weight")) : value;
        check(weight.isNumber(), where + " needs a number weight");
        weights.push_back(weight.asNumber());
    }
    const auto& picked = *(table.begin() + static_cast<std::ptrdiff_t>(pickWeighted(rng, weights)));
    return longNotation ? picked.value : picked.key.toValue();
}

} // namespace crumb
