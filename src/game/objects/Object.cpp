/*
 * Turns a click on a room object into a queued task and keeps the object's state while that work
 * runs. onClick offers the click to the running work, then to the host hook, and only then looks
 * for a worker and adds a task to the level. workBegan and workEnded bracket the work: between
 * them runningWork_ names the task that clicks are offered to, and an optional cover over the room
 * sends other taps the same way. update keeps the queued-work tick and the balloons in step with
 * the object.
 */
#include "game/objects/Object.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/ObjectHooks.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {
/// How far in front of an object's foot its worker stands.
constexpr double kWorkGap = 24;
} // namespace

void LevelObject::bind(Classes& classes) {
    auto b = classes.host<LevelObject>("Object", "SpriteExt");
    b.field("workSoundId", &LevelObject::workSoundId)
        .field("workSoundLooping", &LevelObject::workSoundLooping)
        .field("workCharacter", &LevelObject::workCharacter)
        .field("workPos", &LevelObject::workPos)
        .field("blockInputDuringWork", &LevelObject::blockInputDuringWork)
        .method("onClick", &LevelObject::onClick)
        .method("allowWork", &LevelObject::allowWork)
        .method("getWorkCharacter", &LevelObject::getWorkCharacter)
        .method("getWorkDurationWith", &LevelObject::getWorkDurationWith)
        .method("onWorkStart", &LevelObject::onWorkStart)
        .method("onWorkUpdate", &LevelObject::onWorkUpdate)
        .method("onWorkClick", &LevelObject::onWorkClick)
        .method("onWorkFinish", &LevelObject::onWorkFinish)
        .method("onWorkCancel", &LevelObject::onWorkCancel)
        .method("onActorWorkStart", &LevelObject::onActorWorkStart)
        .method("onActorWorkFinish", &LevelObject::onActorWorkFinish)
        .method("onDisplayStockChange", &LevelObject::onDisplayStockChange);
    MessageDialogs::bind(b);
}

// Only a real boolean changes clickable; a missing key or a value of another type leaves it as the
// base init set it.
void LevelObject::init(const Record& desc) {
    SpriteExt::init(desc);
    if (desc.get(Key("initialClickable")).isBoolean())
        clickable = desc.get(Key("initialClickable")).asBool();
}

void LevelObject::update(Millis dt) {
    SpriteExt::update(dt);
    // Each queued work shows a tick on what it will be done at.
    const bool ticked = pendingWork > 0 && showsWorkTick();
    // tick_ guards against a second tick, so a pendingWork of 3 still shows one. Its centre lies 6
    // in from the top right corner, and at a size of 24 it sticks out 6 past both edges.
    if (ticked && !tick_) {
        auto made = newChild(Record{{"class", "Sprite"},
                                    {"name", "workTick"},
                                    {"image", "TICK:gamescene"},
                                    {"x", width - 6},
                                    {"y", 6},
                                    {"width", 24},
                                    {"height", 24},
                                    {"anchor", "center"}});
        tick_ = Ref<Node>(made);
    } else if (!ticked && tick_) {
        if (Node* t = tick_.get())
            t->removeFromParent();
        tick_.reset();
    }
    // The balloons follow a speaker that moves, and stay on the screen.
    if (!messages.empty())
        call(hooks::onMessagePositionChanged);
}

// False means the click was not used: nobody can work here, allowWork refused, or there is no
// level. A running work that declines the click does not end the matter, so a further task can be
// queued behind it.
bool LevelObject::onClick() {
    // A tap on an object while it is worked belongs to the work when the work wants it.
    if (Task* work = runningWork(); work && call(hooks::onWorkClick, *work))
        return true;
    if (hostOnClick())
        return true;
    Character* worker = getWorkCharacter();
    if (!worker || !allowWork(worker))
        return false;
    CruLevel* l = level();
    if (!l)
        return false;
    const Value self = shared_from_this();
    if (worker->get("isEntertainer").truthy()) {
        l->tasks().addTask(Record{{"class", "EntertainTask"}, {"actor", worker->shared_from_this()}, {"target", self}});
        // These hint callbacks may be unset, so each is tested before it is called.
        if (l->hints.removeArrows)
            l->hints.removeArrows("EntertainTable", true);
        if (l->hints.setNeverShowHint)
            l->hints.setNeverShowHint("SendEntertainer");
    } else {
        l->tasks().addTask(Record{{"class", "WorkTask"}, {"actor", worker->shared_from_this()}, {"target", self}});
    }
    playSample("SOUND_OBJECT_CLICKED");
    return true;
}

