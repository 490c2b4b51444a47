#pragma once

#include "engine/Millis.h"
#include "framework/Function.h"
#include "framework/Point.h"

namespace crumb {

class CruLevel;
class Object;

/// Where a bonus over a character floats up: its own floater point, or above its head.
Point floaterOf(Object* who);

/// Pays the tuning value `value` of the room's sprite `sprite`, if the room has it, at `at` after `delay` ms,
/// with a floater of the text `textId` followed by the points. A room without the sprite pays nothing.
void payBonus(CruLevel& level, const char* sprite, const char* value, const char* textId, Point at, Millis delay);

/// A restaurant's `onCustomerPay` hook (the paying character, the register, the pay delay) for an upgrade that pays
/// every guest who pays: the bonus floats over the payer, the pay delay later.
Value payGuestBonus(Object* level, Args args, const char* sprite, const char* value, const char* textId);

} // namespace crumb
