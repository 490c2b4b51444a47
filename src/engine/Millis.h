#pragma once

#include <cstdint>

namespace crumb {

/// Game time in milliseconds.
using Millis = std::int64_t;

} // namespace crumb
