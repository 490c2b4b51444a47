/*
 * Schedules tasks along two paths: a queue for each actor, which runs one task at a time, and
 * story trees, whose nodes start one another as they start and end. frame() starts new trees,
 * updates their tasks and retires ended trees before it runs the queues, so an actor released by a
 * story can go on in the same frame. Task handlers may queue, cancel or start stories in the
 * middle of this, which is why entries are marked cancelled instead of erased, node lists are
 * copied and loops go by index.
 */
#include "game/tasks/TaskSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/tasks/CutsceneBuilder.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {
// A story that skips on for longer than this has a loop that never ends; the rest is left to play.
constexpr int kSkipRounds = 10000;
} // namespace

// Both are kept as references, so the engine and the world must outlive the scheduler.
TaskSystem::TaskSystem(Engine& engine, TaskWorld& world) : engine_(engine), world_(world) {}
TaskSystem::~TaskSystem() = default;

std::shared_ptr<Task> TaskSystem::build(const Record& desc) {
    // The default class is set on a copy, so the caller's record gains no key.
    Record withClass = desc;
    if (!withClass.get(Key("class")).isString())
        withClass.set(Key("class"), "Task");
    auto task = std::dynamic_pointer_cast<Task>(engine_.build(withClass));
    check(task != nullptr, "'" + withClass.get(Key("class")).asString() + "' is no task class");
    task->setSystem(*this);
    return task;
}

void TaskSystem::addTask(const Record& desc) {
    addTask(build(desc));
}

TaskSystem::Queue& TaskSystem::queueFor(Object* actor) {
    if (!actor)
        return unowned_;
    auto it = byActor_.find(actor);
    // The map is keyed by address, which proves nothing once the actor has died. Only a live owner
    // reference makes the queue valid; otherwise it is dropped with its leftover tasks, so that
    // the new actor does not inherit them.
    if (it != byActor_.end() && it->second->owner)
        return *it->second;
    if (it != byActor_.end()) // an actor gone, and another made where it was
        std::erase_if(queues_, [&](const auto& q) { return q.get() == it->second; });
    queues_.push_back(std::make_unique<Queue>());
    Queue& q = *queues_.back();
    q.owner = Ref<Object>(actor->shared_from_this());
    q.hasOwner = true;
    byActor_[actor] = &q;
    return q;
}

void TaskSystem::addTask(std::shared_ptr<Task> task) {
    check(task != nullptr, "addTask needs a task");
    task->setSystem(*this);
    Object* actor = task->actor();
    // The name is looked up here only to choose the queue; the task's own actor is set when it
    // starts. A name the world does not know puts the task in the queue of no actor.
    if (!actor && task->actorName().isString() && !task->actorName().asString().empty())
        actor = world_.findActor(task->actorName().asString());
    queueFor(actor).waiting.push_back({std::move(task)});
}

RecordPtr TaskSystem::wrapSingleTable(const RecordPtr& desc) {
    check(desc != nullptr, "addTasks needs a record");
    // An empty record passes as a list, so addTasks queues nothing for it. One with a text key
    // such as `class` is a single descriptor and gets wrapped.
    bool list = true;
    for (const auto& [key, value] : *desc)
        if (!key.isNumber() || !value.isRecord())
            list = false;
    return list ? desc : Record::list({desc});
}

void TaskSystem::addTasks(const RecordPtr& descOrList) {
    const RecordPtr list = wrapSingleTable(descOrList);
    // Record lists count from 1.
    for (std::size_t i = 1, n = list->length(); i <= n; ++i)
        if (const Record* desc = list->at(i).record())
            addTask(*desc);
}

void TaskSystem::cancelAllTasksFor(const Object& actor) {
    auto it = byActor_.find(&actor);
    if (it == byActor_.end())
        return;
    Queue& q = *it->second;
    // Only what is there now: a task queued from a handler after this call stays.
    std::vector<std::shared_ptr<Task>> dropped;
    // Marked entries stay in the queue until startNextInQueue takes them out. The tasks are
    // gathered before any handler is called, so a handler can queue more without disturbing this
    // loop.
    for (auto& entry : q.waiting)
        if (!entry.cancelled) {
            entry.cancelled = true;
            dropped.push_back(entry.task);
        }
    if (q.running && !q.runningCancelled) {
        // The running task is only marked, since this call may come from inside it; runQueue lets
        // go of it later.
        q.runningCancelled = true;
        // Put in front, so that the handlers are called in the order in which the tasks stood.
        dropped.insert(dropped.begin(), q.running);
    }
    for (auto& task : dropped) {
        task->cancel();
        world_.onTaskCancelled(*task);
    }
}

