#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/events/Event.h"
#include "game/objects/Object.h"

namespace crumb {

class Character;
class Task;

/// The bike that the child learns to ride. It stands where the room puts it, beside the spot where she gets on
/// (its `workPos`), and knows the places she rides to after each push (`ridePositions`).
class LearnToRideObject : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    std::vector<Point> ridePositions;
    /// The bike's place less the spot beside it where the child stands: it keeps the two together.
    Point workPosRel;
};

/// The child ("nolla") learns to ride with the heroine's help. Every so often she walks to the bike, gets on,
/// waves and rings the bell; a tap on her while she waits sends the heroine to give her a push. After each push
/// but the last she rides off, falls, gets off and is comforted; the last push wins. Without a tap in time she
/// gets off and tries again later.
class LearnToRideEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    /// One push for each ride position and the last one, which wins.
    int getNumItemsTodo() override;
    /// The offers: the child goes to the bike, and gets off again when nobody came.
    void onTick(Millis dt) override;
    void update(Millis dt) override;
    /// The child does not stay on the bike once the day is over.
    void onShiftFinish() override;
    /// Every score rises from the child.
    Point getFloaterPosition() override;

    void setupRideCharacter();
    void restoreRideCharacter();

    LearnToRideObject* rideObject() const { return bike_.get(); }
    Character* rideCharacter() const { return rider_.get(); }
    /// Whether the child sits on the bike.
    bool onBike() const;

    Millis newPushDuration = 10000;
    Millis waitForRideDuration = 6000;
    bool rideActive = false;
    int numRidesDone = 0;
    double newPushTimer = 0;
    double waitForRideTimer = 0;

private:
    /// The set of that name as the room's year draws it (`yearMark`), where it has one.
    std::string look(const std::string& set) const;
    void offer();
    void arrived();
    Value onRideClick(Character& rider);
    bool onPushStart(Task& work);
    /// The push is over, however its work ended: its score, and the win after the last one.
    void pushDone(Character* pusher);
    /// The tap brought nobody: the child waits on the bike for another.
    void pushNotComing();
    void queueRide(Character& rider);
    void comfort(Character& rider);
    void saveHandlers(Character& rider);
    void putBackHandlers(Character& rider);

    Ref<LearnToRideObject> bike_;
    Ref<Character> rider_;
    Point riderWorkPosRel_;
    std::array<Value, 5> saved_; ///< the rider's own handlers while she sits on the bike
    bool pushAwaited_ = false;   ///< a tap queued the push, whose work has not ended
    bool pushRunning_ = false;   ///< the push's work has begun
};

} // namespace crumb
