#include <charconv>
#include <cmath>

#include "framework/Json.h"
#include "framework/JsonDocument.h"

namespace crumb {

namespace {

constexpr double kLargestWhole = 9007199254740992.0; // 2^53: every whole number up to it is exact

void writeNumber(std::string& out, double n) {
    if (!std::isfinite(n)) {
        out += "null";
        return;
    }
    char buffer[32];
    std::to_chars_result r{};
    if (n == std::floor(n) && std::fabs(n) <= kLargestWhole)
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(n));
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, n);
    out.append(buffer, r.ptr);
}

void indent(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void write(std::string& out, const JsonValue& v, int depth) {
    switch (v.kind()) {
    case JsonValue::Kind::Null:
        out += "null";
        break;
    case JsonValue::Kind::Boolean:
        out += *v.boolean() ? "true" : "false";
        break;
    case JsonValue::Kind::Number:
        writeNumber(out, *v.number());
        break;
    case JsonValue::Kind::String:
        appendJsonString(out, *v.string());
        break;
    case JsonValue::Kind::Array: {
        const auto& items = *v.array();
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            out += i ? "," : "";
            indent(out, depth + 1);
            write(out, items[i], depth + 1);
        }
        if (!items.empty())
            indent(out, depth);
        out += ']';
        break;
    }
    case JsonValue::Kind::Object: {
        const auto& members = *v.members();
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            out += i ? "," : "";
            indent(out, depth + 1);
            appendJsonString(out, members[i].first);
            out += ": ";
            write(out, members[i].second, depth + 1);
        }
        if (!members.empty())
            indent(out, depth);
        out += '}';
        break;
    }
    }
}

} // namespace

std::string writeJson(const JsonValue& value) {
    std::string out;
    write(out, value, 0);
    out += '\n';
    return out;
}

} // namespace crumb
