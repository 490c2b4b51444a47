#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/DescriptionToken.h"
#include "framework/Value.h"

namespace crumb {

/// The functions that descriptions may call; nothing else can be called.
enum class Builtin { Dofile, IOS, Hook };

enum class Operator {
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Concat,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Not,
    Negate
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

/// An entry of a record literal; without a key it takes the next list position.
struct Field {
    ExprPtr key;
    ExprPtr value;
};

/// An expression of a description, as read.
struct Expr {
    enum class Type { Literal, Global, Index, Record, Call, Unary, Binary };

    Type type = Type::Literal;
    SourcePosition at; ///< the start of the expression, or its operator, '.' or '['
    int height = 1;    ///< the levels of expressions in it, bounded so that running it cannot exhaust the stack
    Value literal;
    std::string name; ///< of a global
    Operator op = Operator::Or;
    Builtin builtin = Builtin::Dofile;
    std::vector<ExprPtr> operands; ///< Index: object and key; Unary: one; Binary: two; Call: the arguments
    std::vector<Field> fields;     ///< Record
};

struct Stmt;
using Block = std::vector<Stmt>;

/// A statement of a description file.
struct Stmt {
    enum class Type { Assign, Call, If, Return };

    Type type = Type::Assign;
    SourcePosition at;
    ExprPtr target; ///< Assign: a Global or an Index
    ExprPtr value;  ///< Assign: the value; Call: the call; If: the condition; Return: the value, or none
    Block then;
    Block otherwise;
};

} // namespace crumb
