#pragma once

#include <string>
#include <vector>

namespace crumb {

class Environment;

/// The guests of a party table who order, eat and drink with the table's order event: who they are, by the names
/// that the day's scenes give them, and what each does at the first food to arrive ("EAT" or "DRINK").
struct PartyGuests {
    std::vector<std::string> names;
    std::vector<std::string> feast;
};

/// The four hooks of a party day, under the day's name: the guests all order at the table's first order, start
/// their feast at the first delivery (and only once: food after the last order starts nothing), and sit back when
/// the last order is served or the event is lost.
void registerPartyHooks(Environment& env, const std::string& day, const PartyGuests& guests);

} // namespace crumb
