#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/Record.h"

namespace crumb {

class Object;

/// What the click wrappers need of the hint manager, the profile and the level.
struct HintServices {
    std::function<bool(std::string_view arrowId)> hasArrow;
    /// Removes the arrows of an id; true when it removed something.
    std::function<bool(std::string_view arrowId, bool animated)> removeArrows;
    std::function<void(std::string_view hintId)> setNeverShowHint;
    std::function<void(std::string_view hintId)> removeNeverShowHint;
    /// Whether the profile may still show the hint.
    std::function<bool(std::string_view hintId)> mayShowHint;
    /// A hint bubble (`hintId`, `x`, `y`, `target`, `subject`, `showButton`, ...).
    std::function<void(const Record& hint)> openHint;
    /// A pointing arrow (`hintId`, `parent`, `x`, `y`, `type`).
    std::function<void(const Record& arrow)> placeArrow;
    /// The level's next step of an arrow chain, when the level has one.
    std::function<void(std::string_view arrowId, Object& object)> onArrowRemoved;
};

/// The next click on the object marks the hint as never to be shown again; then the object clicks as before.
void switchNeverShowHintClick(Object& object, std::string hintId, const HintServices& hints);

/// The next click on the object removes the arrows of the id and, when one was showing, lets the level place the
/// next arrow of its chain; then the object clicks as before. A second call before that click replaces the first.
void switchHintArrowClick(Object& object, std::string arrowId, const HintServices& hints);

/// When the customer group leaves, an arrow chain that still points at its order comes down and its first hint
/// may show again. A group is wrapped once in its life.
void switchCustomerGroupLeave(Object& group, std::string hintId, const HintServices& hints);

} // namespace crumb
