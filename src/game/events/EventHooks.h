/*
 * Names the event's replaceable operations, each with the signature that callers and replacements
 * share. Code that writes call(hooks::showItem, record) reaches a descriptor's replacement, while
 * a direct call such as Event::showItem(record) goes past it, which is how a derived kind runs its
 * base's step.
 */
#pragma once

#include <string>

#include "engine/Millis.h"
#include "framework/Hook.h"
#include "framework/Record.h"

namespace crumb::hooks {

// Operations of the event that a descriptor's hook may replace; the event calls its own through these.

inline constexpr Hook<void()> onInitialized{"onInitialized"};
inline constexpr Hook<void()> onShiftStart{"onShiftStart"};
inline constexpr Hook<void()> onStart{"onStart"};
inline constexpr Hook<void()> doStartAnimation{"doStartAnimation"};
inline constexpr Hook<int()> getNumItemsTodo{"getNumItemsTodo"};
inline constexpr Hook<void()> showItems{"showItems"};
// The record stands for the item: Event's own showItem finds the EventItem by it and does nothing
// when there is none.
inline constexpr Hook<void(RecordPtr)> showItem{"showItem"};
inline constexpr Hook<void(RecordPtr)> hideItem{"hideItem"};
inline constexpr Hook<void(RecordPtr)> itemDone{"itemDone"};
inline constexpr Hook<void(RecordPtr)> onItemDone{"onItemDone"};
inline constexpr Hook<void(RecordPtr)> restoreItem{"restoreItem"};
inline constexpr Hook<void(RecordPtr)> removeDecals{"removeDecals"};
inline constexpr Hook<double()> getProgress{"getProgress"};
inline constexpr Hook<void()> onProgress{"onProgress"};
inline constexpr Hook<void()> eventWon{"eventWon"};
inline constexpr Hook<void()> eventLost{"eventLost"};
inline constexpr Hook<void()> onShiftFinish{"onShiftFinish"};
inline constexpr Hook<void(double)> onTick{"onTick"};

} // namespace crumb::hooks
