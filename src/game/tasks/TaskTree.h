#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Record.h"

namespace crumb {

class Task;
class TaskSystem;
class TaskTree;

/// A place in a story's tree: one task, or a group whose members run as they were added. Members added with
/// `add` start with their group; `also` starts a node together with this one; `atEnd` starts one when this one
/// has ended. A group has ended when all of its members have.
class TreeNode {
public:
    TreeNode& add(const Record& desc);
    TreeNode& also(const Record& desc);
    TreeNode& atEnd(const Record& desc);
    TreeNode& add(std::shared_ptr<Task> task);
    TreeNode& also(std::shared_ptr<Task> task);
    TreeNode& atEnd(std::shared_ptr<Task> task);
    TreeNode& addGroup();
    TreeNode& alsoGroup();
    TreeNode& atEndGroup();

    Task* task() const { return task_.get(); }
    bool isGroup() const { return !task_; }
    bool running() const { return state_ == State::Running; }
    bool ended() const { return state_ == State::Ended; }
    TaskTree& tree() const { return tree_; }

private:
    friend class TaskTree;
    friend class TaskSystem;
    enum class State { Waiting, Running, Ended };
    enum class Link { First, With, After };

    TreeNode(TaskTree& tree, TreeNode* group, std::shared_ptr<Task> task) : tree_(tree), group_(group), task_(task) {}
    TreeNode& link(Link how, std::shared_ptr<Task> task);

    TaskTree& tree_;
    TreeNode* group_;
    std::shared_ptr<Task> task_;
    std::vector<TreeNode*> members_; ///< of a group
    std::vector<TreeNode*> first_;   ///< of a group: the members that start with it
    std::vector<TreeNode*> with_;
    std::vector<TreeNode*> after_;
    State state_ = State::Waiting;
};

/// The task tree of a story: its root is where the story's tasks are added; `root().atEnd` runs after the whole
/// tree, also after an empty one. Trees start on the frame after they were made.
class TaskTree {
public:
    TaskTree(TaskSystem& system, std::string name, RecordPtr actors);
    TaskTree(const TaskTree&) = delete;
    TaskTree& operator=(const TaskTree&) = delete;

    TreeNode& root() { return *body_; }
    const std::string& name() const { return name_; }
    /// The story's resolved actors, by the keys of its entry.
    const RecordPtr& actors() const { return actors_; }
    /// The entry's settings that the level reads at the start and the end (moods, whom to reset).
    Record& settings() { return settings_; }
    bool started() const { return outer_->state_ != TreeNode::State::Waiting; }
    bool finished() const { return outer_->ended(); }
    /// Turns true when the tree has ended; it outlives the tree, for whoever waits on it.
    std::shared_ptr<const bool> endedFlag() const { return ended_; }
    /// The tasks running now, in the order they started.
    std::vector<Task*> runningTasks() const;
    /// Whether the tree uses the object: as a resolved actor or as the actor of one of its tasks.
    bool uses(const Object* object) const;

private:
    friend class TreeNode;
    friend class TaskSystem;
    TreeNode& make(TreeNode* group, std::shared_ptr<Task> task);

    TaskSystem& system_;
    std::string name_;
    RecordPtr actors_;
    Record settings_;
    std::vector<std::unique_ptr<TreeNode>> nodes_;
    TreeNode* outer_; ///< the body, then whatever runs after the whole tree
    std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
    TreeNode* body_;
};

} // namespace crumb
