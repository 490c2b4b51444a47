/*
 * Fires records in order as the time given to advance uses up their delays. waited_ is the time
 * not yet used and next_ the position reached, and remaining is worked out from both.
 */
#include "game/level/Timeline.h"

#include <cmath>

namespace crumb {

Millis Timeline::delayOf(const Record& r) const {
    const double delay = r.get(Key("delay")).asNumber(0);
    const bool spawn = r.get(Key("trigger")).asString() == "spawn";
    // With a factor of 1.5, a spawn delay of 1000 becomes 1500.
    return static_cast<Millis>(std::llround(spawn ? delay * spawnDelay_ : delay));
}

Timeline::Timeline(const Record& desc) {
    if (const Record* list = desc.get(Key("triggers")).record())
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (list->at(i).isRecord())
                triggers_.push_back(list->at(i).recordPtr());
    if (triggers_.empty())
        next_ = 1;
}

void Timeline::advance(Millis dt, const Fire& fire) {
    if (over())
        return;
    waited_ += dt;
    // Several records may fall due in one frame; each waits its own delay after the one before.
    while (next_ <= triggers_.size()) {
        const RecordPtr& record = triggers_[next_ - 1];
        const Millis delay = delayOf(*record);
        if (waited_ < delay)
            break;
        // The surplus counts towards the next record: delays of 100 and 50 both fire in a step of
        // 160, leaving 10.
        waited_ -= delay;
        // Moved on before the callback, which therefore sees this record as done in over() and
        // remaining().
        ++next_;
        fire(record->get(Key("trigger")).asString(), record);
    }
    if (next_ > triggers_.size())
        next_ = triggers_.size() + 1;
}

Millis Timeline::remaining() const {
    Millis left = -waited_;
    for (std::size_t i = next_; i <= triggers_.size(); ++i)
        left += delayOf(*triggers_[i - 1]);
    return left < 0 ? 0 : left;
}

} // namespace crumb
