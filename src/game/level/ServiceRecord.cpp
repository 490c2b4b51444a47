/*
 * Works out each payment's bonus from the chain and customer type left by the payment before.
 */
#include "game/level/ServiceRecord.h"

namespace crumb {

double ServiceRecord::paid(const std::string& customerType, const Bonuses& values) {
    double bonus = 0;
    // chain_ is still the old count here, so a chain's first group gets nothing.
    if (chain_ > 0)
        bonus += values.chain;
    if (!customerType.empty() && customerType == lastType_)
        bonus += values.sameType;
    ++chain_;
    ++served_;
    lastType_ = customerType;
    return bonus;
}

void ServiceRecord::leftAngry() {
    ++angry_;
    chain_ = 0;
    lastType_.clear();
}

} // namespace crumb
