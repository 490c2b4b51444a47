#pragma once

#include <string>

#include "framework/Hook.h"

namespace crumb::hooks {

// Operations that content, an event or a wrapper may replace on one node. Call them with `node.call(hook)`.

/// A tap on a clickable node; true when it was handled.
inline constexpr Hook<bool()> onClick{"onClick"};
/// A scene or dialog has come on screen.
inline constexpr Hook<void()> onShow{"onShow"};
/// A command that an animation step sends to the node.
inline constexpr Hook<void(std::string)> onCommand{"onCommand"};

} // namespace crumb::hooks
