/*
 * Builds, reads and compares dynamic values held in one variant. The accessors check the kind
 * before they read the variant, so asking for the wrong kind gives a null pointer and not an
 * exception.
 */
#include "framework/Value.h"

#include "framework/Function.h"
#include "framework/Object.h"
#include "framework/Record.h"

namespace crumb {

// A null pointer leaves the value nil, so a record value made here has a record behind it. The
// next two constructors keep the same rule.
Value::Value(RecordPtr r) {
    if (r)
        v_ = std::move(r);
}

Value::Value(FunctionPtr f) {
    if (f)
        v_ = std::move(f);
}

Value::Value(const std::shared_ptr<Object>& o) {
    if (o)
        v_ = std::weak_ptr<Object>(o);
}

bool Value::truthy() const {
    switch (kind()) {
    case Kind::Nil:
        return false;
    case Kind::Boolean:
        return std::get<bool>(v_);
    default:
        // Zero, an empty string and a reference to a dead object all count as true.
        return true;
    }
}

const RecordPtr& Value::recordPtr() const {
    // The function returns a reference, so the null pointer it hands out must outlive the call.
    static const RecordPtr none;
    return isRecord() ? std::get<RecordPtr>(v_) : none;
}

const FunctionPtr& Value::functionPtr() const {
    static const FunctionPtr none;
    return isFunction() ? std::get<FunctionPtr>(v_) : none;
}

std::shared_ptr<Object> Value::object() const {
    return isObject() ? std::get<std::weak_ptr<Object>>(v_).lock() : nullptr;
}

std::string_view Value::typeName() const {
    switch (kind()) {
    case Kind::Nil:
        return "nil";
    case Kind::Boolean:
        return "boolean";
    case Kind::Number:
        return "number";
    case Kind::String:
        return "string";
    case Kind::Record:
        return "table";
    case Kind::Function:
        return "function";
    case Kind::Object:
        return "object";
    }
    return "nil";
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case Kind::Nil:
        return true;
    case Kind::Boolean:
        return std::get<bool>(a.v_) == std::get<bool>(b.v_);
    case Kind::Number:
        return std::get<double>(a.v_) == std::get<double>(b.v_);
    case Kind::String:
        return std::get<std::string>(a.v_) == std::get<std::string>(b.v_);
    case Kind::Record:
        return std::get<RecordPtr>(a.v_) == std::get<RecordPtr>(b.v_);
    case Kind::Function:
        return std::get<FunctionPtr>(a.v_) == std::get<FunctionPtr>(b.v_);
    case Kind::Object: {
        const auto& wa = std::get<std::weak_ptr<Object>>(a.v_);
        const auto& wb = std::get<std::weak_ptr<Object>>(b.v_);
        // Compares ownership instead of locking, which still works once the object has died: two
        // references to the same dead object stay equal, and they differ from a reference to
        // another object.
        return !wa.owner_before(wb) && !wb.owner_before(wa);
    }
    }
    return false;
}

const std::string& Value::empty() {
    static const std::string none;
    return none;
}

} // namespace crumb
