/*
 * Builds a customer's order by weighted draws over the possible products. order() calls next() for
 * each place in a step; next() weighs the products with weightOf() on the settings from
 * settingsOf(), draws one, and falls back to an even draw when no weight is above 0. The caller's
 * hasHardProduct flag carries the rule of one hard product a step from draw to draw.
 */
#include "game/customers/ProductChoice.h"

#include "framework/RecordHelpers.h"

namespace crumb {

ProductChoice::ProductChoice(RecordPtr possibleProducts, RecordPtr settings, RecordPtr defaults, Random& random)
    : possible_(possibleProducts ? std::move(possibleProducts) : Record::make()),
      settings_(settings ? std::move(settings) : Record::make()),
      defaults_(defaults ? std::move(defaults) : Record::make()), random_(random) {}

const Record& ProductChoice::settingsOf(const std::string& product) {
    if (const Record* own = settings_->get(Key(product)).record())
        return *own;
    // The entry is written into the settings record that was handed in, so its other holders see
    // it too.
    settings_->set(Key(product), copy(*defaults_));
    return *settings_->get(Key(product)).record();
}

double ProductChoice::weightOf(const Record& s, const Traits& traits, bool hasHardProduct) const {
    if (!s.get(Key("orderable")).truthy())
        return 0;
    if (hasHardProduct && s.get(Key("hard")).truthy())
        return 0;
    double weight = 1;
    for (const auto& [key, value] : s) {
        if (!key.isString())
            continue;
        const Value trait = traits(key.string());
        if (value.isBoolean()) {
            // A flag that the customer has too must agree with it: a designer gets nothing with meat.
            if (trait.isBoolean() && trait.asBool() != value.asBool())
                return 0;
        } else if (value.isNumber()) {
            // Percentages multiply: `chance` 50 and `kid` 200 give a kid 1 * 0.5 * 2 = 1 and
            // others 0.5. A number for a trait the customer lacks has no effect.
            if (key.string() == "chance" || (trait.isBoolean() && trait.asBool()))
                weight *= value.asNumber() / 100;
        }
    }
    return weight;
}

std::optional<std::string> ProductChoice::next(const Traits& traits, bool& hasHardProduct) {
    auto table = Record::make();
    for (std::size_t i = 1, n = possible_->length(); i <= n; ++i) {
        const std::string product = possible_->at(i).asString();
        const double weight = weightOf(settingsOf(product), traits, hasHardProduct);
        // Keyed by product, so one listed twice still has a single entry; in the even draw below
        // it counts twice.
        if (weight > 0)
            table->set(Key(product), weight * 1000);
    }
    if (!table->empty()) {
        std::string chosen = pickWeighted(random_, *table).asString();
        if (settingsOf(chosen).get(Key("hard")).truthy())
            hasHardProduct = true;
        return chosen;
    }
    // Nothing suits the customer: anything orderable and not hard, drawn evenly.
    std::vector<std::string> plain;
    // The first loop has filled in the settings of each product, so a plain lookup will do.
    for (std::size_t i = 1, n = possible_->length(); i <= n; ++i) {
        const std::string product = possible_->at(i).asString();
        const Record* s = settings_->get(Key(product)).record();
        if (s && s->get(Key("orderable")).truthy() && !s->get(Key("hard")).truthy())
            plain.push_back(product);
    }
    if (plain.empty())
        return std::nullopt;
    return plain[static_cast<std::size_t>(random_.between(0, static_cast<std::int64_t>(plain.size()) - 1))];
}

RecordPtr ProductChoice::order(int steps, int size, const Traits& traits, bool& hasHardProduct) {
    auto list = Record::make();
    for (int s = 0; s < steps; ++s) {
        // Each step may have a hard product of its own.
        hasHardProduct = false;
        auto step = Record::make();
        // A draw that yields nothing leaves the step shorter than `size`; the step is added even
        // when empty.
        for (int p = 0; p < size; ++p)
            if (auto product = next(traits, hasHardProduct))
                step->push_back(*product);
        list->push_back(step);
    }
    return Record::make({{"class", "Order"}, {"steps", list}});
}

} // namespace crumb
