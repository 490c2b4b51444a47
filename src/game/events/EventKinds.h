#pragma once

namespace crumb {

class Classes;
class Environment;

/// The event base, its kinds, and the classes of room objects that the kinds take as items by themselves.
void bindEventClasses(Classes& classes);
/// The kinds that no start-up loads: each is known once a level loads its module.
void registerEventModules(Environment& env);

} // namespace crumb
