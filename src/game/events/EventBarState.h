#pragma once

#include <cmath>
#include <optional>
#include <string>

namespace crumb {

/// What the head-up bar shows of the day's event: its icon and caption, a bar of its progress, and its count
/// against a target. The event writes it; the bar of the head-up display draws it.
struct EventBarState {
    bool active = false;
    bool showBar = true;
    bool showValue = true;
    bool showTarget = true;
    bool soundOnProgress = true;
    double startValue = 0;
    double progress = 0; ///< 0 to 1
    double targetValue = 1;
    std::optional<double> value; ///< nothing: the count follows the progress
    std::string description;     ///< a text id; empty: the bar's own caption
    std::string icon;            ///< a resource id; empty: the bar's own icon

    /// The count shown beside the bar.
    double shownValue() const { return value ? *value : std::round(progress * targetValue); }
    void incValue(double count) { value = shownValue() + count; }
};

} // namespace crumb
