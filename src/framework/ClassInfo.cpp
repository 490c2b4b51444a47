/*
 * Each lookup walks from a class up its `base_` links and stops at the first hit, so what a class
 * holds hides the same name in its bases. The links are set by `Classes::setupClass`, which
 * refuses a loop, and so each walk ends. The pointers handed out point into the class that
 * answered and hold until that entry is replaced or erased.
 */
#include "framework/ClassInfo.h"

namespace crumb {

bool ClassInfo::derivesFrom(std::string_view className) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->name_ == className)
            return true;
    return false;
}

Value ClassInfo::get(std::string_view name) const {
    const Key key(name);
    for (const ClassInfo* c = this; c; c = c->base_)
        if (const Value* v = c->values_.find(key))
            return *v;
    // Reached when no class in the chain stores a "className" value; it answers with this class's
    // own name, not a base's.
    if (name == "className")
        return name_;
    return Value();
}

void ClassInfo::setAccessors(std::string_view name, Getter getter, Setter setter) {
    getters_[std::string(name)] = std::move(getter);
    if (setter)
        setters_[std::string(name)] = std::move(setter);
    else if (auto it = setters_.find(name); it != setters_.end())
        setters_.erase(it);
}

const ClassInfo::Getter* ClassInfo::getter(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto it = c->getters_.find(name); it != c->getters_.end())
            return &it->second;
    return nullptr;
}

const ClassInfo::Setter* ClassInfo::setter(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (auto it = c->setters_.find(name); it != c->setters_.end())
            return &it->second;
    return nullptr;
}

const ClassInfo::Factory* ClassInfo::factory() const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->factory_)
            return &c->factory_;
    return nullptr;
}

const ClassInfo::TextForm* ClassInfo::textForm() const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->textForm_)
            return &c->textForm_;
    return nullptr;
}

} // namespace crumb
