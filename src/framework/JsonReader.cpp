/*
 * Reads JSON text by recursive descent and gives JsonValue its lookup and growing methods. One
 * cursor moves over the text: `value` picks a reader by the next byte, and arrays and objects call
 * it again for their contents, one level deeper. Each reader leaves the cursor just past what it
 * consumed. Any fault throws a Failure with the cursor's offset, which `readJson` turns into an
 * empty result and a message. The size limit is checked before reading starts, the depth limit on
 * entering each container.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "framework/JsonDocument.h"

namespace crumb {

// Searches in order, member by member. The pointer leads into this object's storage, so adding a
// member may invalidate it.
const JsonValue* JsonValue::find(std::string_view key) const {
    if (const Members* m = members())
        for (const auto& [k, v] : *m)
            if (k == key)
                return &v;
    return nullptr;
}

JsonValue& JsonValue::add(std::string key, JsonValue value) {
    // Raises std::bad_variant_access when the value is not an object. The reference returned holds
    // only until the next add, which may move the members.
    auto& m = std::get<Members>(v_);
    m.emplace_back(std::move(key), std::move(value));
    return m.back().second;
}

void JsonValue::push(JsonValue value) {
    std::get<Array>(v_).push_back(std::move(value));
}

namespace {

// `what` points at string literals, so it stays valid after the throw has unwound the reader.
struct Failure {
    std::size_t at;
    const char* what;
};

class Reader {
public:
    Reader(std::string_view text, int maxDepth) : s_(text), maxDepth_(maxDepth) {}

    JsonValue document() {
        skipBlanks();
        JsonValue v = value(0);
        skipBlanks();
        if (i_ != s_.size())
            fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const char* what) const { throw Failure{i_, what}; }
    bool atEnd() const { return i_ >= s_.size(); }
    // The end reads as a zero byte, which no rule of the grammar accepts outside a string, so
    // callers need no separate end check. Strings test `atEnd` themselves.
    char peek() const { return atEnd() ? '\0' : s_[i_]; }

    void skipBlanks() {
        while (!atEnd() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }

    // Checks no word boundary: "truex" is read as true, and the "x" is then refused by whoever
    // looks for what follows.
    void expectWord(std::string_view word) {
        if (s_.substr(i_, word.size()) != word)
            fail("not a value");
        i_ += word.size();
    }

    JsonValue value(int depth) {
        switch (peek()) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return JsonValue(string());
        case 't':
            expectWord("true");
            return JsonValue(true);
        case 'f':
            expectWord("false");
            return JsonValue(false);
        case 'n':
            expectWord("null");
            return JsonValue();
        default:
            // Everything else comes here, the end of the text included, and `number` refuses what
            // begins no number.
            return JsonValue(number());
        }
    }

    // The outermost container has depth 1. With a limit of 1, "[[1]]" fails at byte 1, since this
    // runs before the cursor passes the bracket.
    void enter(int depth) const {
        if (depth > maxDepth_)
            fail("nested too deeply");
    }

    JsonValue array(int depth) {
        enter(depth);
        ++i_;
        JsonValue out(JsonValue::Array{});
        skipBlanks();
        if (peek() == ']') {
            ++i_;
            return out;
        }
        for (;;) {
            skipBlanks();
            out.push(value(depth));
            skipBlanks();
            if (peek() == ',') {
                ++i_;
                // Going round again demands another value, so a trailing comma is refused: "[1,]"
                // fails at byte 3, where "]" begins no value.
                continue;
            }
            if (peek() != ']')
                fail("expected ',' or ']'");
            ++i_;
            return out;
        }
    }

    JsonValue object(int depth) {
        enter(depth);
        ++i_;
        JsonValue out = JsonValue::object();
        skipBlanks();
        if (peek() == '}') {
            ++i_;
            return out;
        }
        for (;;) {
            skipBlanks();
            // Also refuses a comma before the closing brace, as a key must follow it.
            if (peek() != '"')
                fail("expected a key");
            std::string key = string();
            skipBlanks();
            if (peek() != ':')
                fail("expected ':'");
            ++i_;
            skipBlanks();
            out.add(std::move(key), value(depth));
            skipBlanks();
            if (peek() == ',') {
                ++i_;
                continue;
            }
            if (peek() != '}')
                fail("expected ',' or '}'");
            ++i_;
            // Done once at the end, so the offset in the message is just past the closing brace
            // rather than at the second key.
            requireUniqueKeys(*out.members());
            return out;
        }
    }

    void requireUniqueKeys(const JsonValue::Members& members) const {
        std::vector<std::string_view> keys;
        keys.reserve(members.size());
        for (const auto& member : members)
            keys.push_back(member.first);
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
            fail("a key stands twice in one object");
    }

    // The grammar is walked by hand first, because std::from_chars would also take forms that JSON
    // forbids, such as "inf". The conversion then has to consume exactly the span that was walked.
    double number() {
        const std::size_t start = i_;
        if (peek() == '-')
            ++i_;
        if (peek() == '0') {
            // A zero ends the whole part. In "01" the "1" stays unread and is refused as text
            // after the value.
            ++i_;
        } else if (peek() >= '1' && peek() <= '9') {
            digits();
        } else {
            fail("not a value");
        }
        if (peek() == '.') {
            ++i_;
            if (!digits())
                fail("a fraction needs digits");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++i_;
            if (peek() == '+' || peek() == '-')
                ++i_;
            if (!digits())
                fail("an exponent needs digits");
        }
        double out = 0;
        const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + i_, out);
        // A number too large for a double, such as 1e999, ends here instead of becoming infinity.
        if (ec != std::errc() || end != s_.data() + i_ || !std::isfinite(out))
            fail("a number out of range");
        return out;
    }

    // Tells whether at least one digit was read, which a fraction and an exponent both require.
    bool digits() {
        const std::size_t start = i_;
        while (peek() >= '0' && peek() <= '9')
            ++i_;
        return i_ > start;
    }

    // Reads exactly four digits, in either case, and stops at the first that is wrong. "00e9"
    // builds up 0, 0, 14 and then 14 * 16 + 9 = 233.
    unsigned hex4() {
        unsigned out = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = peek();
            unsigned d = 0;
            if (c >= '0' && c <= '9')
                d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = static_cast<unsigned>(c - 'A' + 10);
            else
                fail("a bad \\u escape");
            out = out * 16 + d;
            ++i_;
        }
        return out;
    }

    // The lead byte holds the top bits and each further byte six more. U+20AC takes the third
    // branch and gives E2 82 AC. Surrogates must not be passed in; `escapedCodePoint` refuses lone
    // ones and joins pairs.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::uint32_t escapedCodePoint() {
        const unsigned first = hex4();
        if (first >= 0xDC00 && first <= 0xDFFF)
            fail("a lone surrogate");
        if (first < 0xD800 || first > 0xDBFF)
            return first;
        // A high surrogate means nothing alone, so a second escape must follow at once.
        if (s_.substr(i_, 2) != "\\u")
            fail("a lone surrogate");
        i_ += 2;
        const unsigned second = hex4();
        if (second < 0xDC00 || second > 0xDFFF)
            fail("a lone surrogate");
        // Each half carries ten bits. D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    void escape(std::string& out) {
        // Skips the backslash; the letter is then passed before the switch, so that `hex4` begins
        // at the first digit.
        ++i_;
        const char c = peek();
        ++i_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u':
            appendUtf8(out, escapedCodePoint());
            break;
        default:
            // Steps back so that the offset reported is that of the wrong letter.
            --i_;
            fail("a bad escape");
        }
    }

    /// One UTF-8 sequence copied as it is, after checking that it is the shortest form of a code point that is no
    /// surrogate and no more than U+10FFFF.
    void utf8Sequence(std::string& out) {
        const auto lead = static_cast<unsigned char>(s_[i_]);
        int more = 0;
        std::uint32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            cp = lead & 0x07;
        } else {
            fail("not UTF-8");
        }
        // The last byte needed is at i_ + more, which must lie inside the text before the loop
        // reads it.
        if (i_ + static_cast<std::size_t>(more) >= s_.size())
            fail("not UTF-8");
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(s_[i_ + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                fail("not UTF-8");
            cp = (cp << 6) | (c & 0x3F);
        }
        // Two-byte forms need no test, as their leads begin at 0xC2. E0 80 80 decodes to 0 and is
        // refused as overlong; F4 90 80 80 decodes to 0x110000 and is refused as too large.
        const bool overlong = (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            fail("not UTF-8");
        out.append(s_.substr(i_, static_cast<std::size_t>(more) + 1));
        i_ += static_cast<std::size_t>(more) + 1;
    }

    std::string string() {
        // The cursor must be on the opening quote, which both callers have checked.
        ++i_;
        std::string out;
        for (;;) {
            if (atEnd())
                fail("a string without its end");
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return out;
            }
            // Line breaks and tabs must therefore be written as escapes.
            if (c < 0x20)
                fail("a control character in a string");
            if (c == '\\')
                escape(out);
            else if (c < 0x80)
                out += s_[i_++];
            else
                utf8Sequence(out);
        }
    }

    // Only a view: the text must outlive the reader. The values read hold their own copies of
    // strings.
    std::string_view s_;
    std::size_t i_ = 0;
    int maxDepth_;
};

} // namespace

std::optional<JsonValue> readJson(std::string_view text, std::string* why, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        if (why)
            *why = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    try {
        return Reader(text, limits.maxDepth).document();
    } catch (const Failure& f) {
        // `why` is written only on failure and keeps its old content on success. For "[1,]" it
        // becomes "at byte 3: not a value".
        if (why)
            *why = "at byte " + std::to_string(f.at) + ": " + f.what;
        return std::nullopt;
    }
}

} // namespace crumb
