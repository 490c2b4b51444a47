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
    /// Writes the message when its level is at least the log's priority.
    void write(Level level, std::string_view message) {
        if (level >= priority_)
            emit(level, message);
    }
    void setPriority(Level level) { priority_ = level; }
    Level priority() const { return priority_; }

    void debug(std::string_view m) { write(Level::Debug, m); }
    void info(std::string_view m) { write(Level::Info, m); }
    void warning(std::string_view m) { write(Level::Warning, m); }
    void error(std::string_view m) { write(Level::Error, m); }

protected:
    virtual void emit(Level level, std::string_view message);

private:
    Level priority_ = Level::Debug;
};

/// A log that keeps every line, for tests and for the test rig's report.
class RecordingLog : public Log {
public:
    struct Line {
        Level level;
        std::string text;
    };
    bool contains(std::string_view text) const;

    std::vector<Line> lines;

protected:
    void emit(Level level, std::string_view message) override { lines.push_back({level, std::string(message)}); }
};

} // namespace crumb
