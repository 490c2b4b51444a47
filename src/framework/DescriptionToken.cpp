/*
 * Holds the tables that tie reserved words and signs to token kinds, and reads them in both
 * directions. A name is looked up to see whether it is a reserved word, and a kind is turned back
 * into its spelling for messages. Both directions scan the same tables, so a spelling is kept in
 * one place.
 */
#include "framework/DescriptionToken.h"

#include <array>
#include <utility>

namespace crumb {

namespace {

using Kind = Token::Kind;

// The count must match the list: a larger one would leave entries with an empty word and the kind
// of value zero, EndOfFile, and an empty name would then match them.
constexpr std::array<std::pair<std::string_view, Kind>, 21> kReserved{{
    {"and", Kind::And},           {"break", Kind::Break}, {"do", Kind::Do},       {"else", Kind::Else},
    {"elseif", Kind::Elseif},     {"end", Kind::End},     {"false", Kind::False}, {"for", Kind::For},
    {"function", Kind::Function}, {"if", Kind::If},       {"in", Kind::In},       {"local", Kind::Local},
    {"nil", Kind::Nil},           {"not", Kind::Not},     {"or", Kind::Or},       {"repeat", Kind::Repeat},
    {"return", Kind::Return},     {"then", Kind::Then},   {"true", Kind::True},   {"until", Kind::Until},
    {"while", Kind::While},
}};

constexpr std::array<std::pair<std::string_view, Kind>, 22> kSigns{{
    {"=", Kind::Assign},     {"==", Kind::Equal},      {"~=", Kind::NotEqual},     {"<", Kind::Less},
    {"<=", Kind::LessEqual}, {">", Kind::Greater},     {">=", Kind::GreaterEqual}, {"..", Kind::Concat},
    {"+", Kind::Plus},       {"-", Kind::Minus},       {"*", Kind::Star},          {"/", Kind::Slash},
    {"%", Kind::Percent},    {"(", Kind::LeftParen},   {")", Kind::RightParen},    {"{", Kind::LeftBrace},
    {"}", Kind::RightBrace}, {"[", Kind::LeftBracket}, {"]", Kind::RightBracket},  {",", Kind::Comma},
    {";", Kind::Semicolon},  {".", Kind::Dot},
}};

} // namespace

std::optional<Token::Kind> reservedWord(std::string_view name) {
    for (const auto& [word, kind] : kReserved)
        if (word == name)
            return kind;
    return std::nullopt;
}

std::string describe(Token::Kind kind) {
    switch (kind) {
    case Kind::EndOfFile:
        return "end of file";
    case Kind::Name:
        return "a name";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    default:
        // Words and signs leave the switch here and are found in the tables below.
        break;
    }
    for (const auto& [word, k] : kReserved)
        if (k == kind)
            return "'" + std::string(word) + "'";
    for (const auto& [sign, k] : kSigns)
        if (k == kind)
            return "'" + std::string(sign) + "'";
    return "a token";
}

std::string describe(const Token& token) {
    if (token.kind == Kind::EndOfFile)
        return "end of file";
    // A source of 30 bytes shows its first 24 and "..."; one of exactly 24 is shown whole.
    constexpr std::size_t kShown = 24;
    std::string_view s = token.source;
    std::string shown(s.substr(0, kShown));
    if (s.size() > kShown)
        shown += "...";
    return "'" + shown + "'";
}

} // namespace crumb
