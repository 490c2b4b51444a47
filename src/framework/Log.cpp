#include "framework/Log.h"

#include <cstdio>

namespace crumb {

void Log::emit(Level level, std::string_view message) {
    static constexpr const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", names[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

bool RecordingLog::contains(std::string_view text) const {
    for (const auto& line : lines)
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace crumb
