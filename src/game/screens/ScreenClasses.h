#pragma once

namespace crumb {

class Classes;

/// The screens between the days and their dialogs: the calendar, the shop, the trophies, the fireworks and the
/// day's banners.
void bindScreenClasses(Classes& classes);

} // namespace crumb
