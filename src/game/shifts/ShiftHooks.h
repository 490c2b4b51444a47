#pragma once

namespace crumb {

class Classes;
class Environment;

/// The C++ side of the level files: each day that has moments of its own registers its hooks under
/// "levelname.operation", which its file names with `hook("...")`.
void registerShiftHooks(Environment& env);
/// The classes that those hooks build.
void bindShiftClasses(Classes& classes);

} // namespace crumb
