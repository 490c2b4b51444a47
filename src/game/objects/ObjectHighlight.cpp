#include "game/objects/Object.h"

namespace crumb {

namespace {
/// The soft tick of an object that the pointer comes over.
constexpr const char* kHighlightSound = "SOUND_HIGHLIGHT";

bool isFalse(const Value& v) {
    return v.isBoolean() && !v.asBool();
}
} // namespace

bool LevelObject::takesHighlight() const {
    return !isFalse(get("doHighlight"));
}

bool LevelObject::drawsOutline() const {
    return !isFalse(get("drawOutline"));
}

std::string LevelObject::highlightSoundId() const {
    const Value sound = get("highlightSound");
    return sound.isNil() ? kHighlightSound : sound.asString();
}

void LevelObject::onHighlight(bool on) {
    if (const std::string sound = highlightSoundId(); on && !sound.empty())
        playSample(sound);
}

} // namespace crumb
