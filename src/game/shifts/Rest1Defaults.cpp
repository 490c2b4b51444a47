#include "game/shifts/Rest1Defaults.h"

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

namespace {

/// Where a bonus over a character floats up: its own floater point, or above its head.
Point floaterOf(Object* who) {
    if (!who)
        return {};
    const Value own = who->get("floaterPosition");
    if (own.record())
        return Convert<Point>::from(own);
    auto* node = dynamic_cast<Node*>(who);
    return node ? Point{node->x, node->y - 160} : Point{};
}

/// Pays the tuning value `value` of the room's sprite `sprite`, if the room has it, at `at` after `delay` ms,
/// with a floater of the text `textId` followed by the points.
void payBonus(CruLevel& level, const char* sprite, const char* value, const char* textId, Point at, Millis delay) {
    auto* source = dynamic_cast<SpriteExt*>(level.getSpriteExt(sprite));
    if (!source)
        return;
    const auto points = static_cast<std::int64_t>(source->calcValue(value));
    level.handleScore(static_cast<double>(points), at.x, at.y, false, delay);
    const std::string text = level.engine().texts().getString(textId).value_or("") + std::to_string(points);
    level.effects().createScoreFloater(level.floaterLayer(), text, at.x, at.y, static_cast<double>(points), 0);
}

bool isBigEgg(const std::string& product) {
    return product == "#egg_big.ready#mushroom" || product == "#egg_big.ready#salt_pepper";
}

} // namespace

void registerRest1DefaultsHooks(Environment& env) {
    env.registerHook("rest1_defaults.onDelivered", [](Object* self, Args args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        if (level && !args.empty() && isBigEgg(args[0].asString()))
            payBonus(*level, "ostrich", "bigEggBonus", "R1_BIGEGG_BONUS", floaterOf(level->hero()), 0);
        return Value();
    });
    env.registerHook("rest1_defaults.onCustomerPay", [](Object* self, Args args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        if (!level)
            return Value();
        Object* payer = !args.empty() ? args[0].object().get() : nullptr;
        const auto delay = static_cast<Millis>(args.size() > 2 ? args[2].asNumber() : 0);
        payBonus(*level, "flowers_porch_upgrade", "extraPorchBonus", "R1_PORCHFLOWERS_BONUS", floaterOf(payer), delay);
        return Value();
    });
}

} // namespace crumb
