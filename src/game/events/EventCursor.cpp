/*
 * Reads a cursor out of a record and decides whether the event's cursor applies at a spot.
 * eventCursor parses the event's record through cursorOf first, and only then lets the object
 * under the pointer overrule the event's running state.
 */
#include "game/events/EventCursor.h"

#include "game/events/Event.h"

namespace crumb {

std::optional<CursorLook> cursorOf(const Value& record) {
    const Record* r = record.record();
    if (!r || !r->get(Key("image")).isString() || r->get(Key("image")).asString().empty())
        return std::nullopt;
    CursorLook look;
    look.image = r->get(Key("image")).asString();
    look.hotSpot = {r->get(Key("x")).asNumber(), r->get(Key("y")).asNumber()};
    look.frameTime = static_cast<Millis>(r->get(Key("frameTime")).asNumber());
    look.hideSystemPointer = r->get(Key("mousePointer")).asString() == "none";
    return look;
}

std::optional<CursorLook> eventCursor(const Event* event, const Node* under) {
    if (!event)
        return std::nullopt;
    auto look = cursorOf(event->get("customCursor"));
    if (!look)
        return std::nullopt;
    const Value own = under ? under->get("useCustomCursor") : Value();
    // Only a true boolean overrules the event; nil or a number leaves the choice to running().
    const bool shown = own.isBoolean() ? own.asBool() : event->running();
    return shown ? look : std::nullopt;
}

} // namespace crumb
