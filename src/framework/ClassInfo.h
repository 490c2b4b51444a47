#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/Record.h"

namespace crumb {

class Classes;
class Object;

/// One class of the registry: its name, its single base, its class-level values and operations,
/// and the getters and setters that its bound C++ members answer through.
class ClassInfo {
public:
    using Getter = std::function<Value(const Object&)>;
    using Setter = std::function<void(Object&, const Value&)>;
    using Factory = std::function<std::shared_ptr<Object>()>;
    using TextForm = std::function<std::string(const Object&)>;

    ClassInfo(Classes& registry, std::string name, bool host)
        : registry_(registry), name_(std::move(name)), host_(host) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    /// An engine class, as opposed to a class that the game derives.
    bool isHost() const { return host_; }
    Classes& registry() const { return registry_; }
    bool derivesFrom(std::string_view className) const;

    /// A class-level value or operation: this class's own, else the nearest base's.
    Value get(std::string_view name) const;
    /// Stores a class-level value or operation in this class (nil removes it).
    void set(std::string_view name, Value value) { values_.set(Key(name), std::move(value)); }
    const Record& ownValues() const { return values_; }

    void setAccessors(std::string_view name, Getter getter, Setter setter);
    void setGetter(std::string_view name, Getter getter) { getters_[std::string(name)] = std::move(getter); }
    void setSetter(std::string_view name, Setter setter) { setters_[std::string(name)] = std::move(setter); }
    /// The nearest getter or setter of that name in the class chain, or nullptr.
    const Getter* getter(std::string_view name) const;
    const Setter* setter(std::string_view name) const;
    const auto& ownGetters() const { return getters_; }

    void setFactory(Factory f) { factory_ = std::move(f); }
    /// The nearest factory in the chain: how an object of this class is made.
    const Factory* factory() const;
    void setTextForm(TextForm f) { textForm_ = std::move(f); }
    const TextForm* textForm() const;

private:
    friend class Classes;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class F>
    using NameMap = std::unordered_map<std::string, F, Hash, std::equal_to<>>;

    Classes& registry_;
    std::string name_;
    bool host_;
    const ClassInfo* base_ = nullptr;
    Record values_;
    NameMap<Getter> getters_;
    NameMap<Setter> setters_;
    Factory factory_;
    TextForm textForm_;
};

} // namespace crumb
