#pragma once

namespace crumb {

class Classes;

/// Registers the classes of the menus: the main menu, its dialogs and their controls.
void bindMenuClasses(Classes& classes);

} // namespace crumb
