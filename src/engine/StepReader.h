#pragma once

#include "engine/Step.h"
#include "framework/Record.h"

namespace crumb {

class Node;

/// A step as a step record gives it. Keys that no step reads, and values of the wrong kind, are reported to the
/// node's log and skipped.
Step readStep(const Record& record, Node& node);

} // namespace crumb
