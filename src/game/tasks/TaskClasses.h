#pragma once

namespace crumb {

class Classes;

/// Registers the game's task classes, which descriptors and stories name in their `class`.
void bindTaskClasses(Classes& classes);

} // namespace crumb
