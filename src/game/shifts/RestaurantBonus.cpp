/*
 * Works out where a bonus appears, how much it is worth and what its text says. The hooks of the
 * restaurants call payBonus directly or go through payGuestBonus, which unpacks the hook's
 * arguments first. The points are read from the sprite that grants them, so tuning that sprite
 * changes both the score and the text.
 */
#include "game/shifts/RestaurantBonus.h"

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

Point floaterOf(Object* who) {
    if (!who)
        return {};
    const Value own = who->get("floaterPosition");
    // A position set on the object itself wins over the computed one.
    if (own.record())
        return Convert<Point>::from(own);
    auto* node = dynamic_cast<Node*>(who);
    // Y grows downwards: a node at (300, 500) gets its floater at (300, 340). Anything that is not
    // a node falls back to the default point.
    return node ? Point{node->x, node->y - 160} : Point{};
}

void payBonus(CruLevel& level, const char* sprite, const char* value, const char* textId, Point at, Millis delay) {
    auto* source = dynamic_cast<SpriteExt*>(level.getSpriteExt(sprite));
    if (!source)
        return;
    const auto points = static_cast<std::int64_t>(source->calcValue(value));
    level.handleScore(static_cast<double>(points), at.x, at.y, false, delay);
    // If the text is not found, the floater shows the bare number.
    const std::string text = level.engine().texts().getString(textId).value_or("") + std::to_string(points);
    level.effects().createScoreFloater(level.floaterLayer(), text, at.x, at.y, static_cast<double>(points), 0);
}

Value payGuestBonus(Object* self, Args args, const char* sprite, const char* value, const char* textId) {
    auto* level = dynamic_cast<CruLevel*>(self);
    if (!level)
        return Value();
    Object* payer = !args.empty() ? args[0].object().get() : nullptr;
    const auto delay = static_cast<Millis>(args.size() > 2 ? args[2].asNumber() : 0);
    // A missing payer does not cancel the bonus; floaterOf then supplies the default point.
    payBonus(*level, sprite, value, textId, floaterOf(payer), delay);
    return Value();
}

} // namespace crumb
