/*
 * Turns the colour values found in descriptions into `Color`s and blends two of them. `from`
 * chooses its reading by the kind of value and hands strings to `named`. An unknown name or a
 * value of another kind gives nullopt, which leaves the fallback to the caller.
 */
#include "engine/Color.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/Record.h"

namespace crumb {

std::optional<Color> Color::named(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, unsigned>, 14> names{{
        {"white", 0xffffff},
        {"black", 0x000000},
        {"red", 0xff0000},
        {"green", 0x00ff00},
        {"blue", 0x0000ff},
        {"yellow", 0xffff00},
        {"orange", 0xff8c00},
        {"pink", 0xffc0cb},
        {"purple", 0x800080},
        {"grey", 0x808080},
        {"gray", 0x808080},
        {"brown", 0x4a2c1d},
        {"cyan", 0x00ffff},
        {"magenta", 0xff00ff},
    }};
    // The match is exact, so "Red" is not found.
    for (const auto& [n, hex] : names)
        if (n == name)
            return rgb(hex);
    return std::nullopt;
}

std::optional<Color> Color::from(const Value& v) {
    if (v.isString())
        return named(v.asString());
    // Only the low 24 bits count: 0x80ff0000 gives the same opaque red as 0xff0000.
    if (v.isNumber())
        return rgb(static_cast<unsigned>(static_cast<long long>(v.asNumber()) & 0xffffff));
    const Record* rec = v.record();
    if (!rec)
        return std::nullopt;
    double parts[4] = {rec->get(Key("r")).asNumber(1), rec->get(Key("g")).asNumber(1), rec->get(Key("b")).asNumber(1),
                       rec->get(Key("a")).asNumber(1)};
    // One part above 1 puts all four on the byte scale: {255, 128, 0} becomes 1, 0.502, 0, while
    // {1, 1, 1} stays in fractions and is white.
    const bool bytes = std::any_of(std::begin(parts), std::end(parts), [](double p) { return p > 1; });
    // A colour written in bytes without an alpha is opaque, not 1/255.
    if (bytes && !rec->get(Key("a")).isNumber())
        parts[3] = 255;
    Color c;
    float* out[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int i = 0; i < 4; ++i)
        *out[i] = static_cast<float>(std::clamp(bytes ? parts[i] / 255.0 : parts[i], 0.0, 1.0));
    return c;
}

// Alpha is mixed like the other parts. `f` is not clamped, so a value outside 0 to 1 runs past the
// two colours.
Color lerp(const Color& from, const Color& to, double f) {
    auto mix = [f](float a, float b) { return static_cast<float>(a + (b - a) * f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace crumb
