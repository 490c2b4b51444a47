#pragma once

namespace crumb {

class Environment;

/// The farmyard's bonuses, which its defaults put on every day's level: a big egg served while the ostrich is
/// in the yard, and each paying guest while the porch has its flowers.
void registerRest1DefaultsHooks(Environment& env);

} // namespace crumb
