#pragma once

namespace crumb {

class Environment;

/// The campsite's eighth and tenth days: Teodric's make-up session at the camp table by the disco, and Halvora's
/// birthday party at the long table.
void registerCampsiteDayHooks(Environment& env);

} // namespace crumb
