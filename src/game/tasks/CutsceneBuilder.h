#pragma once

#include "framework/Record.h"

namespace crumb {

class TaskSystem;
class TaskTree;
class TreeNode;

/// Turns a story's entry of `animationsDesc` into a task tree: the actors are resolved first, then the numbers
/// of the entry's `tree` become tasks of its `list`, the top level in sequence, a nested list in parallel, a list
/// nested in that in sequence again, and so on.
class CutsceneBuilder {
public:
    CutsceneBuilder(TaskSystem& system, const RecordPtr& params) : system_(system), params_(params) {}

    TaskTree& build(const Record& entry);

private:
    Value resolve(const Value& value, bool mayParse);
    Value resolveDescriptor(const Record& desc);
    void buildTree(TreeNode& node, const Record& tree, const Record& list, bool parallel, const std::string& name);

    TaskSystem& system_;
    RecordPtr params_;
    RecordPtr actors_ = Record::make();
};

} // namespace crumb
