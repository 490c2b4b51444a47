#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/DescriptionToken.h"

namespace crumb {

/// Cuts description text into tokens, one at a time, skipping blanks and comments.
/// A fault (a cut-off string or comment, a stray or binary byte) raises a DescriptionError.
class DescriptionLexer {
public:
    /// `file` names the text in messages; the text must outlive the lexer and its tokens.
    DescriptionLexer(std::string_view text, std::string file);

    Token next();
    const std::string& file() const { return file_; }
    [[noreturn]] void fail(SourcePosition at, const std::string& message) const;

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    unsigned char peek(std::size_t ahead = 0) const;
    SourcePosition position() const { return {line_, static_cast<int>(pos_ - lineStart_) + 1}; }
    void newline();
    void skipBlanksAndComments();
    void skipComment();
    void checkByte(unsigned char c) const;

    void readName(Token& t);
    void readNumber(Token& t);
    void readString(Token& t);
    void readEscape(std::string& out);
    void readSign(Token& t);

    std::string_view text_;
    std::string file_;
    std::size_t pos_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

} // namespace crumb
