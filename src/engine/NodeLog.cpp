#include "engine/NodeLog.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace crumb {

Log& logOf(const Node& node) {
    if (node.hasEngine())
        return node.engine().log();
    if (node.isLinked())
        return node.classInfo().registry().log();
    static Log standardError; // holds nothing: it only writes
    return standardError;
}

} // namespace crumb
