#pragma once

#include "framework/Value.h"

namespace crumb {

/// True when two values hold the same tree: the same keys with the same values, records that are shared or
/// hold themselves in one being shared or held the same way in the other. NaN matches NaN; functions and
/// objects match only themselves.
bool sameTree(const Value& a, const Value& b);

} // namespace crumb
