#pragma once

namespace crumb {

class Environment;

/// The pizza house's fifth, seventh, ninth and tenth days: Mireth at the regulars' table, the wobbly table that
/// Nolla mends sitting at it, the council's lunch at the party table, and the Mayor's reserved table.
void registerElmsbyDayHooks(Environment& env);

} // namespace crumb
