#pragma once

#include <stdexcept>
#include <string>

namespace crumb {

/// A programming error in code or content: a failed assertion or a broken class contract.
/// The engine catches it at the edge of each handler, logs it and goes on with the frame.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises a ScriptError with the message when the condition does not hold.
inline void check(bool condition, const std::string& message) {
    if (!condition)
        throw ScriptError(message);
}

} // namespace crumb
