/*
 * Holds an order as steps of products and tracks deliveries in the current step. Products are
 * marked off one by one, and the caller moves on with nextStep once stepDone holds, since nextStep
 * itself does not check. Past the last step there is no current step: nothing is wanted and
 * stepDone is true.
 */
#include "game/customers/Order.h"

#include <algorithm>

namespace crumb {

Order Order::from(const Record& desc) {
    Order order;
    if (const Record* steps = desc.get(Key("steps")).record())
        for (std::size_t i = 1, n = steps->length(); i <= n; ++i) {
            std::vector<Line> step;
            if (const Record* products = steps->at(i).record())
                for (std::size_t k = 1, m = products->length(); k <= m; ++k)
                    if (products->at(k).isString())
                        step.push_back({products->at(k).asString(), false});
            // Steps without a usable product are dropped, so they do not count as steps to serve.
            if (!step.empty())
                order.steps_.push_back(std::move(step));
        }
    return order;
}

// Delivery marks and the current step are not written, so an order read back starts from its first
// step.
Record Order::toRecord() const {
    auto steps = Record::make();
    for (const auto& step : steps_) {
        auto products = Record::make();
        for (const Line& l : step)
            products->push_back(l.product);
        steps->push_back(products);
    }
    return Record{{"class", "Order"}, {"steps", steps}};
}

const std::vector<Order::Line>* Order::currentStep() const {
    return current_ < steps_.size() ? &steps_[current_] : nullptr;
}

bool Order::removeProduct(std::string_view product) {
    if (current_ >= steps_.size())
        return false;
    for (Line& l : steps_[current_])
        if (!l.delivered && l.product == product) {
            // Marks one line per call, so a step that lists the same product twice needs two
            // deliveries.
            l.delivered = true;
            return true;
        }
    return false;
}

bool Order::wants(std::string_view product) const {
    const auto* step = currentStep();
    return step &&
           std::any_of(step->begin(), step->end(), [&](const Line& l) { return !l.delivered && l.product == product; });
}

bool Order::stepDone() const {
    const auto* step = currentStep();
    return !step || std::all_of(step->begin(), step->end(), [](const Line& l) { return l.delivered; });
}

bool Order::nextStep() {
    if (current_ < steps_.size())
        ++current_;
    return current_ < steps_.size();
}

std::size_t Order::productCount() const {
    std::size_t n = 0;
    for (const auto& step : steps_)
        n += step.size();
    return n;
}

} // namespace crumb
