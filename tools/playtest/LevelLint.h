#pragma once

#include <functional>
#include <string>

namespace crumb {
class Engine;
}

namespace crumb::playtest {

/// Reports one fault: its kind, where it is, and what is wrong.
using LintFault = std::function<void(const std::string& kind, const std::string& where, const std::string& what)>;

/// Loads every level of the game (the campaign's files that exist, and every other level file under
/// script/shifts/) and plays a moment of each, reporting what does not resolve: the level's own faults, its
/// scenes' task classes, actors, chairs, lines and sounds, fixed orders that the day cannot make, and the
/// pictures, sounds and texts that the moment asked for and did not find.
void lintLevels(Engine& engine, const LintFault& fault);

} // namespace crumb::playtest
