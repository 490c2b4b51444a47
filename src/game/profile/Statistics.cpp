/*
 * Maps statistics to their names and back, and merges two sets of counts, with the enum value as
 * the index throughout.
 */
#include "game/profile/Statistics.h"

#include <algorithm>

namespace crumb {

namespace {
// The order must match the enum, since both lookups go by position.
constexpr std::array<std::string_view, kStatisticCount> kNames = {
    "groupsServed",    "twoGroupCheckouts", "threeGroupCheckouts", "productsGrown",
    "timesNotSpilled", "pointsScored",      "bestThreeGroupRun",
};
}

std::string_view statisticName(Statistic s) {
    return kNames[static_cast<std::size_t>(s)];
}

std::optional<Statistic> statisticNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Statistic>(i);
    return std::nullopt;
}

void Statistics::merge(const Statistics& other) {
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const auto s = static_cast<Statistic>(i);
        // Runs of 4 and 6 merge to 6, while 4 and 6 groups served add up to 10.
        if (s == Statistic::BestThreeGroupRun)
            set(s, std::max(get(s), other.get(s)));
        else
            add(s, other.get(s));
    }
}

} // namespace crumb
