#include "framework/DescriptionParser.h"

#include <algorithm>

#include "framework/DescriptionLimits.h"

namespace crumb {

namespace {

using Tok = Token::Kind;

struct BinaryPriority {
    Operator op;
    int left;
    int right; ///< lower than `left` for the operators that group to the right
};

constexpr int kUnaryPriority = 12;

std::optional<BinaryPriority> binaryPriority(Tok kind) {
    switch (kind) {
    case Tok::Or:
        return BinaryPriority{Operator::Or, 1, 1};
    case Tok::And:
        return BinaryPriority{Operator::And, 2, 2};
    case Tok::Equal:
        return BinaryPriority{Operator::Equal, 3, 3};
    case Tok::NotEqual:
        return BinaryPriority{Operator::NotEqual, 3, 3};
    case Tok::Less:
        return BinaryPriority{Operator::Less, 3, 3};
    case Tok::LessEqual:
        return BinaryPriority{Operator::LessEqual, 3, 3};
    case Tok::Greater:
        return BinaryPriority{Operator::Greater, 3, 3};
    case Tok::GreaterEqual:
        return BinaryPriority{Operator::GreaterEqual, 3, 3};
    case Tok::Concat:
        return BinaryPriority{Operator::Concat, 9, 8};
    case Tok::Plus:
        return BinaryPriority{Operator::Add, 10, 10};
    case Tok::Minus:
        return BinaryPriority{Operator::Subtract, 10, 10};
    case Tok::Star:
        return BinaryPriority{Operator::Multiply, 11, 11};
    case Tok::Slash:
        return BinaryPriority{Operator::Divide, 11, 11};
    case Tok::Percent:
        return BinaryPriority{Operator::Modulo, 11, 11};
    default:
        return std::nullopt;
    }
}

std::string where(SourcePosition at) {
    return std::to_string(at.line) + ":" + std::to_string(at.column);
}

ExprPtr node(Expr::Type type, SourcePosition at) {
    auto e = std::make_unique<Expr>();
    e->type = type;
    e->at = at;
    return e;
}

ExprPtr literal(Value v, SourcePosition at) {
    auto e = node(Expr::Type::Literal, at);
    e->literal = std::move(v);
    return e;
}

} // namespace

/// Counts one level of nesting while it lives; too many levels are a fault, not a stack overflow.
class DescriptionParser::Nesting {
public:
    Nesting(DescriptionParser& parser, SourcePosition at) : parser_(parser) {
        if (parser_.depth_ >= kMaxNesting)
            parser_.fail(at, "nested too deeply (more than " + std::to_string(kMaxNesting) + " levels)");
        ++parser_.depth_;
    }
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    DescriptionParser& parser_;
};

DescriptionParser::DescriptionParser(DescriptionLexer& lexer, Mode mode) : lexer_(lexer), mode_(mode) {
    current_ = lexer_.next();
}

const Token& DescriptionParser::ahead() {
    if (!next_)
        next_ = lexer_.next();
    return *next_;
}

Token DescriptionParser::take() {
    Token t = std::move(current_);
    if (next_) {
        current_ = std::move(*next_);
        next_.reset();
    } else if (t.kind != Tok::EndOfFile) {
        current_ = lexer_.next();
    }
    return t;
}

bool DescriptionParser::accept(Tok kind) {
    if (current_.kind != kind)
        return false;
    take();
    return true;
}

void DescriptionParser::expected(const std::string& what) {
    fail(current_.at, "expected " + what + ", found " + describe(current_));
}

void DescriptionParser::expect(Tok kind, const std::string& purpose) {
    if (current_.kind != kind)
        expected(describe(kind) + (purpose.empty() ? "" : " " + purpose));
    take();
}

Block DescriptionParser::parseFile() {
    Block block = parseBlock();
    if (current_.kind != Tok::EndOfFile)
        expected("a statement");
    return block;
}

ExprPtr DescriptionParser::parseData() {
    ExprPtr e = parseExpression();
    expect(Tok::EndOfFile, "after the expression");
    return e;
}

bool DescriptionParser::blockEnds() const {
    // `elseif` too, so that an `if` that meets one says that it expected its `end`.
    return current_.kind == Tok::EndOfFile || current_.kind == Tok::End || current_.kind == Tok::Else ||
           current_.kind == Tok::Elseif;
}

Block DescriptionParser::parseBlock() {
    Block block;
    while (!blockEnds()) {
        if (accept(Tok::Semicolon))
            continue;
        if (current_.kind == Tok::Return) {
            block.push_back(parseReturn());
            break;
        }
        block.push_back(parseStatement());
    }
    return block;
}

Stmt DescriptionParser::parseReturn() {
    Stmt s;
    s.type = Stmt::Type::Return;
    s.at = take().at;
    if (!blockEnds() && current_.kind != Tok::Semicolon)
        s.value = parseExpression();
    accept(Tok::Semicolon);
    if (!blockEnds())
        fail(current_.at,
             "'return' must be the last statement of its block, but " + describe(current_) + " follows it");
    return s;
}

// Descriptions hold data: what would make them a program is refused with a word on why.
void DescriptionParser::refuse() {
    switch (current_.kind) {
    case Tok::For:
    case Tok::While:
    case Tok::Repeat:
        fail(current_.at, "loops are not allowed in descriptions");
    case Tok::Function:
        fail(current_.at, "function definitions are not allowed in descriptions");
    case Tok::Local:
        fail(current_.at, "'local' is not allowed in descriptions: assign a global or a field");
    default:
        expected("a statement");
    }
}

Stmt DescriptionParser::parseStatement() {
    if (current_.kind == Tok::If)
        return parseIf();
    if (current_.kind != Tok::Name && current_.kind != Tok::LeftParen)
        refuse();
    Stmt s;
    s.at = current_.at;
    ExprPtr e = parseSuffixed();
    if (current_.kind == Tok::Assign) {
        if (e->type != Expr::Type::Global && e->type != Expr::Type::Index)
            fail(current_.at, "only a name or a field can be assigned to");
        take();
        s.type = Stmt::Type::Assign;
        s.target = std::move(e);
        s.value = parseExpression();
        return s;
    }
    if (e->type != Expr::Type::Call)
        expected("'='");
    s.type = Stmt::Type::Call;
    s.value = std::move(e);
    return s;
}

Stmt DescriptionParser::parseIf() {
    Stmt s;
    s.type = Stmt::Type::If;
    s.at = current_.at;
    Nesting nesting(*this, s.at);
    take();
    s.value = parseExpression();
    expect(Tok::Then, "after the condition of the 'if' at " + where(s.at));
    s.then = parseBlock();
    if (accept(Tok::Else))
        s.otherwise = parseBlock();
    expect(Tok::End, "to close the 'if' at " + where(s.at));
    return s;
}

// Every level of records, parentheses and operators passes through here, so this one count bounds them all.
ExprPtr DescriptionParser::parseExpression(int limit) {
    Nesting nesting(*this, current_.at);
    ExprPtr left;
    if (current_.kind == Tok::Not || current_.kind == Tok::Minus) {
        Token sign = take();
        left = node(Expr::Type::Unary, sign.at);
        left->op = sign.kind == Tok::Not ? Operator::Not : Operator::Negate;
        left->operands.push_back(parseExpression(kUnaryPriority));
        left = finish(std::move(left));
    } else {
        left = parseSimple();
    }
    for (auto p = binaryPriority(current_.kind); p && p->left > limit; p = binaryPriority(current_.kind)) {
        Token sign = take();
        ExprPtr right = parseExpression(p->right);
        auto e = node(Expr::Type::Binary, sign.at);
        e->op = p->op;
        e->operands.push_back(std::move(left));
        e->operands.push_back(std::move(right));
        left = finish(std::move(e));
    }
    return left;
}

ExprPtr DescriptionParser::parseSimple() {
    SourcePosition at = current_.at;
    switch (current_.kind) {
    case Tok::Number:
        return literal(take().number, at);
    case Tok::String:
        return literal(take().text, at);
    case Tok::Nil:
        take();
        return literal(Value(), at);
    case Tok::True:
    case Tok::False:
        return literal(take().kind == Tok::True, at);
    case Tok::LeftBrace:
        return parseRecord();
    case Tok::Function:
        refuse();
    default:
        return parseSuffixed();
    }
}

ExprPtr DescriptionParser::parsePrimary() {
    if (current_.kind == Tok::Name) {
        auto e = node(Expr::Type::Global, current_.at);
        e->name = take().text;
        return e;
    }
    if (current_.kind == Tok::LeftParen) {
        SourcePosition at = take().at;
        ExprPtr e = parseExpression();
        expect(Tok::RightParen, "to close the '(' at " + where(at));
        return e;
    }
    expected("an expression");
}

ExprPtr DescriptionParser::parseSuffixed() {
    ExprPtr e = parsePrimary();
    while (true) {
        SourcePosition at = current_.at;
        ExprPtr key;
        if (current_.kind == Tok::Dot) {
            take();
            if (current_.kind != Tok::Name)
                expected("a name after '.'");
            key = literal(current_.text, current_.at);
            take();
        } else if (current_.kind == Tok::LeftBracket) {
            take();
            key = parseExpression();
            expect(Tok::RightBracket, "to close the '[' at " + where(at));
        } else if (current_.kind == Tok::LeftParen) {
            e = parseCall(std::move(e));
            continue;
        } else {
            return e;
        }
        auto index = node(Expr::Type::Index, at);
        index->operands.push_back(std::move(e));
        index->operands.push_back(std::move(key));
        e = finish(std::move(index));
    }
}

ExprPtr DescriptionParser::parseCall(ExprPtr callee) {
    SourcePosition at = current_.at;
    if (mode_ == Mode::Data)
        fail(at, "a call is not data");
    if (callee->type != Expr::Type::Global)
        fail(at, "only dofile, _iOS and hook can be called");
    auto call = node(Expr::Type::Call, callee->at);
    std::size_t least = 1;
    std::size_t most = 1;
    if (callee->name == "dofile") {
        call->builtin = Builtin::Dofile;
        most = 2;
    } else if (callee->name == "_iOS") {
        call->builtin = Builtin::IOS;
        least = most = 2;
    } else if (callee->name == "hook") {
        call->builtin = Builtin::Hook;
    } else {
        fail(callee->at, "unknown function '" + callee->name + "': descriptions can call only dofile, _iOS and hook");
    }
    take();
    if (current_.kind != Tok::RightParen) {
        do
            call->operands.push_back(parseExpression());
        while (accept(Tok::Comma));
    }
    expect(Tok::RightParen, "to close the call of " + callee->name + " at " + where(callee->at));
    std::size_t n = call->operands.size();
    if (n < least || n > most) {
        static const char* const usage[] = {"dofile(path) or dofile(path, mandatory)", "_iOS(touch, other)",
                                            "hook(name)"};
        fail(callee->at, callee->name + " is called with " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                             "; write " + usage[static_cast<int>(call->builtin)]);
    }
    return finish(std::move(call));
}

ExprPtr DescriptionParser::parseRecord() {
    SourcePosition at = take().at;
    auto record = node(Expr::Type::Record, at);
    while (current_.kind != Tok::RightBrace && current_.kind != Tok::EndOfFile) {
        Field field;
        if (current_.kind == Tok::LeftBracket) {
            SourcePosition bracket = take().at;
            field.key = parseExpression();
            expect(Tok::RightBracket, "to close the '[' at " + where(bracket));
            expect(Tok::Assign, "after the key in brackets");
        } else if (current_.kind == Tok::Name && ahead().kind == Tok::Assign) {
            field.key = literal(current_.text, current_.at);
            take();
            take();
        }
        field.value = parseExpression();
        record->fields.push_back(std::move(field));
        if (!accept(Tok::Comma) && !accept(Tok::Semicolon))
            break;
    }
    expect(Tok::RightBrace, "to close the record at " + where(at));
    return finish(std::move(record));
}

ExprPtr DescriptionParser::finish(ExprPtr e) {
    int below = 0;
    for (const auto& operand : e->operands)
        below = std::max(below, operand->height);
    for (const auto& field : e->fields)
        below = std::max({below, field.key ? field.key->height : 0, field.value->height});
    e->height = below + 1;
    if (e->height > kMaxNesting)
        fail(e->at, "expression nested too deeply (more than " + std::to_string(kMaxNesting) + " levels)");
    return e;
}

} // namespace crumb
