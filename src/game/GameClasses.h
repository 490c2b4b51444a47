#pragma once

namespace crumb {

class Classes;

/// Registers every class of the game: the level, its sprites, objects and characters, and the task classes.
void bindGameClasses(Classes& classes);

} // namespace crumb
