#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ClassInfo.h"
#include "framework/Convert.h"
#include "framework/Function.h"
#include "framework/Hook.h"
#include "framework/Record.h"
#include "framework/ScriptError.h"

namespace crumb {

/// The root of every object built from a descriptor.
///
/// Fields follow one rule, whatever the class: a read gives the object's own plain value, else the class
/// chain's value or operation of that name, else the nearest getter's answer. A write replaces an own plain
/// value, else goes to the nearest setter, else becomes an own plain value. Bound C++ members are a getter
/// and a setter, so descriptors, SetTask and event items reach typed members through the same rule.
///
/// Operations that one object may replace are called with `call(hooks::name, ...)`: a Function stored on
/// the object wins over the class's operation. A class's operation is its C++ virtual method, registered
/// with the class, so a plain C++ call of the method is "the class's operation" and never the replacement.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const ClassInfo& classInfo() const;
    const std::string& className() const { return classInfo().name(); }
    bool isLinked() const { return class_ != nullptr; }
    /// Links a new object to its class; done once, by the registry that makes it.
    void link(const ClassInfo& info) { class_ = &info; }
    bool derivesFrom(std::string_view name) const { return class_ && class_->derivesFrom(name); }

    Value get(std::string_view name) const;
    void set(std::string_view name, Value value);
    /// Number and boolean keys are always plain fields.
    void setKey(const Key& key, Value value);
    /// The object's own plain fields.
    const Record& fields() const { return fields_; }
    Value own(std::string_view name) const { return fields_.get(Key(name)); }
    bool hasOwn(std::string_view name) const { return fields_.has(Key(name)); }
    void removeOwn(std::string_view name) { fields_.remove(Key(name)); }

    /// Takes over a descriptor's settings (all keys but the skipped ones), by the write rule.
    /// The root's `init` does this, so that a class's `init` finds them set once its base's has run.
    void copySetupTable(const Record& desc);
    virtual void init(const Record& desc) { copySetupTable(desc); }

    /// The text form used in messages.
    virtual std::string toString() const;

    /// Calls the operation named by the hook: the object's own replacement first, then its class's.
    template <class R, class... A, class... P>
    R call(const Hook<R(A...)>& hook, P&&... args);
    /// The same, untyped: for operations that only content names.
    Value callOperation(std::string_view name, Args args = {});

private:
    const ClassInfo* class_ = nullptr;
    Record fields_;
};

template <class R, class... A, class... P>
R Object::call(const Hook<R(A...)>& hook, P&&... args) {
    static_assert(sizeof...(A) == sizeof...(P), "call the hook with its arguments");
    std::array<Value, sizeof...(A)> values{toValue(static_cast<A>(std::forward<P>(args)))...};
    Value result = callOperation(hook.name, Args(values.data(), values.size()));
    if constexpr (!std::is_void_v<R>)
        return fromValue<R>(result);
}

} // namespace crumb
