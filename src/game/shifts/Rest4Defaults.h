#pragma once

namespace crumb {

class Environment;

/// The pizza house's hook, which its defaults put on every day's level: the pictures of Elmsby on the wall, once
/// bought, pay a bonus for every guest at the register.
void registerRest4DefaultsHooks(Environment& env);

} // namespace crumb
