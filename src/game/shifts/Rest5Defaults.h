#pragma once

namespace crumb {

class Environment;

/// The cottage's hooks, which its defaults put on every day's level: the soup bowl's bonus for a vegetable soup,
/// the special friends' bonus at the till, and the gate that lets the friends come only once they are invited.
void registerRest5DefaultsHooks(Environment& env);

} // namespace crumb
