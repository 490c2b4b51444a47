#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace crumb {

class Record;
class Function;
class Object;

using RecordPtr = std::shared_ptr<Record>;
using FunctionPtr = std::shared_ptr<const Function>;

/// What a Value holds. Object references are weak: a value never keeps a node alive.
enum class Kind { Nil, Boolean, Number, String, Record, Function, Object };

/// The dynamic value of descriptions, descriptors and the class seam. Game rules use typed members
/// instead; a Value belongs at the boundary where data meets code.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(double d) : v_(d) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T i) : v_(static_cast<double>(i)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(RecordPtr r);
    Value(FunctionPtr f);
    Value(const std::shared_ptr<Object>& o);
    Value(std::weak_ptr<Object> o) : v_(std::move(o)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isFunction() const { return kind() == Kind::Function; }
    bool isObject() const { return kind() == Kind::Object; }

    /// True for every value but nil and false.
    bool truthy() const;
    explicit operator bool() const { return truthy(); }

    bool asBool(bool fallback = false) const { return isBoolean() ? std::get<bool>(v_) : fallback; }
    double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(v_) : fallback; }
    /// The string, or the fallback when this is no string.
    const std::string& asString(const std::string& fallback = empty()) const& {
        return isString() ? std::get<std::string>(v_) : fallback;
    }
    /// On a temporary (`record.get(key).asString()`) the string is handed out by value, so that no reference
    /// into the temporary can outlive it.
    std::string asString(const std::string& fallback = empty()) && {
        return isString() ? std::move(std::get<std::string>(v_)) : fallback;
    }
    /// The record, or nullptr.
    Record* record() const { return isRecord() ? std::get<RecordPtr>(v_).get() : nullptr; }
    const RecordPtr& recordPtr() const;
    const Function* function() const { return isFunction() ? std::get<FunctionPtr>(v_).get() : nullptr; }
    const FunctionPtr& functionPtr() const;
    /// The object while it lives, else nullptr (also for a value that holds no object).
    std::shared_ptr<Object> object() const;

    /// "nil", "boolean", "number", "string", "table", "function" or "object": the names that messages use.
    std::string_view typeName() const;

    /// Plain equality: records, functions and objects are equal only to themselves.
    friend bool operator==(const Value& a, const Value& b);

private:
    static const std::string& empty();
    std::variant<std::monostate, bool, double, std::string, RecordPtr, FunctionPtr, std::weak_ptr<Object>> v_;
};

} // namespace crumb
