#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Millis.h"
#include "framework/Record.h"
#include "framework/Ref.h"
#include "game/tasks/TaskTree.h"

namespace crumb {

class Engine;
class Object;
class Task;

/// What the scheduler needs of the level it runs in.
class TaskWorld {
public:
    virtual ~TaskWorld() = default;
    /// The level object or character of that name, or nullptr.
    virtual Object* findActor(std::string_view name) = 0;
    virtual void onTaskStarted(Task& /*task*/) {}
    virtual void onTaskFinished(Task& /*task*/) {}
    virtual void onTaskCancelled(Task& /*task*/) {}
    virtual void onTreeStarted(TaskTree& /*tree*/) {}
    virtual void onTreeFinished(TaskTree& /*tree*/) {}

    // What a story's actors are resolved against.
    /// "hero", "cleaner" and "entertainer" name the level's staff; anything else answers nil.
    virtual Value resolveValue(std::string_view /*text*/) { return Value(); }
    /// Whether the level knows a character type of that name.
    virtual bool hasCharacterType(std::string_view /*type*/) const { return false; }
    /// A new character built from a descriptor of its type, already in the level; nullptr when none can be made.
    virtual Object* createCharacter(const Record& /*desc*/) { return nullptr; }
};

/// Runs every task of a level: one queue for each actor, whose tasks run one after another, and the trees of
/// stories. A queue waits while a story uses its actor. Everything here runs from the frame loop.
class TaskSystem {
public:
    TaskSystem(Engine& engine, TaskWorld& world);
    TaskSystem(const TaskSystem&) = delete;
    TaskSystem& operator=(const TaskSystem&) = delete;
    ~TaskSystem();

    Engine& engine() const { return engine_; }
    TaskWorld& world() const { return world_; }

    /// Builds a task from its descriptor, for the class that `class` names ("Task" when it names none).
    std::shared_ptr<Task> build(const Record& desc);
    /// Queues a task on its actor, behind the actor's earlier tasks.
    void addTask(const Record& desc);
    void addTask(std::shared_ptr<Task> task);
    /// Queues one descriptor, or each descriptor of a list in order.
    void addTasks(const RecordPtr& descOrList);
    /// The descriptor itself when it is a list of descriptors (every key a number, every value a record), else a
    /// list of one.
    static RecordPtr wrapSingleTable(const RecordPtr& desc);

    /// Drops the actor's queued and running tasks; those of stories are spared, and tasks queued after the call
    /// (also from inside the actor's own running task) stay.
    void cancelAllTasksFor(const Object& actor);
    /// Whether the actor has a task that touches play beyond the work it is doing now.
    bool hasTaskFor(const Object& actor) const;
    /// How many works the actor has queued or running.
    std::size_t workCount(const Object& actor) const;
    /// Whether a story that has not ended uses the actor.
    bool hasAnimationFor(const Object& actor) const;

    /// A new, empty story tree, which starts on the next frame.
    TaskTree& newAnimation(std::string name = {}, RecordPtr actors = {});
    bool storyRunning() const { return !trees_.empty(); }
    /// The first entry of `animationsDesc` with that id, or nullptr.
    RecordPtr getAnimationDesc(std::string_view id) const;
    /// Builds the story of that id: its actors resolved (found in the level, or made for it) and its tree of
    /// tasks, which starts on the next frame. `params` may name actors for it. Nothing for an id without an entry.
    TaskTree* createAnimation(std::string_view id, const RecordPtr& params = nullptr);

    /// The scheduler's own triggers: "animation" starts the story named by the record's `name`. True when it took
    /// the trigger.
    bool handleTrigger(const std::string& trigger, const RecordPtr& data);
    /// The flag of the story that the last "animation" trigger started, handed out once: the task that fired the
    /// trigger lasts until that story has ended.
    std::shared_ptr<const bool> takeTriggeredStory() { return std::exchange(triggered_, nullptr); }

    void frame(Millis dt);
    /// The player skips: every story runs on to its end at once, stopping at a task that needs an answer.
    void skipStory();
    /// Whether a skip is running the stories on now (what they show is not seen).
    bool skipping() const { return skipping_; }
    /// A click during a story, offered to its running tasks; true when one used it.
    bool clickStory();

private:
    friend class TreeNode;
    struct Queued {
        std::shared_ptr<Task> task;
        bool cancelled = false;
    };
    struct Queue {
        Ref<Object> owner; ///< expired: the actor is gone
        bool hasOwner = false;
        std::deque<Queued> waiting;
        std::shared_ptr<Task> running;
        bool runningCancelled = false;
    };

    Queue& queueFor(Object* actor);
    void runQueue(Queue& queue, Millis dt);
    void startNextInQueue(Queue& queue, Object* owner);
    void startTree(TaskTree& tree);
    void startNode(TreeNode& node);
    void endNode(TreeNode& node);
    void checkGroup(TreeNode& group);
    /// Starts a task; false when it has ended at once.
    bool startTask(Task& task);
    void finishTask(Task& task);
    bool resolveActor(Task& task);

    Engine& engine_;
    TaskWorld& world_;
    // Queues run in the order their actors first got a task, so that the same taps replay the same game.
    std::vector<std::unique_ptr<Queue>> queues_;
    std::map<const Object*, Queue*> byActor_;
    Queue unowned_; ///< tasks of no actor
    std::vector<std::unique_ptr<TaskTree>> trees_;
    std::shared_ptr<const bool> triggered_;
    bool skipping_ = false;
};

} // namespace crumb
