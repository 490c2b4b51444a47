#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/Value.h"

namespace crumb {

/// The value as JSON text: a record numbered 1 to n (an empty one too) is a list, any other record an object,
/// whose keys must be strings. A record shared by two branches is written twice; one inside itself raises a
/// ScriptError, as does a key that is no string or a value that JSON cannot hold. Numbers that are not finite
/// are null. Nil is "null"; a value that JSON cannot hold, given on its own, gives nothing.
///
/// Without whitespace the text is on one line with a blank after each colon; with it, each entry is on a line
/// of its own, indented by tabs.
std::optional<std::string> serializeToJSON(const Value& value, bool whitespace = false);

/// Appends the text as a JSON string. JSON text must be UTF-8: a byte that begins no well-formed sequence becomes
/// the replacement character.
void appendJsonString(std::string& out, std::string_view s);

} // namespace crumb
