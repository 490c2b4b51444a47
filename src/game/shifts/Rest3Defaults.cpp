#include "game/shifts/Rest3Defaults.h"

#include <array>

#include "engine/Engine.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {

/// The dance floor's records. Each is as likely as the others, whatever their chances on the menu say: those
/// weigh only orders that the records never take part in.
constexpr std::array<const char*, 3> kRecords = {"#purple_record", "#green_record", "#yellow_record"};

} // namespace

void registerRest3DefaultsHooks(Environment& env) {
    env.registerHook("rest3_defaults.getDiscoStep", [](Object* self, Args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        if (!level)
            return Value();
        const auto pick = level->engine().random().between(0, static_cast<std::int64_t>(kRecords.size()) - 1);
        return Value(Record::list({Value(Record::list({Value(kRecords[static_cast<std::size_t>(pick)])}))}));
    });
    env.registerHook("rest3_defaults.onCustomerPay", [](Object*, Args) { return Value(); });
}

} // namespace crumb
