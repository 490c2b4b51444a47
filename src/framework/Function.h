#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "framework/Value.h"

namespace crumb {

class Object;

using Args = std::span<const Value>;

/// A C++ operation that data can name: a class operation, a hook given in a description, a step of a queue.
/// `self` is the object it is called on (nullptr for a plain call).
class Function {
public:
    using Native = std::function<Value(Object* self, Args args)>;

    Function(std::string name, Native native) : name_(std::move(name)), native_(std::move(native)) {}
    static FunctionPtr make(std::string name, Native native) {
        return std::make_shared<const Function>(std::move(name), std::move(native));
    }

    const std::string& name() const { return name_; }
    Value operator()(Object* self, Args args = {}) const { return native_(self, args); }

private:
    std::string name_;
    Native native_;
};

} // namespace crumb
