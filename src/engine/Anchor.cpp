/*
 * Turns script values into anchors: a string is looked up among nine named fractions of the box, a
 * record is read as a fixed point, and a value of another kind gives nothing.
 */
#include "engine/Anchor.h"

#include <array>
#include <utility>

#include "framework/Record.h"

namespace crumb {

std::optional<Anchor> Anchor::named(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Point>, 9> names{{
        {"topLeft", {0, 0}},
        {"top", {0.5, 0}},
        {"topRight", {1, 0}},
        {"left", {0, 0.5}},
        {"center", {0.5, 0.5}},
        {"right", {1, 0.5}},
        {"bottomLeft", {0, 1}},
        {"bottom", {0.5, 1}},
        {"bottomRight", {1, 1}},
    }};
    // Names match exactly, case included, so "TopLeft" finds nothing.
    for (const auto& [n, p] : names)
        if (n == name)
            return Anchor{p, true};
    return std::nullopt;
}

std::optional<Anchor> Anchor::from(const Value& v) {
    if (v.isString())
        return named(v.asString());
    if (const Record* r = v.record())
        return units(toPoint(*r).x, toPoint(*r).y);
    return std::nullopt;
}

} // namespace crumb
