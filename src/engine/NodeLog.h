#pragma once

namespace crumb {

class Log;
class Node;

/// Where messages about a node go: its engine's log, else its class registry's, else the standard error.
Log& logOf(const Node& node);

} // namespace crumb