bool TaskSystem::hasTaskFor(const Object& actor) const {
    auto it = byActor_.find(&actor);
    if (it == byActor_.end())
        return false;
    const Queue& q = *it->second;
    for (const auto& entry : q.waiting)
        if (!entry.cancelled && entry.task->affectsGameplay)
            return true;
    // The work being done is not a further task, and neither is an idle animation.
    return q.running && !q.runningCancelled && q.running->affectsGameplay && !q.running->isWork();
}

std::size_t TaskSystem::workCount(const Object& actor) const {
    auto it = byActor_.find(&actor);
    if (it == byActor_.end())
        return 0;
    const Queue& q = *it->second;
    std::size_t n = q.running && !q.runningCancelled && q.running->isWork() ? 1 : 0;
    // Cancelled entries may still be in the queue, so they are left out of the count.
    for (const auto& entry : q.waiting)
        n += !entry.cancelled && entry.task->isWork() ? 1 : 0;
    return n;
}

bool TaskSystem::hasAnimationFor(const Object& actor) const {
    // An ended tree stays in the list until frame() retires it, but it no longer holds the actor.
    return std::any_of(trees_.begin(), trees_.end(), [&](const auto& t) { return !t->finished() && t->uses(&actor); });
}

TaskTree& TaskSystem::newAnimation(std::string name, RecordPtr actors) {
    // Each tree has its own allocation, so the reference returned stays valid when the list grows,
    // until the tree is retired.
    trees_.push_back(std::make_unique<TaskTree>(*this, std::move(name), std::move(actors)));
    return *trees_.back();
}

RecordPtr TaskSystem::getAnimationDesc(std::string_view id) const {
    const Record* list = engine_.env().global("animationsDesc").record();
    if (!list)
        return nullptr;
    // In the order of the entries' numbers, whatever the order in which they were written.
    std::vector<std::pair<double, RecordPtr>> entries;
    for (const auto& [key, value] : *list)
        if (key.isNumber() && value.isRecord())
            entries.emplace_back(key.number(), value.recordPtr());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, entry] : entries)
        if (entry->get(Key("id")).asString() == id && entry->get(Key("id")).isString())
            return entry;
    return nullptr;
}

TaskTree* TaskSystem::createAnimation(std::string_view id, const RecordPtr& params) {
    if (id.empty()) {
        engine_.log().info("Not an id: " + std::string(id));
        return nullptr;
    }
    const RecordPtr entry = getAnimationDesc(id);
    if (!entry)
        return nullptr; // a level without that story goes on without it
    return &CutsceneBuilder(*this, params).build(*entry);
}

bool TaskSystem::handleTrigger(const std::string& trigger, const RecordPtr& data) {
    if (trigger != "animation" || !data)
        return false;
    TaskTree* story = createAnimation(data->get(Key("name")).asString());
    if (!story)
        return false;
    // The flag is shared, so it can still be read after the tree is destroyed. A second trigger
    // before it is taken replaces it.
    triggered_ = story->endedFlag();
    return true;
}

bool TaskSystem::resolveActor(Task& task) {
    const Value& named = task.actorName();
    if (named.isObject())
        return named.object() != nullptr; // an actor that is gone ends the task at once
    // The name is resolved at the start, not when queued, so it can find an actor that came in
    // between. If none is found, the task still starts, without an actor.
    if (named.isString() && !named.asString().empty())
        task.setActor(world_.findActor(named.asString()));
    return true;
}

