/*
 * Pays extra score for soups and for special friends, and filters which customer groups may spawn.
 * Upgrades are asked for through the level's `hasUpgrade`, while the amounts come from the sprite
 * or character that earns them. The friends' bonus has its own payer because payBonus finds its
 * source by sprite name, and here the source is the paying character.
 */
#include "game/shifts/Rest5Defaults.h"

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/shifts/RestaurantBonus.h"

namespace crumb {

namespace {

// A match anywhere in the string counts, so a soup with further ingredients or states added to its
// name still earns the bonus.
bool isVeggieSoup(const std::string& product) {
    return product.find("#veggiesoup") != std::string::npos;
}

// A level whose `hasUpgrade` is not set counts as having bought nothing.
bool bought(const CruLevel& level, std::string_view upgrade) {
    return level.hasUpgrade && level.hasUpgrade(upgrade);
}

/// A special friend pays its own bonus, read on the friend.
void payFriendBonus(CruLevel& level, Character& payer, Millis delay) {
    // The cast drops any fraction before both uses, so a value of 12.9 scores 12 and also shows
    // 12.
    const auto points = static_cast<std::int64_t>(payer.calcValue("extraFriendsBonus"));
    const Point at = floaterOf(&payer);
    level.handleScore(static_cast<double>(points), at.x, at.y, false, delay);
    const std::string text =
        level.engine().texts().getString("SPECIALFRIEND_BONUS").value_or("") + std::to_string(points);
    level.effects().createScoreFloater(level.floaterLayer(), text, at.x, at.y, static_cast<double>(points), 0);
}

} // namespace

void registerRest5DefaultsHooks(Environment& env) {
    env.registerHook("rest5_defaults.onDelivered", [](Object* self, Args args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        // Two conditions hold here: the upgrade must be bought, and payBonus must also find a
        // "pot" sprite in the level.
        if (level && !args.empty() && isVeggieSoup(args[0].asString()) && bought(*level, "pot"))
            payBonus(*level, "pot", "extraSoupbowlBonus", "R5_EXTRASOUPBOWL_BONUS", floaterOf(level->hero()), 0);
        return Value();
    });
    env.registerHook("rest5_defaults.onCustomerPay", [](Object* self, Args args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        auto* payer = args.empty() ? nullptr : dynamic_cast<Character*>(args[0].object().get());
        if (level && payer && payer->get("specialFriend").asBool()) {
            // The delay is the third argument; a call with fewer arguments pays without delay.
            const auto delay = static_cast<Millis>(args.size() > 2 ? args[2].asNumber() : 0);
            payFriendBonus(*level, *payer, delay);
        }
        return Value();
    });
    // Friends stay away until the invitations have gone out; every other group comes as the level spawns it.
    env.registerHook("rest5_defaults.spawnCustomerGroup", [](Object* self, Args args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        const RecordPtr meta = args.empty() ? RecordPtr() : args[0].recordPtr();
        if (!level || !meta)
            return Value();
        // Returning here skips the level's own spawning below, so the uninvited group never enters
        // through this call.
        if (meta->get(Key("specialFriend")).asBool() && !bought(*level, "invitingfriends"))
            return Value();
        // This hook stands in for the level's operation, so it has to call the base version
        // itself, qualified to bypass virtual dispatch. A missing second argument is passed on as
        // nil.
        level->CruLevel::spawnCustomerGroup(meta, args.size() > 1 ? args[1] : Value());
        return Value();
    });
}

} // namespace crumb
