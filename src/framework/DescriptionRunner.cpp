#include "framework/DescriptionRunner.h"

#include <cmath>

#include "framework/DescriptionError.h"
#include "framework/DescriptionLimits.h"
#include "framework/TextForm.h"

namespace crumb {

namespace {

bool isPlainName(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9') || reservedWord(s))
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// How messages name an expression: "levelDesc.values", "objects[\"table 1\"][3]"; empty when it has no
// such name (a record literal, a sum).
std::string pathOf(const Expr& e) {
    if (e.type == Expr::Type::Global)
        return e.name;
    if (e.type != Expr::Type::Index)
        return "";
    std::string base = pathOf(*e.operands[0]);
    const Expr& key = *e.operands[1];
    if (base.empty() || key.type != Expr::Type::Literal)
        return "";
    if (key.literal.isString() && isPlainName(key.literal.asString()))
        return base + "." + key.literal.asString();
    if (key.literal.isString())
        return base + "[" + quoted(key.literal.asString()) + "]";
    return base + "[" + textForm(key.literal) + "]";
}

// The name of a value's kind with its article, as messages use it.
std::string aKind(const Value& v) {
    std::string_view name = v.typeName();
    return (name == "object" ? "an " : "a ") + std::string(name);
}

double modulo(double a, double b) {
    double m = std::fmod(a, b);
    if (m != 0 && (m < 0) != (b < 0))
        m += b;
    return m;
}

const char* spelling(Operator op) {
    static const char* const signs[] = {
        "or", "and", "==", "~=", "<", "<=", ">", ">=", "..", "+", "-", "*", "/", "%", "not", "-"};
    return signs[static_cast<int>(op)];
}

} // namespace

DescriptionRunner::DescriptionRunner(std::string file, Record& globals, Services services)
    : file_(std::move(file)), globals_(globals), services_(std::move(services)) {}

void DescriptionRunner::fail(SourcePosition at, const std::string& message) const {
    throw DescriptionError(file_, at.line, at.column, message);
}

Value DescriptionRunner::run(const Block& block) {
    return execute(block).value_or(Value());
}

std::optional<Value> DescriptionRunner::execute(const Block& block) {
    for (const Stmt& s : block) {
        switch (s.type) {
        case Stmt::Type::Assign:
            assign(s);
            break;
        case Stmt::Type::Call:
            evaluate(*s.value);
            break;
        case Stmt::Type::If:
            if (auto result = execute(evaluate(*s.value).truthy() ? s.then : s.otherwise))
                return result;
            break;
        case Stmt::Type::Return:
            return s.value ? evaluate(*s.value) : Value();
        }
    }
    return std::nullopt;
}

void DescriptionRunner::assign(const Stmt& s) {
    const Expr& target = *s.target;
    if (target.type == Expr::Type::Global) {
        globals_.set(Key(target.name), evaluate(*s.value));
        return;
    }
    // Hold the record while the value is worked out: that may replace the global it came from.
    Value object = evaluate(*target.operands[0]);
    Record& record = indexed(*target.operands[0], object, target.at);
    Key key = keyFor(evaluate(*target.operands[1]), target.operands[1]->at);
    record.set(key, evaluate(*s.value));
}

Record& DescriptionRunner::indexed(const Expr& object, const Value& v, SourcePosition at) const {
    if (Record* r = v.record())
        return *r;
    std::string path = pathOf(object);
    fail(at, path.empty() ? "cannot index " + aKind(v) + " value"
                          : "cannot index " + path + ", which is " + (v.isNil() ? "nil" : aKind(v)));
}

Key DescriptionRunner::keyFor(const Value& v, SourcePosition at) const {
    if (auto key = Key::from(v))
        return *key;
    if (v.isNumber())
        fail(at, "a key cannot be NaN");
    fail(at, v.isNil() ? "a key cannot be nil" : "a key cannot be " + aKind(v));
}

Value DescriptionRunner::evaluate(const Expr& e) {
    switch (e.type) {
    case Expr::Type::Literal:
        return e.literal;
    case Expr::Type::Global:
        return globals_.get(Key(e.name));
    case Expr::Type::Index: {
        Value object = evaluate(*e.operands[0]);
        const Record& record = indexed(*e.operands[0], object, e.at);
        auto key = Key::from(evaluate(*e.operands[1]));
        return key ? record.get(*key) : Value();
    }
    case Expr::Type::Record:
        return record(e);
    case Expr::Type::Call:
        return call(e);
    case Expr::Type::Unary:
        return unary(e);
    case Expr::Type::Binary:
        return binary(e);
    }
    return Value();
}

Value DescriptionRunner::record(const Expr& e) {
    auto made = Record::make();
    std::size_t position = 1;
    for (const Field& field : e.fields) {
        if (!field.key) {
            made->set(Key(position++), evaluate(*field.value));
            continue;
        }
        Key key = keyFor(evaluate(*field.key), field.key->at);
        made->set(key, evaluate(*field.value));
    }
    return made;
}

Value DescriptionRunner::call(const Expr& e) {
    switch (e.builtin) {
    case Builtin::Dofile: {
        Value path = evaluate(*e.operands[0]);
        if (!path.isString())
            fail(e.operands[0]->at, "dofile needs a path (a string), not " + aKind(path));
        bool mandatory = e.operands.size() > 1 && evaluate(*e.operands[1]).truthy();
        if (!services_.include)
            fail(e.at, "dofile cannot be called here");
        return services_.include(path.asString(), mandatory, e.at);
    }
    case Builtin::IOS: {
        Value touch = evaluate(*e.operands[0]);
        Value other = evaluate(*e.operands[1]);
        return services_.iOS ? touch : other;
    }
    case Builtin::Hook: {
        Value name = evaluate(*e.operands[0]);
        if (!name.isString())
            fail(e.operands[0]->at, "hook needs a name (a string), not " + aKind(name));
        FunctionPtr fn = services_.hook ? services_.hook(name.asString()) : nullptr;
        if (!fn)
            fail(e.at, "unknown hook '" + name.asString() + "'");
        return fn;
    }
    }
    return Value();
}

Value DescriptionRunner::unary(const Expr& e) {
    Value v = evaluate(*e.operands[0]);
    if (e.op == Operator::Not)
        return !v.truthy();
    if (!v.isNumber())
        fail(e.at, "'-' needs a number, not " + aKind(v));
    return -v.asNumber();
}

Value DescriptionRunner::binary(const Expr& e) {
    // `x or {}` and `x and y` look at their right side only when they need it.
    if (e.op == Operator::Or || e.op == Operator::And) {
        Value left = evaluate(*e.operands[0]);
        if (left.truthy() == (e.op == Operator::Or))
            return left;
        return evaluate(*e.operands[1]);
    }
    Value a = evaluate(*e.operands[0]);
    Value b = evaluate(*e.operands[1]);
    switch (e.op) {
    case Operator::Equal:
        return a == b;
    case Operator::NotEqual:
        return !(a == b);
    case Operator::Concat:
        return join(a, b, e.at);
    case Operator::Less:
    case Operator::LessEqual:
    case Operator::Greater:
    case Operator::GreaterEqual: {
        bool swap = e.op == Operator::Greater || e.op == Operator::GreaterEqual;
        const Value& l = swap ? b : a;
        const Value& r = swap ? a : b;
        bool orEqual = e.op == Operator::LessEqual || e.op == Operator::GreaterEqual;
        if (l.isNumber() && r.isNumber())
            return orEqual ? l.asNumber() <= r.asNumber() : l.asNumber() < r.asNumber();
        if (l.isString() && r.isString())
            return orEqual ? l.asString() <= r.asString() : l.asString() < r.asString();
        fail(e.at, std::string("'") + spelling(e.op) + "' compares two numbers or two strings, not " + aKind(a) +
                       " and " + aKind(b));
    }
    default:
        break;
    }
    if (!a.isNumber() || !b.isNumber())
        fail(e.at, std::string("'") + spelling(e.op) + "' needs numbers, not " + aKind(a) + " and " + aKind(b));
    double x = a.asNumber();
    double y = b.asNumber();
    switch (e.op) {
    case Operator::Add:
        return x + y;
    case Operator::Subtract:
        return x - y;
    case Operator::Multiply:
        return x * y;
    case Operator::Divide:
        return x / y;
    default:
        return modulo(x, y);
    }
}

std::string DescriptionRunner::join(const Value& a, const Value& b, SourcePosition at) {
    auto text = [&](const Value& v) {
        if (v.isString())
            return v.asString();
        if (v.isNumber())
            return formatNumber(v.asNumber());
        fail(at, "'..' joins strings and numbers, not " + aKind(v));
    };
    std::string left = text(a);
    std::string right = text(b);
    joined_ += left.size() + right.size();
    if (joined_ > kMaxJoinedBytes)
        fail(at, "'..' has built more than " + std::to_string(kMaxJoinedBytes >> 20) + " MiB of text");
    return left + right;
}

} // namespace crumb