bool TaskSystem::startTask(Task& task) {
    // Callers finish a task that returns false, so one whose actor is gone reaches finish() and
    // onTaskFinished without onTaskStarted.
    if (!resolveActor(task))
        return false;
    world_.onTaskStarted(task);
    bool running = true;
    // A start() that returns nothing counts as running; only false ends the task here.
    engine_.guard(task.className() + " start", [&] { running = task.start().value_or(true); });
    return running;
}

void TaskSystem::finishTask(Task& task) {
    engine_.guard(task.className() + " finish", [&] { task.finish(); });
    world_.onTaskFinished(task);
}

void TaskSystem::startTree(TaskTree& tree) {
    world_.onTreeStarted(tree);
    startNode(*tree.outer_);
}

void TaskSystem::startNode(TreeNode& node) {
    // Several links may lead to one node; only the first to arrive starts it.
    if (node.state_ != TreeNode::State::Waiting)
        return;
    node.state_ = TreeNode::State::Running;
    auto with = node.with_; // starting may add more
    if (node.isGroup()) {
        auto first = node.first_;
        for (TreeNode* member : first)
            startNode(*member);
        // Needed for a group without members, which nothing else would end, and for one whose
        // members have all ended while starting.
        checkGroup(node);
    } else if (!startTask(*node.task_)) {
        endNode(node);
    }
    // These start even when the node has ended already. In that case its followers, started by
    // endNode, come before them.
    for (TreeNode* w : with)
        startNode(*w);
}

void TaskSystem::endNode(TreeNode& node) {
    if (node.state_ == TreeNode::State::Ended)
        return;
    // Set before finish() runs, so that a call for the same node from a handler returns at once.
    node.state_ = TreeNode::State::Ended;
    if (node.task_)
        finishTask(*node.task_);
    auto after = node.after_;
    for (TreeNode* a : after)
        startNode(*a);
    if (node.group_)
        checkGroup(*node.group_);
}

void TaskSystem::checkGroup(TreeNode& group) {
    // Each member that ends asks again, and a follower that ends at once may already have closed
    // the group; this keeps it from ending twice. Closing a group checks the group around it in
    // turn.
    if (!group.running())
        return;
    if (std::all_of(group.members_.begin(), group.members_.end(), [](const TreeNode* m) { return m->ended(); }))
        endNode(group);
}

// Tasks that end at once cost no frame: two sound tasks followed by a wait all start in one call,
// and the wait is left running. The conditions are tested again each time, since a task just
// started may have begun a story that uses the actor.
void TaskSystem::startNextInQueue(Queue& q, Object* owner) {
    // A story that uses the actor holds its own queue back.
    while (!q.running && !q.waiting.empty() && !(owner && hasAnimationFor(*owner))) {
        Queued next = q.waiting.front();
        q.waiting.pop_front();
        if (next.cancelled)
            continue;
        q.running = next.task;
        q.runningCancelled = false;
        if (!startTask(*next.task) && q.running == next.task) {
            q.running.reset();
            // start() may have cancelled its own actor's tasks. Such a task has had its cancel()
            // and gets no finish().
            if (!q.runningCancelled)
                finishTask(*next.task);
            q.runningCancelled = false;
        }
    }
}

void TaskSystem::runQueue(Queue& q, Millis dt) {
    Object* owner = q.hasOwner ? q.owner.get() : nullptr;
    if (q.hasOwner && !owner) {
        // When the actor is gone its tasks are dropped without cancel() or finish().
        q.waiting.clear();
        q.running.reset();
        return;
    }
    // A task whose turn came before this frame runs in it; one that follows a task ending now starts and waits
    // for the next frame, as in a story's tree.
    startNextInQueue(q, owner);
    if (!q.running)
        return;
    // This copy keeps the task alive through update() and finish(), after the queue has let go of
    // it.
    auto task = q.running;
    bool done = q.runningCancelled;
    if (!done)
        engine_.guard(task->className() + " update", [&] { done = task->update(dt); });
    // Tested again because update() may have cancelled the task itself; cancelling wins over
    // ending, so finish() is not called.
    if (q.runningCancelled) {
        q.running.reset();
        q.runningCancelled = false;
    } else if (done) {
        // Cleared before finish(), so that its handlers no longer find this task when they ask
        // whether the actor is busy.
        q.running.reset();
        finishTask(*task);
    }
    startNextInQueue(q, owner);
}

