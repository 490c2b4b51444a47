#pragma once

#include <optional>
#include <string>

#include "framework/Hook.h"

namespace crumb {
class Task;
}

namespace crumb::hooks {

// Operations of room objects that an event or content may replace on one object.

inline constexpr Hook<bool(Task&)> onWorkStart{"onWorkStart"};
inline constexpr Hook<bool(Task&, double)> onWorkUpdate{"onWorkUpdate"};
inline constexpr Hook<bool(Task&)> onWorkClick{"onWorkClick"};
inline constexpr Hook<void(Task&)> onWorkFinish{"onWorkFinish"};
inline constexpr Hook<void(Task&)> onWorkCancel{"onWorkCancel"};
inline constexpr Hook<void(Task&)> onActorWorkStart{"onActorWorkStart"};
inline constexpr Hook<void(Task&)> onActorWorkFinish{"onActorWorkFinish"};
inline constexpr Hook<std::optional<bool>(std::string, double, double, bool)> onCommit{"onCommit"};
inline constexpr Hook<void()> onDisplayStockChange{"onDisplayStockChange"};

} // namespace crumb::hooks
