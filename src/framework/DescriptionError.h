/*
 * Keeps a fault's place twice: joined into the text of `what()`, as in "a.desc:3:7: message", and
 * as separate fields.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace crumb {

/// A fault in a description file, reported as "file:line:column: message".
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(std::string file, int line, int column, std::string message)
        : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message),
          file_(std::move(file)), line_(line), column_(column), message_(std::move(message)) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    int column_;
    std::string message_;
};

} // namespace crumb