void TaskSystem::frame(Millis dt) {
    // Trees made since the last frame start now; then every running tree task steps.
    for (std::size_t i = 0; i < trees_.size(); ++i)
        if (!trees_[i]->started())
            startTree(*trees_[i]);
    for (std::size_t i = 0; i < trees_.size(); ++i) {
        TaskTree& tree = *trees_[i];
        for (Task* task : tree.runningTasks()) {
            bool done = false;
            engine_.guard(task->className() + " update", [&] { done = task->update(dt); });
            // The node is looked up by its task and must still be running, so one that ended in
            // the meantime is not ended again.
            if (done)
                for (const auto& n : tree.nodes_)
                    if (n->task_.get() == task && n->running())
                        endNode(*n);
        }
    }
    for (std::size_t i = 0; i < trees_.size();) {
        if (trees_[i]->finished()) {
            // Taken out of the list before the world hears of it: when the last story ends,
            // storyRunning() is already false in that handler, and new trees can be added there.
            auto tree = std::move(trees_[i]);
            trees_.erase(trees_.begin() + static_cast<std::ptrdiff_t>(i));
            *tree->ended_ = true;
            world_.onTreeFinished(*tree);
            continue;
        }
        ++i;
    }
    // A queue may be made while another runs; those made now run from the next frame.
    const std::size_t count = queues_.size();
    // The second bound is needed because queueFor may erase a dead actor's queue during the loop.
    for (std::size_t i = 0; i < count && i < queues_.size(); ++i)
        runQueue(*queues_[i], dt);
    runQueue(unowned_, dt);
    for (auto it = queues_.begin(); it != queues_.end();) {
        Queue& q = **it;
        // Idle queues go too, so an actor that gets a task later joins the end of the running
        // order.
        if (!q.owner || (q.waiting.empty() && !q.running)) {
            // Matched by queue, not by actor, since the actor may be gone. An entry left behind
            // would point to a destroyed queue.
            std::erase_if(byActor_, [&](const auto& entry) { return entry.second == &q; });
            it = queues_.erase(it);
        } else {
            ++it;
        }
    }
}

void TaskSystem::skipStory() {
    skipping_ = true;
    // Clears the flag however the function is left, by an early return or by an exception.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{skipping_};
    // Ending a task can start its followers, so rounds repeat until one finds nothing to skip. A
    // task waiting for an answer does not count, so it cannot keep the loop going. Ended trees
    // stay listed until the next frame() retires them and tells the world.
    for (int round = 0; round < kSkipRounds; ++round) {
        bool skippedAny = false;
        for (std::size_t i = 0; i < trees_.size(); ++i) {
            TaskTree& tree = *trees_[i];
            // A story that a skipped one starts (the trigger "animation") would begin next frame: it goes with it.
            if (!tree.started()) {
                startTree(tree);
                skippedAny = true;
            }
            for (Task* task : tree.runningTasks()) {
                if (task->needsUserInput)
                    continue; // a balloon that needs an answer holds the skip
                engine_.guard(task->className() + " skip", [&] { task->skip(); });
                // Ending the node also calls finish(), so a skipped task gets skip() first and
                // finish() after it.
                for (const auto& n : tree.nodes_)
                    if (n->task_.get() == task && n->running())
                        endNode(*n);
                skippedAny = true;
            }
        }
        if (!skippedAny)
            return;
    }
}

bool TaskSystem::clickStory() {
    auto offer = [&](Task& task) {
        bool used = false;
        engine_.guard(task.className() + " click", [&] { used = task.click(); });
        return used;
    };
    // Story trees are asked before the actors' queues, and the first task that uses the click
    // keeps it from the rest.
    for (const auto& tree : trees_)
        for (Task* task : tree->runningTasks())
            if (offer(*task))
                return true;
    // A story may be told by tasks queued on an actor outside any tree (the first day's tour): they hear the
    // click too.
    for (std::size_t i = 0; i < queues_.size(); ++i)
        if (const std::shared_ptr<Task> running = queues_[i]->running; running && !queues_[i]->runningCancelled)
            if (offer(*running))
                return true;
    return false;
}

} // namespace crumb