// Must be paired with workEnded, which alone drops the task reference and takes the input cover
// away; without it the room would stay covered.
void LevelObject::workBegan(Task& work) {
    runningWork_ = Ref<Task>(std::static_pointer_cast<Task>(work.shared_from_this()));
    if (blockInputDuringWork)
        blockRoomInput(work);
}

void LevelObject::workEnded() {
    runningWork_.reset();
    if (Node* block = inputBlock_.get())
        block->removeFromParent();
    inputBlock_.reset();
}

Task* LevelObject::runningWork() const {
    return runningWork_.get();
}

void LevelObject::blockRoomInput(Task& work) {
    CruLevel* l = level();
    if (!l || inputBlock_)
        return;
    // Over the room's floor and under the balloons, hints and stories; the head-up bar stays free.
    Node& layer = l->dragLayer();
    auto block = layer.newChild(Record{{"class", "GameNode"},
                                       {"name", "workInputBlock"},
                                       {"width", layer.width},
                                       {"height", layer.height},
                                       {"clickable", true}});
    const Ref<LevelObject> self(std::static_pointer_cast<LevelObject>(shared_from_this()));
    const Ref<Task> task(std::static_pointer_cast<Task>(work.shared_from_this()));
    // The handler looks up both object and task at the time of the tap and skips the hook if
    // either is gone. It returns true whatever the hook answers, so the tap counts as handled and
    // is not passed on as unused.
    block->set("onClick", Function::make("workClick", [self, task](Object*, Args) {
                   if (LevelObject* o = self.get(); o && task.get())
                       o->call(hooks::onWorkClick, *task.get());
                   return Value(true);
               }));
    inputBlock_ = Ref<Node>(block);
}

// The fallback is the middle of the bottom edge in world coordinates, moved down by kWorkGap: a
// foot at (300, 200) gives (300, 224). Without a parent there is nothing to convert through, so
// plain x and y serve as the foot.
Point LevelObject::workPosition() const {
    // Without a place of its own, the worker stands just in front of the object's foot.
    if (workPos)
        return *workPos;
    const Point foot = parent() ? toWorld({width / 2, height}) : Point{x, y};
    return {foot.x, foot.y + kWorkGap};
}

bool LevelObject::allowWork(Character*) {
    return true;
}

Character* LevelObject::getWorkCharacter() {
    // A name is looked up once; one the level does not hold leaves the choice to the level from then on.
    if (workCharacter.isString()) {
        CruLevel* l = level();
        Node* found = l ? l->getSpriteExt(workCharacter.asString()) : nullptr;
        // The name is overwritten by the character or by nil, so a call made while the object has
        // no level also uses the name up.
        workCharacter = found ? Value(found->shared_from_this()) : Value();
    }
    // A blocked character of the object's own yields nobody, with no substitute, while one that is
    // merely not active for work falls through to the level's choice.
    if (auto* c = dynamic_cast<Character*>(workCharacter.object().get())) {
        if (c->blockWork)
            return nullptr;
        if (c->isWorkActive())
            return c;
    }
    return hostGetWorkCharacter();
}

Character* LevelObject::hostGetWorkCharacter() {
    CruLevel* l = level();
    if (!l)
        return nullptr;
    auto* hero = dynamic_cast<Character*>(l->getSpriteExt(l->get("heroId").asString()));
    return hero && !hero->blockWork && hero->isWorkActive() ? hero : nullptr;
}

// With a workDuration of 4000 and an actor multiplier of 0.5 the work takes 2000 ms; without an
// actor the factor is 1.
double LevelObject::getWorkDurationWith(Character* actor) {
    const double factor = actor ? actor->calcValue("actorWorkDurationMultiplier", 1) : 1;
    return calcValue("workDuration") * factor;
}

// The actor goes to its idle animation before the host hook decides, so this happens even when the
// work is then refused.
bool LevelObject::onWorkStart(Task& work) {
    if (auto* actor = dynamic_cast<SpriteExt*>(work.actor()))
        actor->playAnimation("IDLE");
    return hostOnWorkStart(work);
}

void LevelObject::onActorWorkStart(Task&) {
    if (workSoundId.empty())
        return;
    if (workSoundLooping)
        loopSample(workSoundId);
    else
        playSample(workSoundId);
}

// Ends the loop that onActorWorkStart may have begun; it is called without checking
// workSoundLooping, so a flag changed during the work cannot leave the loop running.
void LevelObject::onActorWorkFinish(Task&) {
    stopLoopSample();
}

} // namespace crumb
