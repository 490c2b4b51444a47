#pragma once

#include <string>

#include "framework/Hook.h"
#include "framework/Record.h"

namespace crumb::hooks {

// Operations of the level that a level description may replace with a hook of its own.

inline constexpr Hook<void(std::string, RecordPtr)> handleTrigger{"handleTrigger"};
inline constexpr Hook<void()> onLevelInitialized{"onLevelInitialized"};
inline constexpr Hook<void(RecordPtr, Value)> spawnCustomerGroup{"spawnCustomerGroup"};
/// A hint bubble has closed; the object is what it was about.
inline constexpr Hook<void(std::string, Object*)> onHintClosed{"onHintClosed"};
/// The player tapped an object whose arrow was showing; the next arrow of the chain may follow.
inline constexpr Hook<void(std::string, Object*)> onArrowRemoved{"onArrowRemoved"};
/// An arrow over the middle of the object, which its next tap takes down.
inline constexpr Hook<void(std::string, Object*)> doCompoundArrow{"doCompoundArrow"};

} // namespace crumb::hooks
