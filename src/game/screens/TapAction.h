#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "framework/Function.h"

namespace crumb {

/// Gives a node of a screen what a tap on it does.
inline void onTap(Node& node, std::function<void()> action) {
    node.set("onClick", Function::make(node.name, [action = std::move(action)](Object*, Args) {
                 action();
                 return Value(true);
             }));
}

} // namespace crumb
