#pragma once

#include <string>

#include "framework/Hook.h"
#include "framework/Record.h"

namespace crumb::hooks {

// Operations of the level that a level description may replace with a hook of its own.

inline constexpr Hook<void(std::string, RecordPtr)> handleTrigger{"handleTrigger"};
inline constexpr Hook<void()> onLevelInitialized{"onLevelInitialized"};
inline constexpr Hook<void(RecordPtr, Value)> spawnCustomerGroup{"spawnCustomerGroup"};

} // namespace crumb::hooks
