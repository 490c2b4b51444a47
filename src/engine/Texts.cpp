/*
 * Looks up texts by id in the script's global table and formats numbers for them. The getters
 * share entry, which fetches the table anew on each call, so later changes to it are seen without
 * any cache to refresh. Strings pass through displayText before they are returned or filled.
 */
#include "engine/Texts.h"

#include <cmath>

#include "engine/Placeholders.h"
#include "engine/TextDisplay.h"
#include "framework/Environment.h"

namespace crumb {

namespace {

// Null covers an empty id, an unknown id and a texts global that is no record, so callers have one
// case to handle.
const Value* entry(const Environment& env, std::string_view id) {
    const Record* table = env.global("texts").record();
    return table && !id.empty() ? table->find(Key(id)) : nullptr;
}

} // namespace

std::optional<std::string> Texts::getString(std::string_view id) const {
    const Value* value = entry(env_, id);
    if (!value || !value->isString())
        return std::nullopt;
    return displayText(value->asString());
}

std::vector<std::string> Texts::getList(std::string_view id) const {
    std::vector<std::string> out;
    const Value* value = entry(env_, id);
    // Script lists count from 1. Entries that are no strings are left out and later ones move up:
    // "A", 5, "B" gives two strings.
    if (const Record* list = value ? value->record() : nullptr)
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (list->at(i).isString())
                out.push_back(displayText(list->at(i).asString()));
    return out;
}

NumberSymbols Texts::numberSymbols() const {
    return {getString("CTEXT_DIGIT_GROUPING_SYMBOL").value_or(""), getString("CTEXT_FRACTION_SYMBOL").value_or(".")};
}

std::string Texts::number(double value, int decimals) const {
    return numberText(value, numberSymbols(), decimals);
}

std::optional<std::string> Texts::format(std::string_view id, std::initializer_list<double> numbers) const {
    auto text = getString(id);
    if (!text)
        return std::nullopt;
    return fill(*text, std::span<const double>(numbers.begin(), numbers.size()));
}

std::string Texts::fill(std::string_view text, std::span<const double> numbers) const {
    // Fetched once for all the numbers, as each fetch costs two table lookups.
    const NumberSymbols symbols = numberSymbols();
    std::vector<std::string> words;
    words.reserve(numbers.size());
    // Halves round away from zero, so 2.5 is written as 3 and -2.5 as -3.
    for (double n : numbers)
        words.push_back(numberText(std::round(n), symbols));
    return fillPlaceholders(text, words);
}

} // namespace crumb
