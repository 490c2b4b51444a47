/*
 * Turns script values into JSON text by walking them recursively and appending to one output
 * string. Records become lists or objects, and the set of records still open on the way down
 * reveals a record that contains itself. Strings pass through an escaper that copies well-formed
 * UTF-8 and replaces the rest, so the text stays valid whatever bytes a string holds. A value that
 * cannot be written raises an error when it is nested, but gives nothing when it is the whole
 * input.
 */
#include "framework/Json.h"

#include <cmath>
#include <unordered_set>

#include "framework/Record.h"
#include "framework/ScriptError.h"
#include "framework/TextForm.h"

namespace crumb {

namespace {

bool continuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

/// The length of the well-formed UTF-8 sequence at the start of s, or 0 when there is none.
std::size_t sequenceLength(std::string_view s) {
    // The caller must pass at least one byte, as the lead is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms. The bytes E2
    // 82 AC take the next branch and give 3.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    }
    // The size is tested before the second byte is read; the order of these conditions matters.
    if (length == 0 || s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!continuation(byte(i)))
            return 0;
    return length;
}

std::string keyText(const Key& key) {
    if (key.isString())
        return key.string();
    if (key.isBoolean())
        return key.boolean() ? "true" : "false";
    return formatNumber(key.number());
}

class JsonWriter {
public:
    explicit JsonWriter(bool whitespace) : spaced_(whitespace) {}

    void write(std::string& out, const Value& value, const std::string& indent) {
        switch (value.kind()) {
        case Kind::Nil:
            out += "null";
            return;
        case Kind::Boolean:
            out += value.asBool() ? "true" : "false";
            return;
        case Kind::Number:
            out += std::isfinite(value.asNumber()) ? formatNumber(value.asNumber()) : "null";
            return;
        case Kind::String:
            appendJsonString(out, value.asString());
            return;
        case Kind::Record:
            writeRecord(out, *value.record(), indent);
            return;
        default:
            // Reached only by nested values, because `serializeToJSON` turns away a function or
            // object given on its own.
            throw ScriptError("Cannot serialize a value of kind '" + std::string(value.typeName()) +
                              "' into JSON: " + textForm(value));
        }
    }

private:
    void writeRecord(std::string& out, const Record& record, const std::string& indent) {
        // A failed insert means that the record is one of its own ancestors, which would otherwise
        // recurse without end.
        if (!open_.insert(&record).second)
            throw ScriptError("Trying to save a recursive table into JSON. Impossibru!");
        // Equal counts mean that no entry lies outside the list part. A record with entries 1, 2
        // and "name" has size 3 and length 2, so it goes the object way and raises at its number
        // keys.
        const bool list = record.size() == record.length();
        const std::string inner = indent + "\t";
        out += list ? '[' : '{';
        bool first = true;
        // Starts an entry: a separator before all but the first, then, with whitespace, a new line
        // at the inner indent.
        auto begin = [&] {
            if (!first)
                out += spaced_ ? ", " : ",";
            first = false;
            if (spaced_)
                out += "\n" + inner;
        };
        if (list) {
            for (std::size_t i = 1; i <= record.length(); ++i) {
                begin();
                write(out, record.at(i), inner);
            }
        } else {
            for (const auto& [key, value] : record) {
                if (!key.isString())
                    throw ScriptError("Cannot serialize a '" + std::string(key.toValue().typeName()) + "' key: '" +
                                      keyText(key));
                begin();
                appendJsonString(out, key.string());
                out += spaced_ ? ":" : ": ";
                write(out, value, inner);
            }
        }
        // Applies to an empty record too, whose brackets then stand on two lines.
        if (spaced_)
            out += "\n" + indent;
        out += list ? ']' : '}';
        // Without this, a second branch that shares the record would be taken for a cycle.
        open_.erase(&record);
    }

    bool spaced_;
    std::unordered_set<const Record*> open_; ///< the records being written: the ancestors of the current one
};

} // namespace

void appendJsonString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Since i is below the size, the rest passed on is never empty.
            if (std::size_t n = sequenceLength(s.substr(i))) {
                out.append(s.substr(i, n));
                i += n;
            } else {
                // Only one byte is skipped, so reading resumes at the next one: E2 82 followed by
                // "x" gives two replacement characters and then "x".
                out += "\\ufffd";
                ++i;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

std::optional<std::string> serializeToJSON(const Value& value, bool whitespace) {
    if (value.isFunction() || value.isObject())
        return std::nullopt;
    std::string out;
    JsonWriter(whitespace).write(out, value, "");
    return out;
}

} // namespace crumb
