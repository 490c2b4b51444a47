#pragma once

#include <optional>

#include "framework/DescriptionLexer.h"
#include "framework/DescriptionTree.h"

namespace crumb {

/// Reads the statements of a description file, or one expression of data, into a tree.
/// The whole text is read before anything runs, so a file with a fault changes nothing.
class DescriptionParser {
public:
    enum class Mode {
        File, ///< statements, with calls of the built-ins
        Data, ///< one expression without any call
    };

    DescriptionParser(DescriptionLexer& lexer, Mode mode);

    Block parseFile();
    ExprPtr parseData();

private:
    class Nesting;

    const Token& ahead();
    Token take();
    bool accept(Token::Kind kind);
    void expect(Token::Kind kind, const std::string& purpose = "");
    [[noreturn]] void expected(const std::string& what);
    [[noreturn]] void fail(SourcePosition at, const std::string& message) const { lexer_.fail(at, message); }

    Block parseBlock();
    bool blockEnds() const;
    Stmt parseStatement();
    Stmt parseIf();
    Stmt parseReturn();
    [[noreturn]] void refuse();

    ExprPtr parseExpression(int limit = 0);
    ExprPtr parseSimple();
    ExprPtr parseSuffixed();
    ExprPtr parsePrimary();
    ExprPtr parseCall(ExprPtr callee);
    ExprPtr parseRecord();
    ExprPtr finish(ExprPtr e);

    DescriptionLexer& lexer_;
    Mode mode_;
    Token current_;
    std::optional<Token> next_;
    int depth_ = 0;
};

} // namespace crumb
