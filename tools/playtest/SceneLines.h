#pragma once

#include "LevelLint.h"
#include "RigOptions.h"

namespace crumb::playtest {

/// Reads every scene file under script/animations/ on its own, whether a level loads it yet or not, and reports
/// each line that its balloon would cut: the words are measured as the balloon lays them out, at its label
/// width, against its number of lines.
void lintSceneLines(Engine& engine, const RigOptions& options, const LintFault& fault);

} // namespace crumb::playtest
