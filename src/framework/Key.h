#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/Value.h"

namespace crumb {

/// A record key: a number, a string or a boolean. Whole numbers are the list positions.
class Key {
public:
    Key(double d) : v_(d) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Key(T i) : v_(static_cast<double>(i)) {}
    Key(bool b) : v_(b) {}
    Key(std::string s) : v_(std::move(s)) {}
    Key(std::string_view s) : v_(std::string(s)) {}
    Key(const char* s) : v_(std::string(s)) {}

    /// The key for a value, or nothing for a value that cannot be a key (nil, NaN, a record...).
    static std::optional<Key> from(const Value& v);

    bool isNumber() const { return v_.index() == 0; }
    bool isBoolean() const { return v_.index() == 1; }
    bool isString() const { return v_.index() == 2; }
    double number() const { return std::get<double>(v_); }
    bool boolean() const { return std::get<bool>(v_); }
    const std::string& string() const { return std::get<std::string>(v_); }
    /// The list position this key stands for, or 0 when it is no whole number of at least 1.
    std::size_t position() const;

    Value toValue() const;
    friend bool operator==(const Key&, const Key&) = default;
    std::size_t hash() const;

private:
    std::variant<double, bool, std::string> v_;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const { return k.hash(); }
};

} // namespace crumb
