#pragma once

namespace crumb {

class Environment;

/// The campsite's hooks, which its defaults put on every day's level: the record that a dancing group asks for,
/// and a register that pays no bonus of its own.
void registerRest3DefaultsHooks(Environment& env);

} // namespace crumb
