/*
 * Builds a story's tree of task and group nodes. The tree owns every node in one list, and the
 * nodes point to each other with raw pointers, so a node lives as long as its tree. Each way of
 * adding to a node ends in `link`, which makes the new node, files it under the condition that
 * starts it and hands it to the task system if that condition already holds.
 */
#include "game/tasks/TaskTree.h"

#include "game/tasks/Task.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {

TaskTree::TaskTree(TaskSystem& system, std::string name, RecordPtr actors)
    : system_(system), name_(std::move(name)), actors_(actors ? std::move(actors) : Record::make()) {
    outer_ = &make(nullptr, nullptr);
    body_ = &make(outer_, nullptr);
    // `make` only enters the body in `members_`; this line also makes it start with the outer
    // group.
    outer_->first_.push_back(body_);
}

TreeNode& TaskTree::make(TreeNode* group, std::shared_ptr<Task> task) {
    // Held by pointer, so node addresses stay valid when the list grows. The constructor is
    // private, out of reach of `std::make_unique`.
    nodes_.push_back(std::unique_ptr<TreeNode>(new TreeNode(*this, group, std::move(task))));
    TreeNode* node = nodes_.back().get();
    if (group)
        group->members_.push_back(node);
    return *node;
}

std::vector<Task*> TaskTree::runningTasks() const {
    std::vector<Task*> out;
    for (const auto& n : nodes_)
        if (n->task_ && n->running())
            out.push_back(n->task_.get());
    return out;
}

bool TaskTree::uses(const Object* object) const {
    if (!object)
        return false;
    for (const auto& [key, value] : *actors_)
        if (value.object().get() == object)
            return true;
    // A task that still waits counts as a use; one that has ended no longer does.
    for (const auto& n : nodes_)
        if (n->task_ && !n->ended() && n->task_->actor() == object)
            return true;
    return false;
}

TreeNode& TreeNode::link(Link how, std::shared_ptr<Task> task) {
    check(!(how != Link::First && group_ == nullptr && this != tree_.body_),
          "only the members of a story tree can have tasks beside or after them");
    // The root's `atEnd` comes after the whole tree: it belongs to the outer sequence.
    TreeNode* group = how == Link::First ? this : group_;
    // `With` and `After` make a sibling, not a child: after `a.atEnd(b)` on a member of the root,
    // b is also a member of the root.
    TreeNode& made = tree_.make(group, std::move(task));
    switch (how) {
    case Link::First:
        first_.push_back(&made);
        break;
    case Link::With:
        with_.push_back(&made);
        break;
    case Link::After:
        after_.push_back(&made);
        break;
    }
    // A node linked to one that already runs or has ended starts at once.
    if (how == Link::First && running())
        tree_.system_.startNode(made);
    else if (how == Link::With && running())
        tree_.system_.startNode(made);
    else if (how == Link::After && ended())
        tree_.system_.startNode(made);
    return made;
}

TreeNode& TreeNode::add(const Record& desc) {
    return add(tree_.system_.build(desc));
}
TreeNode& TreeNode::also(const Record& desc) {
    return also(tree_.system_.build(desc));
}
TreeNode& TreeNode::atEnd(const Record& desc) {
    return atEnd(tree_.system_.build(desc));
}
TreeNode& TreeNode::add(std::shared_ptr<Task> task) {
    check(isGroup(), "tasks are added to a group");
    return link(Link::First, std::move(task));
}
TreeNode& TreeNode::also(std::shared_ptr<Task> task) {
    return link(Link::With, std::move(task));
}
TreeNode& TreeNode::atEnd(std::shared_ptr<Task> task) {
    return link(Link::After, std::move(task));
}
TreeNode& TreeNode::addGroup() {
    check(isGroup(), "groups are added to a group");
    // A null task is what makes the node a group.
    return link(Link::First, nullptr);
}
TreeNode& TreeNode::alsoGroup() {
    return link(Link::With, nullptr);
}
TreeNode& TreeNode::atEndGroup() {
    return link(Link::After, nullptr);
}

} // namespace crumb
