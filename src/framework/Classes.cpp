/*
 * The registry owns each class record and links the records into single-base chains. Host classes
 * enter through `createHostClass`, game classes through `deriveScriptClass`, and both get their
 * base from `setupClass`, which looks the base up by name, so a base must be registered first.
 * `build` runs the other way: it reads the class name from a descriptor, has `make` find a factory
 * along the chain, and then initialises the object.
 */
#include "framework/Classes.h"

namespace crumb {

ClassInfo* Classes::createHostClass(std::string_view name) {
    if (classes_.count(name))
        return nullptr;
    auto info = std::make_unique<ClassInfo>(*this, std::string(name), true);
    // Taken before the move, which leaves `info` empty; the record itself stays where it is on the
    // heap.
    ClassInfo* raw = info.get();
    classes_.emplace(std::string(name), std::move(info));
    return raw;
}

ClassInfo* Classes::getClass(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

ClassInfo& Classes::setupClass(std::string_view name, std::optional<std::string_view> base) {
    ClassInfo* info = getClass(name);
    if (!info)
        throw ScriptError("This class does not exist yet: " + std::string(name));
    const ClassInfo* baseInfo = nullptr;
    if (base) {
        baseInfo = getClass(*base);
        if (!baseInfo)
            throw ScriptError("Could not find the 'super' table: " + std::string(*base) +
                              " (base: " + std::string(name) + ")");
        // If B derives from A, basing A on B is refused here, since a looped chain would never let
        // a lookup end.
        check(!baseInfo->derivesFrom(name), "the class '" + std::string(name) + "' would derive from itself");
    }
    // Without a base this clears an earlier link and makes the class a root.
    info->base_ = baseInfo;
    return *info;
}

ClassInfo& Classes::deriveScriptClass(std::string_view name, std::string_view base) {
    check(name != base, std::string(name) + " == " + std::string(base));
    // A class of this name keeps its record, so its values and the pointers to it survive; just
    // its base changes.
    if (!getClass(name))
        classes_.emplace(std::string(name), std::make_unique<ClassInfo>(*this, std::string(name), false));
    return setupClass(name, base);
}

std::string Classes::getTopMostHostClassName(std::string_view name) const {
    std::string current(name);
    for (;;) {
        const ClassInfo* info = getClass(current);
        if (!info)
            throw ScriptError("Could not find parent class of " + current + " (for " + std::string(name) + ")");
        if (info->isHost())
            return current;
        if (!info->base())
            throw ScriptError("The class " + current +
                              " has no base and is no engine class (looking for the engine "
                              "class of " +
                              std::string(name) + ")");
        current = info->base()->name();
    }
}

std::vector<std::string> Classes::hostClassNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : classes_)
        if (info->isHost())
            names.push_back(name);
    return names;
}

std::vector<const ClassInfo*> Classes::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_)
        out.push_back(info.get());
    return out;
}

std::shared_ptr<Object> Classes::make(std::string_view className) const {
    const ClassInfo* info = getClass(className);
    if (!info)
        throw ScriptError("unknown class '" + std::string(className) + "'");
    const auto* factory = info->factory();
    // Nothing in the chain has a factory, as when each C++ type behind it is abstract.
    if (!factory)
        throw ScriptError("the class '" + std::string(className) + "' cannot be built");
    auto object = (*factory)();
    // The factory may come from a base, so the object learns here which class was really asked
    // for.
    object->link(*info);
    return object;
}

std::shared_ptr<Object> Classes::build(const Record& desc) const {
    Value name = desc.get(Key("class"));
    if (!name.isString())
        throw ScriptError("a descriptor needs a class name in 'class'");
    auto object = make(name.asString());
    object->init(desc);
    return object;
}

} // namespace crumb
