#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crumb {

/// A place in a description: line and column (in bytes), both counted from 1.
struct SourcePosition {
    int line = 1;
    int column = 1;
};

/// One word, literal or sign of the description language.
struct Token {
    enum class Kind {
        EndOfFile,
        Name,
        Number,
        String,
        // reserved words
        And,
        Break,
        Do,
        Else,
        Elseif,
        End,
        False,
        For,
        Function,
        If,
        In,
        Local,
        Nil,
        Not,
        Or,
        Repeat,
        Return,
        Then,
        True,
        Until,
        While,
        // signs
        Assign,
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Concat,
        Plus,
        Minus,
        Star,
        Slash,
        Percent,
        LeftParen,
        RightParen,
        LeftBrace,
        RightBrace,
        LeftBracket,
        RightBracket,
        Comma,
        Semicolon,
        Dot,
    };

    Kind kind = Kind::EndOfFile;
    SourcePosition at;
    std::string_view source; ///< the token as written, for messages
    std::string text;        ///< a name, or a string's bytes once its escapes are read
    double number = 0;
};

/// The kind of a reserved word, or nothing for any other name.
std::optional<Token::Kind> reservedWord(std::string_view name);
/// How a kind of token is written ("'='", "'end'"), or what it is ("a name"), for messages.
std::string describe(Token::Kind kind);
/// What a token is, as messages show what was found: "'foo'", "end of file".
std::string describe(const Token& token);

} // namespace crumb
