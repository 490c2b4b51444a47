#include "framework/Key.h"

#include <cmath>

namespace crumb {

std::optional<Key> Key::from(const Value& v) {
    switch (v.kind()) {
    case Kind::Number:
        if (std::isnan(v.asNumber()))
            return std::nullopt;
        return Key(v.asNumber());
    case Kind::Boolean:
        return Key(v.asBool());
    case Kind::String:
        return Key(v.asString());
    default:
        return std::nullopt;
    }
}

std::size_t Key::position() const {
    if (!isNumber())
        return 0;
    double d = number();
    if (d < 1 || d > 1e15 || d != std::floor(d))
        return 0;
    return static_cast<std::size_t>(d);
}

Value Key::toValue() const {
    switch (v_.index()) {
    case 0:
        return number();
    case 1:
        return boolean();
    default:
        return string();
    }
}

std::size_t Key::hash() const {
    switch (v_.index()) {
    case 0:
        return std::hash<double>{}(number() == 0 ? 0.0 : number());
    case 1:
        return boolean() ? 0x9e3779b9u : 0x7f4a7c15u;
    default:
        return std::hash<std::string>{}(string());
    }
}

} // namespace crumb
