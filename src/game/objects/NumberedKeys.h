#pragma once

#include <string_view>
#include <vector>

#include "framework/Value.h"

namespace crumb {

class Object;

/// The most entries of a numbered list of keys (`item1` to `item20`).
inline constexpr int kMostNumberedKeys = 20;

/// The values of an object's numbered keys, a prefix and a number from 1 to 20, in number order; numbers that
/// are missing are skipped.
std::vector<Value> numberedValues(const Object& object, std::string_view prefix);

} // namespace crumb
