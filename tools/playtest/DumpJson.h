#pragma once

#include <nlohmann/json.hpp>

#include "framework/Value.h"

namespace crumb::playtest {

/// The rig's JSON form of a value: a record numbered 1 to n is an array, any other record an object with its
/// entries in their order, number and boolean keys written as strings; a hook is its name. Numbers that are not finite
/// are null. Raises a ScriptError for a record that holds itself.
nlohmann::ordered_json dumpJson(const Value& value);

/// One line of output; bytes that are not UTF-8 become replacement characters.
std::string dumpLine(const nlohmann::ordered_json& json);

} // namespace crumb::playtest
