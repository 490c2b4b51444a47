#pragma once

#include <string>
#include <string_view>

#include "framework/Value.h"

namespace crumb {

/// A number as the description language writes it: at most 14 significant digits, whole numbers without a
/// point, exponent form below 1e-4 and from 1e14 on.
std::string formatNumber(double n);

/// A string in double quotes with the description language's escapes.
std::string quoted(std::string_view s);

/// The text form of a value for messages: records as "{1,2,x=3}", shared records as "<table>".
std::string textForm(const Value& v);

} // namespace crumb
