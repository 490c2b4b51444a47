#pragma once

#include <string>
#include <vector>

namespace crumb {

class Environment;

/// A party at one table whose guests order in rounds through the day's order event, as the stories bring them:
/// at the first order they all call out, at the first food of a round they eat and drink, and when a round is
/// served, or the party runs out of time, they sit back. Food that comes after the last round starts nothing.
struct PartyGuests {
    /// The level's names of the guests, and what each does when the food comes ("EAT" or "DRINK").
    std::vector<std::string> names;
    std::vector<std::string> feast;
};

/// Registers the day's four hooks under its prefix ("shift3_10."): `orderFirstTime`, `objectAllProductsDone` and
/// `eventLost` of the event, and `onDeliverProducts` of the level.
void registerPartyHooks(Environment& env, const std::string& day, PartyGuests guests);

} // namespace crumb
