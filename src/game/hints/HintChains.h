#pragma once

#include <string_view>

namespace crumb {

class CruLevel;
class Object;

// The guidance that follows a closed hint or a tapped arrow: the next arrow or hint of its chain. A chain whose
// next object the level lacks simply ends.

/// After the bubble of `hintId` has closed; `object` is what it was about.
void followClosedHint(CruLevel& level, std::string_view hintId, Object* object);
/// After the player tapped `object`, whose arrow `arrowId` was showing.
void followRemovedArrow(CruLevel& level, std::string_view arrowId, Object* object);
/// An arrow over the middle of the object, in the drag layer, which the object's next tap takes down.
void placeCompoundArrow(CruLevel& level, std::string_view arrowId, Object* object);

} // namespace crumb
