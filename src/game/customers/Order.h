#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Record.h"

namespace crumb {

/// What a customer group wants: steps of products, served one step after another. Each product of the step in
/// hand is either still wanted or delivered.
class Order {
public:
    struct Line {
        std::string product;
        bool delivered = false;
    };

    Order() = default;
    /// An order descriptor: `steps`, a list of lists of product ids.
    static Order from(const Record& desc);
    Record toRecord() const;

    bool empty() const { return steps_.empty(); }
    /// The step being served, or nullptr once every step is done.
    const std::vector<Line>* currentStep() const;
    std::size_t currentStepIndex() const { return current_; }
    std::size_t stepCount() const { return steps_.size(); }
    /// Marks one wanted product of that id in the current step delivered; false when none is wanted.
    bool removeProduct(std::string_view product);
    bool wants(std::string_view product) const;
    /// Every product of the current step is delivered.
    bool stepDone() const;
    /// Moves on to the next step; false when that was the last.
    bool nextStep();
    /// How many products the whole order holds.
    std::size_t productCount() const;

private:
    std::vector<std::vector<Line>> steps_;
    std::size_t current_ = 0;
};

} // namespace crumb
