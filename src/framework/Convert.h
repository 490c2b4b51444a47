/*
 * Each C++ type gets a pair of conversions, picked at compile time: exact types by full
 * specialisation, families such as numbers and object pointers by `enable_if` or by their
 * template. `toValue` and `fromValue` are the entry points, and containers call the `Convert` of
 * their item type in turn. The bindings in `Classes.h` use them for fields, arguments and results.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/Record.h"
#include "framework/Ref.h"
#include "framework/Value.h"

namespace crumb {

class Object;

/// How a C++ type crosses the seam: `to` makes a Value, `from` reads one (nil gives the type's empty value).
/// Specialise it for a type of your own (an enum, a point) next to that type.
template <class T, class = void>
struct Convert;

template <>
struct Convert<Value> {
    static Value to(const Value& v) { return v; }
    static Value from(const Value& v) { return v; }
};

template <>
struct Convert<bool> {
    static Value to(bool b) { return b; }
    static bool from(const Value& v) { return v.truthy(); }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    // `bool` is left out of the condition, as it is arithmetic too and would otherwise be turned
    // into a number.
    static Value to(T n) { return static_cast<double>(n); }
    // A cast to an integer type drops the fraction: 2.9 is read as 2.
    static T from(const Value& v) { return static_cast<T>(v.asNumber()); }
};

template <>
struct Convert<std::string> {
    static Value to(const std::string& s) { return s; }
    static std::string from(const Value& v);
};

template <>
struct Convert<RecordPtr> {
    static Value to(const RecordPtr& r) { return r; }
    static RecordPtr from(const Value& v) { return v.recordPtr(); }
};

template <>
struct Convert<FunctionPtr> {
    static Value to(const FunctionPtr& f) { return f; }
    static FunctionPtr from(const Value& v) { return v.functionPtr(); }
};

template <class T>
struct Convert<std::optional<T>> {
    static Value to(const std::optional<T>& o) { return o ? Convert<T>::to(*o) : Value(); }
    // Nil becomes `nullopt` before the inner type is asked, so an absent value can be told from 0
    // or an empty text.
    static std::optional<T> from(const Value& v) {
        if (v.isNil())
            return std::nullopt;
        return Convert<T>::from(v);
    }
};

template <class T>
struct Convert<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Value to(const std::shared_ptr<T>& p) { return std::static_pointer_cast<Object>(p); }
    // An object of an unrelated class gives a null pointer, not an error.
    static std::shared_ptr<T> from(const Value& v) { return std::dynamic_pointer_cast<T>(v.object()); }
};

template <class T>
struct Convert<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Value to(const Ref<T>& r) { return std::static_pointer_cast<Object>(r.lock()); }
    static Ref<T> from(const Value& v) { return Ref<T>(std::dynamic_pointer_cast<T>(v.object())); }
};

template <class T>
struct Convert<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    // The null test must come first, since `shared_from_this` needs a live object.
    static Value to(T* p) { return p ? Value(p->shared_from_this()) : Value(); }
    // The pointer is borrowed and keeps nothing alive; `detail::argument` goes through it to pass
    // objects by reference.
    static T* from(const Value& v) { return dynamic_cast<T*>(v.object().get()); }
};

/// An object given by reference crosses as a reference to itself.
template <class T>
struct Convert<T, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    // There is no `from`, as an object cannot be handed back by value. The const cast is needed
    // because a const object shares itself as const.
    static Value to(const T& o) { return std::const_pointer_cast<Object>(o.shared_from_this()); }
};

template <class T>
struct Convert<std::vector<T>> {
    static Value to(const std::vector<T>& items) {
        auto r = Record::make();
        for (const auto& item : items)
            r->push_back(Convert<T>::to(item));
        return r;
    }
    static std::vector<T> from(const Value& v) {
        std::vector<T> out;
        if (const Record* r = v.record())
            for (std::size_t i = 1, n = r->length(); i <= n; ++i)
                out.push_back(Convert<T>::from(r->at(i)));
        return out;
    }
};

template <class T>
Value toValue(const T& v) {
    return Convert<std::decay_t<T>>::to(v);
}

// A text literal picks this overload over the template, as a plain function wins between equally
// good matches.
inline Value toValue(const char* s) {
    return Value(s);
}

template <class T>
T fromValue(const Value& v) {
    return Convert<T>::from(v);
}

} // namespace crumb
