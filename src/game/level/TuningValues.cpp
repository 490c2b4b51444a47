#include "game/level/TuningValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "framework/DescriptionLimits.h"
#include "framework/ScriptError.h"

namespace crumb {

namespace {

// The fraction that picks a point on one level of a table. Out of range it would pick a point beyond the
// outermost keys, where there is no entry to interpolate towards.
double usableFraction(std::span<const double> fractions) {
    if (fractions.empty() || std::isnan(fractions.front()))
        return 0;
    return std::clamp(fractions.front(), 0.0, 1.0);
}

double reduce(const Value& t, std::span<const double> fractions, int depth) {
    if (t.isNumber())
        return t.asNumber();
    const Record* table = t.record();
    check(table != nullptr,
          "A value by difficulty must be a number or a table with number keys, not a " + std::string(t.typeName()));
    check(!table->empty(), "A value by difficulty must not be an empty table");
    // A table that holds itself would otherwise be followed for ever once the fractions run out.
    check(depth < kMaxNesting, "A value by difficulty nests too deeply");

    double lowest = 0, highest = 0;
    bool first = true;
    for (const Record::Entry& e : *table) {
        check(e.key.isNumber() && std::isfinite(e.key.number()), "A value by difficulty must have number keys only");
        lowest = first ? e.key.number() : std::min(lowest, e.key.number());
        highest = first ? e.key.number() : std::max(highest, e.key.number());
        first = false;
    }
    // min + (max - min) x fraction, exact at both ends and without overflow for keys far apart.
    const double index = std::lerp(lowest, highest, usableFraction(fractions));
    const std::span<const double> rest = fractions.empty() ? fractions : fractions.subspan(1);
    if (const Value* exact = table->find(Key(index)))
        return reduce(*exact, rest, depth + 1);

    // The fraction lies within the keys, so there is a key on either side of an index that is none; only a
    // rounding of the index past an outermost key leaves one side empty, and the outermost entry is then the answer.
    const Record::Entry* below = nullptr;
    const Record::Entry* above = nullptr;
    for (const Record::Entry& e : *table) {
        const double k = e.key.number();
        if (k < index && (!below || k > below->key.number()))
            below = &e;
        if (k > index && (!above || k < above->key.number()))
            above = &e;
    }
    if (!below || !above)
        return reduce((below ? below : above)->value, rest, depth + 1);
    const double lo = below->key.number(), hi = above->key.number();
    const double vLo = reduce(below->value, rest, depth + 1);
    const double vHi = reduce(above->value, rest, depth + 1);
    return vLo + (vHi - vLo) * (index - lo) / (hi - lo);
}

const Record* tableOf(const Record* holder, std::string_view name) {
    if (!holder)
        return nullptr;
    const Value* table = holder->find(Key(name));
    if (!table || table->isNil())
        return nullptr;
    check(table->isRecord(),
          "The tuning table '" + std::string(name) + "' must be a table, not a " + std::string(table->typeName()));
    return table->record();
}

} // namespace

double getInterpolatedEmbedValue(const Value& t, std::span<const double> fractions) {
    return reduce(t, fractions, 0);
}

double getInterpolatedValue(const Value& t, double frac) {
    if (t.isNumber())
        return t.asNumber();
    const Record* list = t.record();
    check(list && list->size() == 2 && list->length() == 2 && list->at(1).isNumber() && list->at(2).isNumber(),
          "getInterpolatedValue needs a number or a list of two numbers");
    const double from = list->at(1).asNumber(), to = list->at(2).asNumber();
    return from + (to - from) * frac;
}

double getDifficultyValue(const Value& t, const Difficulty& difficulty) {
    const std::array<double, 2> fractions{difficulty.frac, difficulty.metaFrac};
    return getInterpolatedEmbedValue(t, fractions);
}

TuningValues::TuningValues(RecordPtr level, Difficulty difficulty) : TuningValues(std::move(level), {}, difficulty) {}

TuningValues::TuningValues(RecordPtr level, RecordPtr own, Difficulty difficulty)
    : level_(std::move(level)), own_(std::move(own)), difficulty_(difficulty) {}

TuningValues TuningValues::forOwner(RecordPtr own) const {
    return TuningValues(level_, std::move(own), difficulty_);
}

std::optional<double> TuningValues::tableEntry(const Record* holder, std::string_view table, const Key& name) const {
    const Record* entries = tableOf(holder, table);
    const Value* entry = entries ? entries->find(name) : nullptr;
    if (!entry || entry->isNil())
        return std::nullopt;
    return getDifficultyValue(*entry, difficulty_);
}

std::optional<double> TuningValues::ownValue(const Key& name) const {
    if (!own_)
        return std::nullopt;
    if (auto v = tableEntry(own_.get(), "values", name))
        return v;
    const Value* field = own_->find(name);
    if (!field || field->isNil())
        return std::nullopt;
    return getDifficultyValue(*field, difficulty_);
}

double TuningValues::calc(std::string_view name, double fallback) const {
    const Key key(name);
    double value = fallback;
    if (auto own = ownValue(key))
        value = *own;
    else if (auto level = tableEntry(level_.get(), "values", key))
        value = *level;

    double factor = 1, addend = 0;
    for (const Record* holder : {level_.get(), own_.get()}) {
        factor *= tableEntry(holder, "valueMultipliers", key).value_or(1);
        addend += tableEntry(holder, "valueAdders", key).value_or(0);
    }
    return value * factor + addend;
}

std::int64_t TuningValues::calcI(std::string_view name, std::int64_t fallback) const {
    const double v = calc(name, static_cast<double>(fallback));
    // Rounded, not cut: a product of factors such as 1.1 x 0.9 lands a hair off the whole number it stands for.
    check(std::isfinite(v) && std::abs(v) < 9.2e18,
          "The tuning value '" + std::string(name) + "' is no whole number in range");
    return std::llround(v);
}

} // namespace crumb
