#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace crumb {

/// The counts that the trophies measure, summed over every day the player has finished.
enum class Statistic {
    GroupsServed,
    TwoGroupCheckouts,
    ThreeGroupCheckouts,
    ProductsGrown,
    TimesNotSpilled,
    PointsScored,
    /// The longest run of three-group checkouts one after another within a day.
    BestThreeGroupRun,
};

inline constexpr std::size_t kStatisticCount = 7;

/// The name a statistic has in the saved profile.
std::string_view statisticName(Statistic s);
std::optional<Statistic> statisticNamed(std::string_view name);

/// One number for each statistic.
class Statistics {
public:
    std::int64_t get(Statistic s) const { return counts_[index(s)]; }
    void set(Statistic s, std::int64_t value) { counts_[index(s)] = value; }
    void add(Statistic s, std::int64_t by) { counts_[index(s)] += by; }
    /// Sums the other's counts into these; a best run is the longer of the two.
    void merge(const Statistics& other);

private:
    static std::size_t index(Statistic s) { return static_cast<std::size_t>(s); }
    std::array<std::int64_t, kStatisticCount> counts_{};
};

} // namespace crumb
