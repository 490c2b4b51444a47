#pragma once

#include <string>
#include <vector>

namespace crumb {
class Environment;
}

namespace crumb::playtest {

/// The upgrades of a restaurant that a player has bought by the start of one of its days, when every day before
/// it was won at its target and no better: the credits of those days (one for every ten points) spent in each
/// restaurant's shop as its days come, cheapest first, as long as they pay for the next.
std::vector<std::string> earnedUpgrades(Environment& env, int restaurant, int day);

} // namespace crumb::playtest
