#pragma once

namespace crumb {

class Environment;

/// The hooks of the orchard garden's days.
void registerOrchardDayHooks(Environment& env);

} // namespace crumb
