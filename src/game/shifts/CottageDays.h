#pragma once

namespace crumb {

class Environment;

/// The cottage's days with hooks of their own: the greenfly on Grandma's roses (day 1), her broken kitchen table
/// (day 4), the flower pickers while the new beds are dug (day 5), Big Haskel's birthday at the long table (day 8)
/// and the firefly caught for Posy (day 10).
void registerCottageDayHooks(Environment& env);

} // namespace crumb
