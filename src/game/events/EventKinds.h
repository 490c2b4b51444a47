#pragma once

namespace crumb {

class Classes;

/// The event base, its kinds, and the classes of room objects that the kinds take as items by themselves.
void bindEventClasses(Classes& classes);

} // namespace crumb
