#pragma once

namespace crumb {

class Environment;

/// The orchard garden's bonus, which its defaults put on every day's level: each paying guest while the scarecrow
/// stands in the beds.
void registerRest2DefaultsHooks(Environment& env);

} // namespace crumb
