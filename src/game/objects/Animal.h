#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/CruCharacter.h"

namespace crumb {

class IngredientButton;

/// A farm animal that roams the room: a hen, an ostrich, a sheep. It waits and wanders between its walk
/// locations in a loop of its own and, while the shift runs, lays a drop now and then at one of its drop
/// locations: a single-use source (an egg) that the worker collects into the animal's collector. Tapped, it runs
/// off at 3.5 times its speed and sulks, then carries on. During a story it stands at its stationary position.
class Animal : public CruCharacter {
public:
    /// A place the animal may walk to; a drop location is where it lays.
    struct Spot {
        Point at;
        bool drop = false;
    };

    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;
    void update(Millis dt) override;
    /// The drop timer, which an empty collector cuts short.
    void onTick(Millis dt);

    /// A new wait until the next drop.
    void resetTimer();
    /// A random entry of the list that the animal can walk to, within its walk distances; a drop location comes
    /// back where the animal stands to lay on it.
    Spot pickNewLocation(const std::vector<Spot>& spots);
    void waitFunc();
    void walkToFunc();
    /// Lays a drop when one is due, walking to a drop location first; true when it laid or set off to lay.
    bool doDropFunc();
    /// One pass of the animal's loop: what it does next, then a short pause and the next pass.
    void pickNewAction();
    /// The flight from a tap, when the animal has an angry animation.
    bool onClick() override;

    /// The drop was collected (true) or went bad: its place is free for another, once.
    void dropGone(IngredientButton& drop, bool collected);

    std::vector<Spot> walkLocations;
    std::vector<Spot> dropLocations;
    std::optional<double> minWalkDist;
    std::optional<double> maxWalkDist;
    Point stationaryPosition;
    double waitChance = 50;
    double walkChance = 10;
    double dropMinDelay = 0;
    double dropMaxDelay = 0;
    /// Most drops lying at once; below 0, no limit.
    int dropMax = 4;
    std::string drop;
    Point dropOffset;
    double dropFloor = 0;
    std::string dropAnimation;
    int dropCycles = 1;
    std::optional<double> dropFrameTime;
    std::string dropNotify;
    Point dropWorkOffset;
    std::string aggroAnimation;
    int aggroCycles = 1;
    std::optional<double> aggroFrameTime;

    double timeForNextDrop = 0;
    int dropCount = 0;
    bool atDropLocation = false;
    std::optional<double> oldWalkSpeed;

    static constexpr double kFleeSpeed = 3.5;
    static constexpr int kMostDraws = 1001;
    static constexpr Millis kPause = 100;
    static constexpr Millis kStoryWait = 2000;
    static constexpr Millis kEmptyCollectorWait = 1000;

private:
    void walkTo(const std::vector<Spot>& spots);
    void lay();
    /// Shows the drops that wait for the end of the laying animation.
    void showLaidDrops();
    void endFlight();
    void rememberWalkSpeed();
    /// Queues a task with the animal as its actor.
    void queue(Record task);
    /// Queues an animation that stays on its last frame; the queue goes on when it has played.
    void playAndWait(const std::string& animation, int cycles, std::optional<double> frameTime);
    /// The drop's descriptor: an ingredient button at the animal's feet, collected once.
    Record dropDescriptor() const;

    Ref<IngredientButton> collector_;
    std::vector<Ref<IngredientButton>> lying_;  ///< the drops counted in `dropCount`
    std::vector<Ref<IngredientButton>> hidden_; ///< laid, shown when the laying animation has played
};

} // namespace crumb
