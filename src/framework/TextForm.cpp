/*
 * Turns values into text: numbers, quoted strings, and whole records for messages. textForm starts
 * a new TextWriter for a record, whose record and value methods call each other down through
 * nested records and share the set of records already met. Anything else goes straight to plain,
 * so a string passed to textForm itself comes out bare, while one inside a record is quoted.
 */
#include "framework/TextForm.h"

#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "framework/Function.h"
#include "framework/Object.h"
#include "framework/Record.h"

namespace crumb {

std::string formatNumber(double n) {
    if (std::isnan(n))
        return n < 0 ? "-nan" : "nan";
    if (std::isinf(n))
        return n < 0 ? "-inf" : "inf";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\0':
            out += "\\000";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

namespace {

bool isName(std::string_view s) {
    // The cast is needed because the character tests are undefined for negative values, which a
    // plain char can have above 127.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

class TextWriter {
public:
    std::string value(const Value& v) {
        if (v.isString())
            return quoted(v.asString());
        if (const Record* r = v.record())
            return seen_.count(r) ? "<table>" : record(*r);
        return plain(v);
    }

    std::string record(const Record& r) {
        // Marked before its contents are walked, so a record that contains itself ends in
        // "<table>" instead of recursing without end. The mark is not taken back: a record listed
        // twice side by side is also written out just the first time.
        seen_.insert(&r);
        std::string out = "{";
        bool first = true;
        auto add = [&](const std::string& item) {
            if (!first)
                out += ",";
            out += item;
            first = false;
        };
        const std::size_t n = r.length();
        for (std::size_t i = 1; i <= n; ++i)
            add(value(r.at(i)));
        for (const auto& [k, v] : r) {
            // Positions 1 to n are already out; with n = 2, a key 7 is still written here, as
            // "[7]=" and its value.
            if (k.position() >= 1 && k.position() <= n)
                continue;
            add(key(k) + "=" + value(v));
        }
        return out + "}";
    }

    static std::string plain(const Value& v) {
        switch (v.kind()) {
        case Kind::Nil:
            return "nil";
        case Kind::Boolean:
            return v.asBool() ? "true" : "false";
        case Kind::Number:
            return formatNumber(v.asNumber());
        case Kind::String:
            return v.asString();
        case Kind::Record:
            return "table";
        case Kind::Function:
            return "function: " + v.function()->name();
        case Kind::Object: {
            // A reference whose object has died reads as nil.
            auto o = v.object();
            return o ? o->toString() : "nil";
        }
        }
        return "nil";
    }

private:
    std::string key(const Key& k) {
        if (k.isString() && isName(k.string()))
            return k.string();
        return "[" + value(k.toValue()) + "]";
    }

    std::unordered_set<const Record*> seen_;
};

} // namespace

std::string textForm(const Value& v) {
    if (const Record* r = v.record())
        return TextWriter().record(*r);
    return TextWriter::plain(v);
}

} // namespace crumb
