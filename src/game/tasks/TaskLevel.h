#pragma once

namespace crumb {

class CruLevel;
class Task;

/// The level a task runs in: the one whose scheduler runs it, else its actor's. nullptr outside a level.
CruLevel* levelOf(const Task& task);

} // namespace crumb
