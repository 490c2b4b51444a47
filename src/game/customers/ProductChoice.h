#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Random.h"
#include "framework/Record.h"

namespace crumb {

/// What a customer orders: the settings of the products the room can make, weighed by the customer's traits.
class ProductChoice {
public:
    /// A customer's trait of a name (a boolean field such as `veg`, `kid`, `edible`), or nil.
    using Traits = std::function<Value(std::string_view name)>;

    /// `settings` is the level's `productSettings` (an entry a product lacks is filled from the defaults as it is
    /// met); `defaults` the level's `defaultPoductSettings`.
    ProductChoice(RecordPtr possibleProducts, RecordPtr settings, RecordPtr defaults, Random& random);

    /// One product for the customer, or nothing when none can be had. At most one hard product a step: the flag
    /// is set when one is chosen and read before the next.
    std::optional<std::string> next(const Traits& traits, bool& hasHardProduct);

    /// An order of `steps` steps of `size` products each: {class = "Order", steps = {{...}, ...}}.
    RecordPtr order(int steps, int size, const Traits& traits, bool& hasHardProduct);

private:
    const Record& settingsOf(const std::string& product);
    double weightOf(const Record& settings, const Traits& traits, bool hasHardProduct) const;

    RecordPtr possible_;
    RecordPtr settings_;
    RecordPtr defaults_;
    Random& random_;
};

} // namespace crumb
