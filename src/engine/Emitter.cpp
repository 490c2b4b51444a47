/*
 * Reads a particle library's entry into an `Emitter` and draws random numbers from its ranges.
 * `read` takes each setting by key and falls back to a default where one is missing, with `spread`
 * handling the settings that are ranges.
 */
#include "engine/Emitter.h"

#include <algorithm>
#include <cmath>

#include "framework/Random.h"

namespace crumb {

namespace {

// A lone number or a list of one gives equal ends: {300} becomes 300 to 300. An empty list gives
// the fallback.
Spread spread(const Value& v, Spread fallback) {
    if (v.isNumber())
        return {v.asNumber(), v.asNumber()};
    if (const Record* r = v.record())
        return {r->at(1).asNumber(fallback.min), r->at(2).asNumber(r->at(1).asNumber(fallback.max))};
    return fallback;
}

} // namespace

double Spread::draw(Random& random) const {
    return min + (max - min) * random.fraction();
}

Emitter Emitter::read(std::string name, const Record& entry) {
    auto num = [&entry](const char* key, double fallback) { return entry.get(Key(key)).asNumber(fallback); };
    Emitter e;
    e.name = std::move(name);
    e.image = entry.get(Key("image")).asString();
    // Negative counts become 0 and fractions are cut off, so 2.9 makes 2 particles.
    e.burst = std::max(0, static_cast<int>(num("burst", 0)));
    e.rate = std::max(0.0, num("rate", 0));
    e.duration = std::max<Millis>(0, std::llround(num("duration", 0)));
    e.loop = entry.get(Key("loop")).truthy();
    e.lifetime = spread(entry.get(Key("lifetime")), e.lifetime);
    e.speed = spread(entry.get(Key("speed")), e.speed);
    e.angle = spread(entry.get(Key("angle")), e.angle);
    e.gravity = num("gravity", 0);
    e.startScale = num("startScale", 1);
    // Needs `startScale` read first: an entry that gives only `startScale` 0.5 also ends at 0.5.
    e.endScale = num("endScale", e.startScale);
    e.startAlpha = num("startAlpha", 1);
    e.endAlpha = num("endAlpha", 0);
    e.color = Color::from(entry.get(Key("color"))).value_or(Color::white());
    e.spin = spread(entry.get(Key("spin")), e.spin);
    return e;
}

} // namespace crumb
