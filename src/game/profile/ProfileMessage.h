#pragma once

#include <string>

namespace crumb {

/// Something about the saved game that the player is to be told: the text ids of a dialog's header and text, and
/// for the log what exactly happened.
struct ProfileMessage {
    std::string header;
    std::string text;
    std::string detail;
};

} // namespace crumb
