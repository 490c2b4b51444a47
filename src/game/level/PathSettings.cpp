/*
 * Copies a record's entries over a default-built `PathSettings`.
 */
#include "game/level/PathSettings.h"

namespace crumb {

PathSettings PathSettings::from(const Record& r) {
    PathSettings s;
    // The field's present value is the fallback of its own conversion, so the defaults are written
    // only in the header.
    auto flag = [&](const char* key, bool& field) { field = r.get(Key(key)).asBool(field); };
    auto number = [&](const char* key, double& field) { field = r.get(Key(key)).asNumber(field); };
    flag("doSlanting", s.doSlanting);
    number("maxAxisDelta", s.maxAxisDelta);
    number("maxPointDelta", s.maxPointDelta);
    number("maxSlope", s.maxSlope);
    flag("doRounding", s.doRounding);
    number("roundingRadius", s.roundingRadius);
    number("anglePerArcPoint", s.anglePerArcPoint);
    return s;
}

} // namespace crumb
