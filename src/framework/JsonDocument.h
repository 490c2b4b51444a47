#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace crumb {

/// A JSON value read from or written to a file that the game keeps: null, a boolean, a number, a string, an array
/// or an object whose keys are unique and keep their order.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Members = std::vector<std::pair<std::string, JsonValue>>;
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(bool b) : v_(b) {}
    JsonValue(double n) : v_(n) {}
    JsonValue(int n) : v_(static_cast<double>(n)) {}
    JsonValue(long n) : v_(static_cast<double>(n)) {}
    JsonValue(long long n) : v_(static_cast<double>(n)) {}
    JsonValue(std::string s) : v_(std::move(s)) {}
    JsonValue(const char* s) : v_(std::string(s)) {}
    JsonValue(Array a) : v_(std::move(a)) {}
    static JsonValue object() { return JsonValue(Members{}); }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    /// The value itself; nothing when it is of another kind.
    const bool* boolean() const { return std::get_if<bool>(&v_); }
    const double* number() const { return std::get_if<double>(&v_); }
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    const Array* array() const { return std::get_if<Array>(&v_); }
    const Members* members() const { return std::get_if<Members>(&v_); }

    /// The member of an object with that key; nullptr when there is none or this is no object.
    const JsonValue* find(std::string_view key) const;
    /// Adds a member to an object (this must be one). The caller keeps the keys unique.
    JsonValue& add(std::string key, JsonValue value);
    /// Appends to an array (this must be one).
    void push(JsonValue value);

private:
    explicit JsonValue(Members m) : v_(std::move(m)) {}
    std::variant<std::monostate, bool, double, std::string, Array, Members> v_;
};

/// What a reader accepts at the most, so that no text can exhaust memory or the stack.
struct JsonLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 32;
};

/// Reads one JSON text, strictly: nothing but the grammar of the standard (no comments, no trailing commas, no
/// leading zeros, no bare words), valid UTF-8 with no lone surrogates, finite numbers, unique keys, and nothing
/// after the value but white space. A text beyond the limits is refused before it is read. Gives nothing and says
/// why (with the byte offset) when the text is not such a value.
std::optional<JsonValue> readJson(std::string_view text, std::string* why = nullptr, const JsonLimits& limits = {});

/// The value as JSON text, indented by two blanks, ending with a line break. Whole numbers up to 2^53 are written
/// without a fraction; a number that is not finite is written as null.
std::string writeJson(const JsonValue& value);

} // namespace crumb
