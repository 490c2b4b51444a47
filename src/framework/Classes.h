#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/ClassInfo.h"
#include "framework/Function.h"
#include "framework/Log.h"
#include "framework/Object.h"

namespace crumb {

template <class T>
class Binder;

/// The registry of classes by name. Engine classes are registered as host classes; the game derives its
/// classes from them. A name has at most one class, and a class, once made, is never removed.
class Classes {
public:
    explicit Classes(Log& log) : log_(log) {}
    Classes(const Classes&) = delete;
    Classes& operator=(const Classes&) = delete;

    Log& log() const { return log_; }

    /// Registers an empty engine class, or gives nullptr when the name is taken (which stays as it was).
    ClassInfo* createHostClass(std::string_view name);
    ClassInfo* getClass(std::string_view name) const;
    /// Links a registered class to its base (none for a root). Raises on an unknown class or base.
    ClassInfo& setupClass(std::string_view name, std::optional<std::string_view> base = std::nullopt);
    /// Makes a game class, or re-links the one of that name, keeping what it holds.
    ClassInfo& deriveScriptClass(std::string_view name, std::string_view base);

    /// The nearest engine class at or above the named class.
    std::string getTopMostHostClassName(std::string_view name) const;
    std::vector<std::string> hostClassNames() const;
    std::vector<const ClassInfo*> all() const;

    /// Registers an engine class backed by the C++ type T.
    template <class T>
    Binder<T> host(std::string_view name, std::optional<std::string_view> base = std::nullopt);
    /// Derives a game class backed by the C++ type T.
    template <class T>
    Binder<T> derive(std::string_view name, std::string_view base);

    /// Makes an object of the class, linked to it but not initialised.
    std::shared_ptr<Object> make(std::string_view className) const;
    /// Builds an object from a descriptor: made for its `class`, then `init` with the descriptor.
    std::shared_ptr<Object> build(const Record& desc) const;
    template <class T>
    std::shared_ptr<T> build(const Record& desc) const {
        return std::dynamic_pointer_cast<T>(build(desc));
    }

private:
    Log& log_;
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
};

namespace detail {

/// An argument of a bound method: a value of its type, or, for a reference to an object, that object itself.
template <class A>
decltype(auto) argument(const Value& v) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_lvalue_reference_v<A> && std::is_base_of_v<Object, Plain>) {
        Plain* p = fromValue<Plain*>(v);
        check(p != nullptr, "an operation was given no object where it needs one");
        return static_cast<A>(*p);
    } else {
        return fromValue<Plain>(v);
    }
}

template <class T, class R, class... A, std::size_t... I>
Value invokeMember(T& self, R (T::*fn)(A...), Args args, std::index_sequence<I...>) {
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : Value(); };
    if constexpr (std::is_void_v<R>) {
        (self.*fn)(argument<A>(arg(I))...);
        return Value();
    } else {
        return toValue((self.*fn)(argument<A>(arg(I))...));
    }
}

template <class T>
T& self(Object* o, const std::string& op) {
    T* t = dynamic_cast<T*>(o);
    check(t != nullptr, "'" + op + "' was called on an object of another class");
    return *t;
}

} // namespace detail

/// Binds a C++ class's members and methods to its class record.
template <class T>
class Binder {
public:
    Binder(ClassInfo& info) : info_(info) {}
    ClassInfo& info() const { return info_; }

    /// A member that descriptors, SetTask and event items read and write.
    template <class M>
    Binder& field(std::string_view name, M T::*member) {
        info_.setAccessors(
            name, [member](const Object& o) { return toValue(dynamic_cast<const T&>(o).*member); },
            [member](Object& o, const Value& v) { dynamic_cast<T&>(o).*member = fromValue<M>(v); });
        return *this;
    }

    /// A value computed on reading, or a member that can be read but not set.
    template <class F>
    Binder& getter(std::string_view name, F read) {
        info_.setGetter(name, [read](const Object& o) { return toValue(read(dynamic_cast<const T&>(o))); });
        return *this;
    }

    /// An operation that an object or content may replace: the C++ method is the class's operation.
    template <class R, class... A>
    Binder& method(std::string_view name, R (T::*fn)(A...)) {
        std::string op(name);
        info_.set(name, Function::make(op, [fn, op](Object* o, Args args) {
                      return detail::invokeMember(detail::self<T>(o, op), fn, args, std::index_sequence_for<A...>{});
                  }));
        return *this;
    }

    Binder& value(std::string_view name, Value v) {
        info_.set(name, std::move(v));
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T>
Binder<T> Classes::host(std::string_view name, std::optional<std::string_view> base) {
    ClassInfo* info = createHostClass(name);
    check(info != nullptr, "the engine class '" + std::string(name) + "' is registered twice");
    setupClass(name, base);
    if constexpr (!std::is_abstract_v<T>)
        info->setFactory([] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    return Binder<T>(*info);
}

template <class T>
Binder<T> Classes::derive(std::string_view name, std::string_view base) {
    ClassInfo& info = deriveScriptClass(name, base);
    if constexpr (!std::is_abstract_v<T>)
        info.setFactory([] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    return Binder<T>(info);
}

} // namespace crumb
