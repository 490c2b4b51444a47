/*
 * Decides whether the current room and shift call for a memory moment and, if so, builds a Memory
 * node from the task's settings and adds it to the scene. start() does the choosing and building,
 * update() polls the node through memory_ until it is over, and skip() records a miss if no click
 * came first, then takes the node away. The profile of captured and missed memories is reached
 * through the level, so without a level the task ends at once.
 */
#include "game/tasks/MemoryTask.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/memories/Memory.h"
#include "game/tasks/TaskLevel.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {

namespace {
constexpr Millis kStartDuration = 500;
constexpr Millis kMemoryDuration = 4000;
constexpr Millis kEndDuration = 1000;
} // namespace

void MemoryTask::bind(Classes& classes) {
    classes.derive<MemoryTask>("MemoryTask", "ScriptTask")
        .field("circleTarget", &MemoryTask::circleTarget)
        .field("circleOffset", &MemoryTask::circleOffset)
        .field("cameraOffset", &MemoryTask::cameraOffset)
        .field("numStars", &MemoryTask::numStars)
        .field("circleRadius", &MemoryTask::circleRadius)
        .field("startDuration", &MemoryTask::startDuration)
        .field("circleDuration", &MemoryTask::circleDuration)
        .field("memoryDuration", &MemoryTask::memoryDuration)
        .field("endDuration", &MemoryTask::endDuration)
        .field("dummy", &MemoryTask::dummy)
        .field("memoryIdx", &MemoryTask::memoryIdx)
        .getter("memory", [](const MemoryTask& t) { return t.memory_; });
}

MemoryProfile* MemoryTask::profile() const {
    CruLevel* level = levelOf(*this);
    return level ? &level->memories() : nullptr;
}

std::optional<bool> MemoryTask::start() {
    MemoryProfile* memories = profile();
    if (!memories)
        return false;
    // Replaces any index from the descriptor: it is derived from room and shift. Both the dummy
    // branch and skip() report a miss under this index, so it has to be set before them.
    memoryIdx = memories->getMemoryIdx(memories->room(), memories->shift());
    if (dummy) {
        memories->missedMemory(memoryIdx);
        return false;
    }
    // Needs no null check, because profile() has already found its memories through this level.
    CruLevel* level = levelOf(*this);
    // A name is swapped for the level's child that bears it, or for nil if there is none, so the
    // Memory is not handed a bare name.
    if (circleTarget.isString()) {
        Node* named = level->getChild(circleTarget.asString());
        circleTarget = named ? Value(named->shared_from_this()) : Value();
    }
    const Millis opening = startDuration.value_or(kStartDuration);
    const Millis waiting = memoryDuration.value_or(kMemoryDuration);
    const Millis closing = endDuration.value_or(kEndDuration);
    // Only an explicit 0 is replaced; an empty optional does not compare equal to 0 and stays
    // empty. With the default phases the total is 500 + 4000 + 1000 = 5500.
    if (timer.duration == 0)
        timer.duration = opening + waiting + closing;
    // An index below 1 stands for a day without a memory. Neither that nor a memory already
    // captured is recorded as missed.
    if (memoryIdx < 1 || memories->hasMemory(memoryIdx))
        return false;

    Scene* scene = Scene::of(*level);
    // The level itself is the parent when it belongs to no scene.
    Node& stage = scene ? static_cast<Node&>(*scene) : static_cast<Node&>(*level);
    Record desc{{"class", "Memory"},         {"memoryIdx", memoryIdx},
                {"memoryDuration", waiting}, {"circleTarget", circleTarget},
                {"numStars", numStars},      {"circleRadius", circleRadius},
                {"startDuration", opening},  {"circleDuration", circleDuration},
                {"endDuration", closing}};
    if (circleOffset)
        desc.set(Key("circleOffset"), toValue(*circleOffset));
    if (cameraOffset)
        desc.set(Key("cameraOffset"), toValue(*cameraOffset));
    auto made = std::dynamic_pointer_cast<Memory>(system().engine().build(desc));
    if (!made)
        return false;
    made->takePhotosFor(*level);
    stage.addChild(made);
    memory_ = Ref<Memory>(made);
    return true;
}

bool MemoryTask::update(Millis) {
    Memory* node = memory_.get();
    // A node that has gone counts as over, so the task does not wait on a moment that something
    // else took away.
    return !node || node->finished || node->isRemoved();
}

void MemoryTask::skip() {
    Memory* node = memory_.get();
    // A click before the skip keeps the memory from being counted as missed; a missing node counts
    // as not clicked.
    if (dummy || !node || !node->hasBeenClicked)
        if (MemoryProfile* memories = profile())
            memories->missedMemory(memoryIdx);
    if (node && !node->isRemoved())
        node->remove();
}

} // namespace crumb
