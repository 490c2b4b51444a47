/*
 * Fills a rectangle from a record's fields as they come; a negative size passes through and counts
 * as empty().
 */
#include "engine/Rect.h"

#include "framework/Record.h"

namespace crumb {

std::optional<Rect> Rect::from(const Value& v) {
    const Record* r = v.record();
    if (!r)
        return std::nullopt;
    return Rect{r->get(Key("x")).asNumber(), r->get(Key("y")).asNumber(), r->get(Key("width")).asNumber(),
                r->get(Key("height")).asNumber()};
}

} // namespace crumb
