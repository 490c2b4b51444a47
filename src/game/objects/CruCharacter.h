#pragma once

#include "game/objects/Character.h"

namespace crumb {

/// A character of the balance tables: it plays one of its idle animations now and then while it stands about.
class CruCharacter : public Character {
public:
    static void bind(Classes& classes);

    /// Whether an idle animation may start now: idle play is on, the list has an animation the set can play,
    /// and no story uses the character.
    bool canPlayIdleAnimations();
    /// Queues one idle animation, never the same one twice running when there are three or more to choose from.
    void playIdleAnimation();
    /// The wait for the next idle animation starts again, so that one does not cut into what was just played.
    void resetTimer() { idleWait_ = -1; }

    void update(Millis dt) override;

    bool playIdleAnimations = false;
    RecordPtr idleAnimations;

private:
    void computeValidIdles();
    bool standingAbout();

    std::vector<Record> validIdle_;
    std::string idleComputedFor_;
    bool idleComputed_ = false;
    int previousIdle_ = -1;
    Millis idleWait_ = -1; ///< until the next idle animation; -1: not drawn yet
};

/// An assistant with a post (`waitPosition`), who walks back to it when a job is done.
class StationaryCharacter : public CruCharacter {
public:
    static void bind(Classes& classes);
    void backToWaitPosition();
    void update(Millis dt) override;

    /// A character to keep near: the post moves to beside it whenever it has stopped somewhere else.
    std::string followObject;

private:
    void followPost();

    static constexpr Millis kBackAfter = 800;
    Millis idleAway_ = 0;
};

/// The entertainer: clicked, it is selected (so that a table can be picked for it); nobody works at it.
class Entertainer : public StationaryCharacter {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    bool allowWork(Character* actor) override;
    bool onClick() override;
    void onActorWorkStart(Task&) override {}
    void onActorWorkFinish(Task&) override {}

    bool selected = false;
    std::string introductionTextId;
};

} // namespace crumb
