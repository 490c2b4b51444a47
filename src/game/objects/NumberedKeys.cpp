/*
 * Gathers an object's numbered values into a packed list: with only item1 and item3 set, item3
 * lands at index 1.
 */
#include "game/objects/NumberedKeys.h"

#include <string>

#include "framework/Object.h"

namespace crumb {

std::vector<Value> numberedValues(const Object& object, std::string_view prefix) {
    std::vector<Value> out;
    for (int i = 1; i <= kMostNumberedKeys; ++i)
        if (Value v = object.get(std::string(prefix) + std::to_string(i)); !v.isNil())
            out.push_back(std::move(v));
    return out;
}

} // namespace crumb
