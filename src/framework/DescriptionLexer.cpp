/*
 * Turns description text into tokens, one for each call of `next`. A call skips blanks and
 * comments, notes the position, and lets the first byte choose a reader, which moves `pos_` past
 * the token and fills in its kind and value. The readers share `pos_`, `line_` and `lineStart_`,
 * so a line break must go through `newline` or later positions would be wrong. A fault leaves
 * through `fail` as a `DescriptionError`, and the end of the text gives an `EndOfFile` token.
 */
#include "framework/DescriptionLexer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "framework/DescriptionError.h"

namespace crumb {

namespace {

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(unsigned char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(unsigned char c) {
    if (isDigit(c))
        return c - '0';
    // Setting bit 0x20 makes a letter lower case: 'F' becomes 'f', and 'f' - 'a' + 10 is 15. The
    // caller must have checked that the byte is a hexadecimal digit.
    return (c | 0x20) - 'a' + 10;
}

bool isNameStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || isDigit(c);
}

bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

std::string hexByte(unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", c);
    return buf;
}

// A decimal numeral, or nothing when the text is none. Out-of-range numerals saturate as they would in
// the writer's own arithmetic: huge ones become infinite, tiny ones zero.
std::optional<double> decimalValue(std::string_view s) {
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    // Tested before the error code, so text with something left over is no numeral even when its
    // value is out of range.
    if (end != s.data() + s.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        auto e = s.find_first_of("eE");
        // The sign of the exponent tells the two cases apart: "1e999" becomes infinite and
        // "1e-999" becomes 0.
        bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        return tiny ? 0.0 : HUGE_VAL;
    }
    if (ec != std::errc())
        return std::nullopt;
    return d;
}

} // namespace

DescriptionLexer::DescriptionLexer(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

// It always throws, and callers count on that: the code after a call to it assumes that the fault
// is not there.
void DescriptionLexer::fail(SourcePosition at, const std::string& message) const {
    throw DescriptionError(file_, at.line, at.column, message);
}

unsigned char DescriptionLexer::peek(std::size_t ahead) const {
    // Reading past the end gives 0, so lookahead needs no bounds test. A NUL byte in the text also
    // reads as 0, which is why callers ask `atEnd` to tell the two apart.
    return pos_ + ahead < text_.size() ? static_cast<unsigned char>(text_[pos_ + ahead]) : 0;
}

// A line break is "\n", "\r", "\r\n" or "\n\r": files written on any system count their lines alike.
void DescriptionLexer::newline() {
    unsigned char first = peek();
    ++pos_;
    unsigned char second = peek();
    // Two different break bytes in a row are one break, two equal ones are two: "\r\n" counts one
    // line, "\n\n" counts two.
    if (!atEnd() && (second == '\n' || second == '\r') && second != first)
        ++pos_;
    ++line_;
    lineStart_ = pos_;
}

// Bytes that no description holds outside a string: NUL and control codes mean the file is binary.
void DescriptionLexer::checkByte(unsigned char c) const {
    if (c == 0)
        fail(position(), "unexpected NUL byte: this is not description text");
    if ((c < 0x20 && !isBlank(c) && c != '\n' && c != '\r') || c == 0x7F)
        fail(position(), "unexpected control byte " + hexByte(c) + ": this is not description text");
}

void DescriptionLexer::skipBlanksAndComments() {
    while (!atEnd()) {
        unsigned char c = peek();
        if (c == '\n' || c == '\r')
            newline();
        else if (isBlank(c))
            ++pos_;
        else if (c == '-' && peek(1) == '-')
            skipComment();
        else
            return;
    }
}

void DescriptionLexer::skipComment() {
    // Kept so that an unfinished block comment is reported where it opens and not at the end of
    // the text.
    SourcePosition start = position();
    pos_ += 2;
    bool block = peek() == '[' && peek(1) == '[';
    if (block)
        pos_ += 2;
    while (!atEnd()) {
        unsigned char c = peek();
        // The first "]]" closes the comment, so block comments do not nest.
        if (block && c == ']' && peek(1) == ']') {
            pos_ += 2;
            return;
        }
        if (c == '\n' || c == '\r') {
            // A line comment leaves its line break unread for `skipBlanksAndComments` to count.
            if (!block)
                return;
            newline();
            continue;
        }
        // Bytes from 0x80 up are let through, so a comment may hold text beyond ASCII.
        if (c < 0x80)
            checkByte(c);
        ++pos_;
    }
    if (block)
        fail(start, "unfinished comment: expected ']]' to close it");
}

Token DescriptionLexer::next() {
    skipBlanksAndComments();
    Token t;
    t.at = position();
    std::size_t start = pos_;
    if (atEnd()) {
        t.kind = Token::Kind::EndOfFile;
        return t;
    }
    unsigned char c = peek();
    if (isNameStart(c))
        readName(t);
    else if (isDigit(c) || (c == '.' && isDigit(peek(1))))
        readNumber(t);
    else if (c == '"' || c == '\'')
        readString(t);
    else
        readSign(t);
    // The token as written: for a string it includes the quotes and the raw escapes, which `text`
    // does not.
    t.source = text_.substr(start, pos_ - start);
    return t;
}

void DescriptionLexer::readName(Token& t) {
    std::size_t start = pos_;
    while (!atEnd() && isNameChar(peek()))
        ++pos_;
    t.text = std::string(text_.substr(start, pos_ - start));
    // The whole name is read before it is looked up, so a longer name that begins with a reserved
    // word stays a name.
    t.kind = reservedWord(t.text).value_or(Token::Kind::Name);
}

// Takes the numeral as far as it goes, letters included, so that "3x" or "1..2" is one malformed
// number rather than a number followed by something else.
void DescriptionLexer::readNumber(Token& t) {
    std::size_t start = pos_;
    bool hex = peek() == '0' && (peek(1) == 'x' || peek(1) == 'X');
    while (!atEnd()) {
        unsigned char c = peek();
        // A sign belongs to the numeral just after an exponent letter: "1e-5" is one token, "1-5"
        // is three. In hexadecimal 'e' is a digit, so "0xe-1" stops before the minus.
        bool exponent = !hex && (c == 'e' || c == 'E');
        if (exponent && (peek(1) == '+' || peek(1) == '-'))
            pos_ += 2;
        else if (isNameChar(c) || c == '.')
            ++pos_;
        else
            break;
    }
    std::string_view s = text_.substr(start, pos_ - start);
    t.kind = Token::Kind::Number;
    if (hex) {
        std::string_view digits = s.substr(2);
        // "0x" with no digits after it is malformed.
        bool valid = !digits.empty();
        double value = 0;
        for (char d : digits) {
            valid = valid && isHexDigit(static_cast<unsigned char>(d));
            if (valid)
                value = value * 16 + hexValue(static_cast<unsigned char>(d));
        }
        if (valid) {
            t.number = value;
            return;
        }
    } else if (auto value = decimalValue(s)) {
        t.number = *value;
        return;
    }
    fail(t.at, "malformed number '" + std::string(s) + "'");
}

void DescriptionLexer::readString(Token& t) {
    const unsigned char quote = peek();
    ++pos_;
    t.kind = Token::Kind::String;
    const std::string unfinished = std::string("unfinished string: expected a closing ") + char(quote);
    while (true) {
        // Must come before the byte is looked at, since `peek` gives 0 here as well and the NUL
        // message below would be the wrong one.
        if (atEnd())
            fail(t.at, unfinished);
        unsigned char c = peek();
        if (c == quote) {
            ++pos_;
            return;
        }
        if (c == '\n' || c == '\r')
            fail(t.at, unfinished + " before the end of the line");
        if (c == 0)
            fail(position(), "unexpected NUL byte in a string: write it as \\000");
        if (c == '\\') {
            // `readEscape` appends the byte and moves `pos_` past the whole escape itself.
            readEscape(t.text);
            continue;
        }
        // Every other byte stands for itself, as the writer leaves it.
        t.text += static_cast<char>(c);
        ++pos_;
    }
}

void DescriptionLexer::readEscape(std::string& out) {
    // The position of the backslash, which errors in this escape point to.
    SourcePosition at = position();
    ++pos_;
    if (atEnd())
        fail(at, "unfinished string: the text ends after a backslash");
    unsigned char c = peek();
    auto simple = [&](char byte) {
        out += byte;
        ++pos_;
    };
    switch (c) {
    case 'n':
        return simple('\n');
    case 't':
        return simple('\t');
    case 'r':
        return simple('\r');
    case 'a':
        return simple('\a');
    case 'b':
        return simple('\b');
    case 'f':
        return simple('\f');
    case 'v':
        return simple('\v');
    case '\\':
    case '"':
    case '\'':
        return simple(static_cast<char>(c));
    case '\n':
    case '\r':
        // A backslash before a line break carries the string on to the next line. `newline` keeps
        // the count right and takes "\r\n" as one, and the text gets a single '\n' whichever break
        // the file uses.
        newline();
        out += '\n';
        return;
    case 'x': {
        if (!isHexDigit(peek(1)) || !isHexDigit(peek(2)))
            fail(at, "expected two hexadecimal digits after \\x");
        // "\x41" gives 4 * 16 + 1 = 65, the letter 'A'. `pos_` still stands on the 'x', hence the
        // step of 3.
        out += static_cast<char>(hexValue(peek(1)) * 16 + hexValue(peek(2)));
        pos_ += 3;
        return;
    }
    default:
        break;
    }
    if (isDigit(c)) {
        int value = 0;
        // Takes one to three digits and no more: "\0651" is byte 65 followed by the character '1'.
        for (int i = 0; i < 3 && isDigit(peek()); ++i, ++pos_)
            value = value * 10 + (peek() - '0');
        // Three digits reach 999, but a byte ends at 255, so "\300" is refused.
        if (value > 255)
            fail(at, "decimal escape too large: \\" + std::to_string(value) + " (at most \\255)");
        out += static_cast<char>(value);
        return;
    }
    std::string shown = c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : hexByte(c);
    fail(at, "invalid escape sequence \\" + shown);
}

void DescriptionLexer::readSign(Token& t) {
    using Kind = Token::Kind;
    unsigned char c = peek();
    auto take = [&](Kind kind, std::size_t length) {
        t.kind = kind;
        pos_ += length;
    };
    // The two-byte signs are tried before their one-byte beginnings, or "<=" would come out as "<"
    // and "=".
    bool twice = peek(1) == '=';
    switch (c) {
    case '=':
        return twice ? take(Kind::Equal, 2) : take(Kind::Assign, 1);
    case '~':
        if (twice)
            return take(Kind::NotEqual, 2);
        // A lone '~' is no sign and falls through to the errors below.
        break;
    case '<':
        return twice ? take(Kind::LessEqual, 2) : take(Kind::Less, 1);
    case '>':
        return twice ? take(Kind::GreaterEqual, 2) : take(Kind::Greater, 1);
    case '.':
        return peek(1) == '.' ? take(Kind::Concat, 2) : take(Kind::Dot, 1);
    case '+':
        return take(Kind::Plus, 1);
    case '-':
        return take(Kind::Minus, 1);
    case '*':
        return take(Kind::Star, 1);
    case '/':
        return take(Kind::Slash, 1);
    case '%':
        return take(Kind::Percent, 1);
    case '(':
        return take(Kind::LeftParen, 1);
    case ')':
        return take(Kind::RightParen, 1);
    case '{':
        return take(Kind::LeftBrace, 1);
    case '}':
        return take(Kind::RightBrace, 1);
    case '[':
        return take(Kind::LeftBracket, 1);
    case ']':
        return take(Kind::RightBracket, 1);
    case ',':
        return take(Kind::Comma, 1);
    case ';':
        return take(Kind::Semicolon, 1);
    default:
        break;
    }
    // Control bytes get the message about binary files first; what is left is either a byte beyond
    // ASCII, shown by its code, or a printable character, shown as itself.
    checkByte(c);
    if (c >= 0x80)
        fail(t.at, "unexpected byte " + hexByte(c) + " outside a string");
    fail(t.at, std::string("unexpected character '") + char(c) + "'");
}

} // namespace crumb
