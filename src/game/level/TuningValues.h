#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/Key.h"
#include "framework/Record.h"
#include "framework/Value.h"

namespace crumb {

/// The player's difficulty: the chosen difficulty and the adaptive fine-tuning within it, each a fraction from
/// 0 (easiest) to 1 (hardest).
struct Difficulty {
    double frac = 0;
    double metaFrac = 0;
};

/// One number for a value given by difficulty. A number is its own answer. Otherwise the value is a table with
/// number keys: the first fraction picks the point `min + (max - min) * fraction` between its smallest and largest
/// key, the entry there (or the straight line between the neighbouring entries) is reduced the same way with the
/// remaining fractions. A missing or NaN fraction counts as 0, one outside 0..1 as the nearer end, so a value always
/// lies within its table. A value of another kind, an empty table or a key that is no number is a ScriptError.
double getInterpolatedEmbedValue(const Value& t, std::span<const double> fractions);

/// `t` itself for a number, else the point at `frac` on the line from the first to the second entry of a list of
/// exactly two numbers (a ScriptError for anything else).
double getInterpolatedValue(const Value& t, double frac);

/// A value given by difficulty reduced by the difficulty first and then by the fine-tuning.
double getDifficultyValue(const Value& t, const Difficulty& difficulty);

/// The tuning values of a level, or of one of its objects or characters: named numbers (durations in ms, money in
/// points, factors) that the balance tables give and the game reads by name.
///
/// A value is (the owner's own value, else the level's `values`) x every multiplier of its name + every adder of
/// its name. The multipliers are those of the level's `valueMultipliers` and of the owner's own `valueMultipliers`,
/// combined by product; the adders those of `valueAdders` and the owner's own, combined by sum. The owner's own
/// value is its `values` entry, else its plain field of that name (so a room object's `workDuration` and a chicken's
/// `idleAnimTimeoutMin` are its own tuning values). The level's plain fields are not read: the level's values are its
/// `values` table alone.
///
/// Every entry of these tables, multipliers and adders as well as values, may be given by difficulty and is reduced
/// with `getDifficultyValue` before it is combined. A name without a value takes the caller's fallback in its place,
/// and that fallback is scaled and shifted like any other value.
///
/// The tables are read at each call, so a change that a level file or an upgrade makes to them shows at once.
class TuningValues {
public:
    /// The level's tuning values, from the tables of the level's record. A null record gives only fallbacks.
    TuningValues(RecordPtr level, Difficulty difficulty);

    /// The tuning values of an owner in this level: its own record (an object's, or a character's as built from its
    /// type and descriptor) over the level's.
    TuningValues forOwner(RecordPtr own) const;

    /// The tuning value of the name, with the fallback standing in where neither the owner nor the level has one.
    double calc(std::string_view name, double fallback = 0) const;
    /// `calc` rounded to the nearest whole number. A value that is no finite number is a ScriptError.
    std::int64_t calcI(std::string_view name, std::int64_t fallback = 0) const;

    const Difficulty& difficulty() const { return difficulty_; }

private:
    TuningValues(RecordPtr level, RecordPtr own, Difficulty difficulty);

    /// The entry of the name in one table of a record, reduced by difficulty; nothing without one.
    std::optional<double> tableEntry(const Record* holder, std::string_view table, const Key& name) const;
    std::optional<double> ownValue(const Key& name) const;

    RecordPtr level_;
    RecordPtr own_;
    Difficulty difficulty_;
};

} // namespace crumb
