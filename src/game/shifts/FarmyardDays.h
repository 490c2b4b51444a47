#pragma once

namespace crumb {

class Environment;

/// The hooks of the farmyard's days 9 and 10.
void registerFarmyardDayHooks(Environment& env);

} // namespace crumb
