/*
 * Looks up and changes one player's progress: day results, upgrades, memories, collectibles and
 * hints. The changing methods check their input first and report whether anything changed.
 */
#include "game/profile/PlayerProfile.h"

namespace crumb {

const DayResult* PlayerProfile::result(std::string_view levelFile) const {
    auto it = days.find(levelFile);
    return it == days.end() ? nullptr : &it->second;
}

bool PlayerProfile::isObjectBought(std::string_view upgrade, int restaurant) const {
    // A lookup with find adds no empty entry for a restaurant without upgrades.
    auto it = upgrades.find(restaurant);
    return it != upgrades.end() && it->second.contains(upgrade);
}

Purchase PlayerProfile::buy(std::string_view upgrade, int restaurant, std::int64_t price) {
    if (isObjectBought(upgrade, restaurant))
        return Purchase::AlreadyOwned;
    // A negative price would add credits. A price equal to the credits is accepted and leaves 0.
    if (price < 0 || price > credits)
        return Purchase::TooExpensive;
    credits -= price;
    upgrades[restaurant].emplace(upgrade);
    return Purchase::Bought;
}

bool PlayerProfile::missedMemory(int index) {
    if (index < 1 || index > kMemories || hasMemory(index))
        return false;
    return memoriesMissed.insert(index).second;
}

bool PlayerProfile::capturedMemory(int index) {
    if (index < 1 || index > kMemories)
        return false;
    // A memory is never in both sets; the profile reader refuses a player who has one in both.
    memoriesMissed.erase(index);
    return memoriesCaptured.insert(index).second;
}

bool PlayerProfile::foundQuillmereObject(int id) {
    return id >= 1 && id <= kCollectibles && collectibles.insert(id).second;
}

void PlayerProfile::removeNeverShowHint(std::string_view hintId) {
    if (auto it = hintsNeverShown.find(hintId); it != hintsNeverShown.end())
        hintsNeverShown.erase(it);
}

} // namespace crumb
