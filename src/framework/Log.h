#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crumb {

/// Where the game's messages go. The default writes to stderr; tests and the test rig keep them.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    virtual ~Log() = default;
    virtual void write(Level level, std::string_view message);

    void debug(std::string_view m) { write(Level::Debug, m); }
    void info(std::string_view m) { write(Level::Info, m); }
    void warning(std::string_view m) { write(Level::Warning, m); }
    void error(std::string_view m) { write(Level::Error, m); }
};

/// A log that keeps every line, for tests and for the test rig's report.
class RecordingLog : public Log {
public:
    struct Line {
        Level level;
        std::string text;
    };
    void write(Level level, std::string_view message) override { lines.push_back({level, std::string(message)}); }
    bool contains(std::string_view text) const;

    std::vector<Line> lines;
};

} // namespace crumb
