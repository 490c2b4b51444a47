/*
 * Sends an actor to a level object and runs work there in two phases, the walk and then the timed
 * work, with `update` switching between them on arrival. `working_` is set only after `beginWork`
 * agrees, and it decides whether the object hears of the end. The object's `pendingWork` goes up
 * in `init` and must come down once, through `release`.
 */
#include "game/tasks/WorkTask.h"

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/ObjectHooks.h"
#include "game/objects/Station.h"
#include "game/tasks/TaskLevel.h"

namespace crumb {

void WorkTask::bind(Classes& classes) {
    classes.host<WorkTask>("WorkTask", "Task").field("target", &WorkTask::target);
    EntertainTask::bind(classes);
}

void WorkTask::init(const Record& desc) {
    Task::init(desc);
    auto* object = dynamic_cast<LevelObject*>(target.object().get());
    // A target that is no level object leaves `object_` empty and nothing counted; `start` then
    // returns false.
    if (!object)
        return;
    object_ = Ref<LevelObject>(std::static_pointer_cast<LevelObject>(object->shared_from_this()));
    ++object->pendingWork;
    counted_ = true;
}

LevelObject* WorkTask::object() const {
    return object_.get();
}

void WorkTask::release() {
    // Several endings call this, and `counted_` lets only the first one lower the count: a
    // `finish` after a refused start changes nothing.
    if (counted_)
        if (LevelObject* o = object())
            --o->pendingWork;
    counted_ = false;
}

std::optional<bool> WorkTask::start() {
    auto* worker = dynamic_cast<Character*>(actor());
    LevelObject* o = object();
    if (!worker || !o) {
        release();
        return false;
    }
    walking_ = true;
    worker->walkTo(o->workPosition());
    return true;
}

bool WorkTask::update(Millis dt) {
    auto* worker = dynamic_cast<Character*>(actor());
    LevelObject* o = object();
    if (!worker || !o)
        return true;
    if (walking_) {
        if (worker->walking())
            return false;
        walking_ = false;
        // Cleared before `beginWork`, which may set the duration; clearing it afterwards would
        // wipe that out.
        timer.duration.reset();
        timer.time = 0;
        if (!beginWork(*o)) {
            // `working_` is still false here, so a later `finish` or `cancel` sends the object no
            // hooks.
            release();
            return true; // refused: no finish
        }
        working_ = true;
        o->workBegan(*this);
        return false;
    }
    timer.time += dt;
    const bool over = timer.expired();
    // The last update sees the exact end: with a duration of 4000, a time of 3990 and a step of 16
    // give 4006, which is cut back to 4000.
    if (over)
        timer.time = timer.duration.value_or(0);
    // The hook stands first in the `||` so that it also runs on the last frame. If it returns
    // true, the work ends early.
    return o->call(hooks::onWorkUpdate, static_cast<Task&>(*this), static_cast<double>(dt)) || over;
}

bool WorkTask::beginWork(LevelObject& o) {
    // Only the object can refuse. The actor and level hooks run after it has agreed, and their
    // results are ignored.
    if (!o.call(hooks::onWorkStart, static_cast<Task&>(*this)))
        return false;
    o.call(hooks::onActorWorkStart, static_cast<Task&>(*this));
    if (CruLevel* level = levelOf(*this)) // a level file's hook when it has one
        level->call(hooks::onWorkStart, static_cast<Task&>(*this));
    return true;
}

void WorkTask::endWork(LevelObject& o) {
    o.call(hooks::onWorkFinish, static_cast<Task&>(*this));
    o.call(hooks::onActorWorkFinish, static_cast<Task&>(*this));
    if (CruLevel* level = levelOf(*this))
        level->call(hooks::onWorkFinish, static_cast<Task&>(*this));
}

void WorkTask::finish() {
    if (working_)
        if (LevelObject* o = object()) {
            o->workEnded();
            endWork(*o);
        }
    working_ = false;
    release();
}

// In place of the finish hook the object gets `onWorkCancel`, while the actor hook is the same as
// for a normal end. The level is not told.
void WorkTask::cancel() {
    if (working_)
        if (LevelObject* o = object()) {
            o->workEnded();
            o->call(hooks::onWorkCancel, static_cast<Task&>(*this));
            o->call(hooks::onActorWorkFinish, static_cast<Task&>(*this));
        }
    working_ = false;
    // `walking_` drops on arrival, so this stops only an actor that was still on its way.
    if (auto* worker = dynamic_cast<Character*>(actor()); worker && walking_)
        worker->finishWalk();
    release();
}

void EntertainTask::bind(Classes& classes) {
    classes.derive<EntertainTask>("EntertainTask", "WorkTask");
}

// Replaces the base version without calling it, so the start hooks are not asked; only an actor
// that is no sprite is refused.
bool EntertainTask::beginWork(LevelObject&) {
    auto* entertainer = dynamic_cast<SpriteExt*>(actor());
    if (!entertainer)
        return false;
    timer.duration = static_cast<Millis>(entertainer->calcValue("entertainDuration", 4000));
    entertainer->playAnimation("DANCE", -1);
    entertainer->loopSample("SOUND_ENTERTAIN_LOOP");
    if (auto* e = dynamic_cast<Entertainer*>(entertainer))
        e->selected = false;
    return true;
}

void EntertainTask::endWork(LevelObject& o) {
    if (auto* entertainer = dynamic_cast<SpriteExt*>(actor())) {
        entertainer->stopLoopSample();
        entertainer->playDefaultAnimation();
    }
    // Done even when the actor is gone, since the station is reached through the work's object.
    if (auto* station = dynamic_cast<Station*>(&o))
        station->entertained();
}

} // namespace crumb
