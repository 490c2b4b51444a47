#pragma once

#include <optional>

#include "engine/Cursor.h"
#include "framework/Value.h"

namespace crumb {

class Event;
class Node;

/// The cursor that a `customCursor` record describes: `image`, the hot spot `x`, `y` (the point of the picture
/// under the pointer), `frameTime` for an image of several frames, and `mousePointer` "none" to hide the
/// system's pointer. Nothing without an image.
std::optional<CursorLook> cursorOf(const Value& record);

/// The cursor over the room under `under` (the object a tap there would reach, or nullptr): the event's while it
/// runs, but not over an object whose `useCustomCursor` is false (an item done); over an object whose
/// `useCustomCursor` is true, the event's whether it runs or not. Nothing without an event or its cursor.
std::optional<CursorLook> eventCursor(const Event* event, const Node* under);

} // namespace crumb
