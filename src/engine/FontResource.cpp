/*
 * Turns a font entry into a finished TextStyle once, in the constructor; style() then hands out
 * the result without reading the entry again.
 */
#include "engine/FontResource.h"

namespace crumb {

namespace {

// A numeric weight loses its fraction, so 650.9 gives 650; a word other than the two known ones
// gives the fallback.
int weightOf(const Value& v, int fallback) {
    if (v.isNumber())
        return static_cast<int>(v.asNumber());
    if (v.asString() == "bold")
        return 700;
    if (v.asString() == "normal")
        return 400;
    return fallback;
}

} // namespace

FontResource::FontResource(ResourceId id, const Record& entry) : id_(std::move(id)) {
    if (entry.get(Key("family")).isString())
        style_.family = entry.get(Key("family")).asString();
    style_.size = entry.get(Key("size")).asNumber(style_.size);
    style_.weight = weightOf(entry.get(Key("weight")), style_.weight);
    // A value that Color::from cannot turn into a colour leaves the default standing.
    if (auto c = Color::from(entry.get(Key("color"))))
        style_.color = *c;
    if (auto c = Color::from(entry.get(Key("outlineColor"))))
        style_.outlineColor = *c;
    style_.outline = entry.get(Key("outline")).asNumber(style_.outline);
    style_.lineHeight = entry.get(Key("lineHeight")).asNumber(style_.lineHeight);
}

} // namespace crumb
