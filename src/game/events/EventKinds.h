#pragma once

namespace crumb {

class Classes;
class Engine;

/// The event base, its kinds, and the classes of room objects that the kinds take as items by themselves.
void bindEventClasses(Classes& classes);
/// The kinds that a level loads as modules of their own, for no day of the campaign needs them.
void registerEventModules(Engine& engine);

} // namespace crumb
