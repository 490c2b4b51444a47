#include "framework/Object.h"

#include "framework/Classes.h"
#include "framework/Function.h"
#include "framework/TextForm.h"

namespace crumb {

const ClassInfo& Object::classInfo() const {
    check(class_ != nullptr, "an object was used before it was linked to its class");
    return *class_;
}

Value Object::get(std::string_view name) const {
    const Key key(name);
    if (const Value* v = fields_.find(key))
        return *v;
    if (!class_)
        return Value();
    Value v = class_->get(name);
    if (!v.isNil())
        return v;
    if (const auto* getter = class_->getter(name))
        return (*getter)(*this);
    return Value();
}

void Object::set(std::string_view name, Value value) {
    const Key key(name);
    if (fields_.has(key)) {
        fields_.set(key, std::move(value));
        return;
    }
    if (class_)
        if (const auto* setter = class_->setter(name)) {
            (*setter)(*this, value);
            return;
        }
    fields_.set(key, std::move(value));
}

void Object::setKey(const Key& key, Value value) {
    if (key.isString())
        set(std::string_view(key.string()), std::move(value));
    else
        fields_.set(key, std::move(value));
}

namespace {

void addSkipped(std::vector<Key>& skip, const Value& list) {
    if (const Record* r = list.record())
        for (const auto& [k, v] : *r)
            if (v.truthy())
                skip.push_back(k);
}

} // namespace

void Object::copySetupTable(const Record& desc) {
    std::vector<Key> skip{Key("skipKeys"), Key("class"), Key("className"), Key("super")};
    addSkipped(skip, get("skipKeys"));
    addSkipped(skip, desc.get(Key("skipKeys")));
    for (const auto& [key, value] : desc) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
            continue;
        if (key.isString() && class_ && class_->getter(key.string()) && !class_->setter(key.string()))
            class_->registry().log().warning(
                "Assigning the key '" + key.string() +
                "' to an object that has a getter but not a setter with that name. This is not allowed because "
                "it leads to unpredictable behavior.\nself = " +
                toString() + "\nvalue = " + textForm(value));
        setKey(key, value);
    }
}

std::string Object::toString() const {
    if (class_)
        if (const auto* form = class_->textForm())
            return (*form)(*this);
    return "table";
}

Value Object::callOperation(std::string_view name, Args args) {
    Value op = get(name);
    const Function* f = op.function();
    if (!f)
        throw ScriptError((class_ ? class_->name() : std::string("object")) + " has no operation '" +
                          std::string(name) + "'");
    return (*f)(this, args);
}

} // namespace crumb
