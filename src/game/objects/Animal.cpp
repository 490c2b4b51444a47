/*
 * Drives an animal as a loop of queued tasks: pickNewAction queues a walk, a wait or a laying,
 * then a short pause and a call back to itself. Meanwhile update counts timeForNextDrop down, and
 * a pass that finds it run out tries doDropFunc, which may walk to a drop location before lay
 * creates the button. A laid button reports its end through dropGone, which frees its place under
 * dropMax. A tap cancels the queue and the loop with it, so the flight's last task, endFlight, has
 * to start the loop again.
 */
#include "game/objects/Animal.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/IngredientButton.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

std::vector<Animal::Spot> spotsFrom(const Value& list, bool drop) {
    std::vector<Animal::Spot> out;
    for (Point p : fromValue<std::vector<Point>>(list))
        out.push_back({p, drop});
    return out;
}

/// The shift's clock runs: drops may be laid.
bool shiftClockRuns(const CruLevel& level) {
    return level.shiftRunning();
}

/// The level's time goes on: the shift runs and no story holds it.
bool levelTimeRuns(CruLevel& level) {
    return level.shiftRunning() && !level.inStoryMode() && !level.tasks().storyRunning();
}

/// A step of the animal's own loop: it counts as standing about, so that its idle animations may play.
Record loopStep(Record task) {
    task.set(Key("affectsGameplay"), false);
    return task;
}

} // namespace

// The queued CallTask records name pickNewAction, showLaidDrops and endFlight as bound here, so a
// renamed binding needs those records changed too. The two location lists are not bound; init
// reads them from the descriptor.
void Animal::bind(Classes& classes) {
    classes.derive<Animal>("Animal", "CruCharacter")
        .field("minWalkDist", &Animal::minWalkDist)
        .field("maxWalkDist", &Animal::maxWalkDist)
        .field("stationaryPosition", &Animal::stationaryPosition)
        .field("waitChance", &Animal::waitChance)
        .field("walkChance", &Animal::walkChance)
        .field("dropMinDelay", &Animal::dropMinDelay)
        .field("dropMaxDelay", &Animal::dropMaxDelay)
        .field("dropMax", &Animal::dropMax)
        .field("drop", &Animal::drop)
        .field("dropOffset", &Animal::dropOffset)
        .field("dropFloor", &Animal::dropFloor)
        .field("dropAnimation", &Animal::dropAnimation)
        .field("dropCycles", &Animal::dropCycles)
        .field("dropFrameTime", &Animal::dropFrameTime)
        .field("dropNotify", &Animal::dropNotify)
        .field("dropWorkOffset", &Animal::dropWorkOffset)
        .field("aggroAnimation", &Animal::aggroAnimation)
        .field("aggroCycles", &Animal::aggroCycles)
        .field("aggroFrameTime", &Animal::aggroFrameTime)
        .field("timeForNextDrop", &Animal::timeForNextDrop)
        .field("dropCount", &Animal::dropCount)
        .field("atDropLocation", &Animal::atDropLocation)
        .field("oldWalkSpeed", &Animal::oldWalkSpeed)
        .method("resetTimer", &Animal::resetTimer)
        .method("waitFunc", &Animal::waitFunc)
        .method("walkToFunc", &Animal::walkToFunc)
        .method("doDropFunc", &Animal::doDropFunc)
        .method("pickNewAction", &Animal::pickNewAction)
        .method("showLaidDrops", &Animal::showLaidDrops)
        .method("endFlight", &Animal::endFlight);
}

void Animal::init(const Record& desc) {
    CruCharacter::init(desc);
    set("drawOutline", false);
    set("needsToExitForLevelEnd", false);
    // Only an animal with an angry animation takes taps. This comes after the base init and
    // overrides what that left in `clickable`.
    clickable = !aggroAnimation.empty();
    atDropLocation = false;
    dropCount = 0;
    // The drop locations are walk locations too, so that an ordinary walk may end on one.
    const Value walks = desc.get(Key("walkLocations")), drops = desc.get(Key("dropLocations"));
    walkLocations = walks.isRecord() ? spotsFrom(walks, false) : std::vector<Spot>{};
    if (drops.isRecord()) {
        dropLocations = spotsFrom(drops, true);
        walkLocations.insert(walkLocations.end(), dropLocations.begin(), dropLocations.end());
    } else {
        // Without a list there is one location, the origin, not marked as a drop; doDropFunc sets
        // atDropLocation itself on arrival.
        dropLocations = {Spot{}};
    }
    if (!walks.isRecord() && !drops.isRecord())
        walkLocations = {Spot{}};
    const Spot start = pickNewLocation(walkLocations);
    x = start.at.x;
    y = start.at.y;
    // Without a position of its own, the animal spends stories at its starting spot.
    if (!desc.get(Key("stationaryPosition")).isRecord())
        stationaryPosition = start.at;
    resetTimer();
}

void Animal::onLevelInitialized() {
    CruCharacter::onLevelInitialized();
    pickNewAction();
    // Looked up once. If dropNotify leads to no ingredient button, drops get no notifyObject and
    // the timer is never cut short.
    if (CruLevel* l = level())
        if (auto* found = dynamic_cast<IngredientButton*>(l->getSpriteExt(dropNotify)))
            collector_ = Ref<IngredientButton>(std::static_pointer_cast<IngredientButton>(found->shared_from_this()));
}

void Animal::resetTimer() {
    timeForNextDrop = engine().random().draw(dropMinDelay, dropMaxDelay);
}

// The animal must already be owned by a shared_ptr, as the task takes it as its actor. Without a
// level the task is dropped.
void Animal::queue(Record task) {
    CruLevel* l = level();
    if (!l)
        return;
    task.set(Key("actor"), shared_from_this());
    l->tasks().addTask(task);
}

void Animal::playAndWait(const std::string& animation, int cycles, std::optional<double> frameTime) {
    queue(Record{{"class", "PlayAnimationTask"},
                 {"animation", animation},
                 {"cycles", static_cast<double>(cycles)},
                 {"frameTime", frameTime.value_or(defaultFrameTime)},
                 {"whenFinished", "stay"},
                 {"wait", true}});
}

Animal::Spot Animal::pickNewLocation(const std::vector<Spot>& spots) {
    CruLevel* l = level();
    if (spots.empty())
        return {l ? l->floorPlan().nearestWalkable({x, y}) : Point{}, false};
    Random& random = engine().random();
    // Distances run from where the animal is now and are compared as squares: with minWalkDist 50,
    // a spot 30 across and 30 down is refused, since 1800 is below 2500.
    const auto acceptable = [&](Point p) {
        const Point d = p - Point{x, y};
        const double squared = d.x * d.x + d.y * d.y;
        if (minWalkDist && squared < *minWalkDist * *minWalkDist)
            return false;
        if (maxWalkDist && squared > *maxWalkDist * *maxWalkDist)
            return false;
        return !l || l->floorPlan().isWalkable(p);
    };
    // The last one drawn is taken when none of the draws suits.
    Spot chosen;
    for (int i = 0; i < kMostDraws; ++i) {
        // The draw is taken to count from 1, the list from 0.
        chosen = spots[static_cast<std::size_t>(random.draw(static_cast<double>(spots.size()))) - 1];
        if (acceptable(chosen.at))
            break;
    }
    // With a drop location at (300, 400) and dropOffset (-20, 10), the animal stands at (320, 390)
    // and dropDescriptor adds the offset back.
    if (chosen.drop)
        chosen.at = chosen.at - dropOffset; // the animal stands so that its drop lands on the spot
    return chosen;
}

// Stored once, so that the speed of a flight never becomes the base speed. A later change to
// walkSpeed itself lasts only until the next pass of the loop.
void Animal::rememberWalkSpeed() {
    if (!oldWalkSpeed)
        oldWalkSpeed = walkSpeed;
}

void Animal::pickNewAction() {
    setEmotion("");
    rememberWalkSpeed();
    walkSpeed = *oldWalkSpeed;
    CruLevel* l = level();
    // Nothing is queued without a level, so the loop does not go on from here.
    if (!l)
        return;
    // In a story the animal goes to its stationary position and looks again after 2000 ms and the
    // 100 ms pause.
    if (l->inStoryMode()) {
        queue(Record{{"class", "WalkToTask"}, {"target", toValue(stationaryPosition)}, {"playDefaultOnFinish", true}});
        queue(loopStep(Record{{"class", "Task"}, {"duration", static_cast<double>(kStoryWait)}}));
    } else if (timeForNextDrop > 0 || !doDropFunc()) {
        // The default chances of 50 and 10 make about one pass in six a walk. Negative chances
        // count as 0. This is also reached when a drop is due but doDropFunc refuses it, so a full
        // animal keeps wandering.
        const std::array<double, 2> weights{std::max(0.0, waitChance), std::max(0.0, walkChance)};
        // Without weights to draw from, the animal waits.
        const bool walk = weights[0] + weights[1] >= 1 && pickWeighted(engine().random(), weights) == 1;
        if (walk)
            walkToFunc();
        else
            waitFunc();
    }
    queue(loopStep(Record{{"class", "Task"}, {"duration", static_cast<double>(kPause)}}));
    // Queued last, behind the action and the pause. One pass must queue one call: a second would
    // leave two loops running side by side.
    queue(loopStep(Record{{"class", "CallTask"}, {"call", "pickNewAction"}}));
}

void Animal::waitFunc() {
    playDefaultAnimation();
    queue(loopStep(Record{{"class", "Task"}, {"duration", engine().random().draw(1600, 2400)}}));
}

void Animal::walkToFunc() {
    walkTo(walkLocations);
}

void Animal::walkTo(const std::vector<Spot>& spots) {
    const Spot target = pickNewLocation(spots);
    queue(Record{{"class", "WalkToTask"}, {"target", toValue(target.at)}, {"playDefaultOnFinish", true}});
    // Set as soon as the walk is queued, not when it ends. The loop reads it only in a later pass,
    // behind the walk in the queue.
    atDropLocation = target.drop;
}

bool Animal::doDropFunc() {
    CruLevel* l = level();
    if (!l || !shiftClockRuns(*l))
        return false;
    // With dropMax 4 a fifth drop waits until one is gone; with 0 nothing is ever laid.
    if (dropMax >= 0 && dropCount >= dropMax)
        return false;
    if (timeForNextDrop > 0)
        return false;
    if (!atDropLocation) {
        walkTo(dropLocations);
        auto self = std::static_pointer_cast<Animal>(shared_from_this());
        // Arrival calls doDropFunc again instead of lay, so the shift, the limit and the timer are
        // checked afresh after the walk. The weak pointer lets the animal go away while the task
        // is queued.
        auto arrived = Function::make("atDropLocation", [weak = std::weak_ptr<Animal>(self)](Object*, Args) {
            if (auto animal = weak.lock()) {
                animal->atDropLocation = true;
                animal->call(Hook<bool()>{"doDropFunc"});
            }
            return Value();
        });
        queue(loopStep(Record{{"class", "CallTask"}, {"func", arrived}}));
        return true;
    }
    lay();
    return true;
}

Record Animal::dropDescriptor() const {
    Record desc{{"class", "IngredientButton"}, {"name", "Drop from " + name}, {"baseAnimation", drop},
                {"x", x + dropOffset.x},       {"y", y + dropOffset.y},       {"anchor", "bottom"},
                {"pivot", "center"},           {"floor", dropFloor},          {"deactivateOnWorkFinish", true}};
    static constexpr std::array<std::pair<const char*, const char*>, 7> kPassed{{{"workDirection", "dropWorkDirection"},
                                                                                 {"workDuration", "dropWorkDuration"},
                                                                                 {"workAnimation", "dropWorkAnimation"},
                                                                                 {"workFrameTime", "dropWorkFrameTime"},
                                                                                 {"hitMaskThreshold", "dropThreshold"},
                                                                                 {"workCharacter", "dropWorkCharacter"},
                                                                                 {"shadowResource", "dropShadow"}}};
    // Only values the animal has are passed on; a nil one is left out of the descriptor.
    for (const auto& [key, own] : kPassed)
        if (const Value v = get(own); !v.isNil())
            desc.set(Key(key), v);
    if (IngredientButton* collector = collector_.get())
        desc.set(Key("notifyObject"), collector->shared_from_this());
    return desc;
}

void Animal::lay() {
    CruLevel* l = level();
    if (!l)
        return;
    if (direction() == "left")
        setDirection("right");
    if (!workSoundId.empty())
        playSample(workSoundId);
    auto laid = std::dynamic_pointer_cast<IngredientButton>(l->gameLayer().newChild(dropDescriptor()));
    check(laid != nullptr, "a drop must be an ingredient button");
    // The worker stands below the drop's bottom middle.
    const Point foot = laid->toWorld({laid->width / 2, laid->height});
    laid->workPos = l->gameLayer().toLocal(foot).value_or(foot) + dropWorkOffset;
    switchNeverShowHintClick(*laid, "NewEgg", l->hints);

    const std::weak_ptr<Animal> weak = std::static_pointer_cast<Animal>(shared_from_this());
    // Replaces the button's handler but still runs the built-in one first. The call is qualified
    // so that it reaches the C++ method directly and not this function again. The drop may outlive
    // the animal, hence the weak pointer.
    laid->set("defaultOnWorkFinish", Function::make("drop collected", [weak](Object* o, Args args) {
                  auto& d = dynamic_cast<IngredientButton&>(*o);
                  if (auto* work = fromValue<Task*>(args.size() > 0 ? args[0] : Value()))
                      d.IngredientButton::defaultOnWorkFinish(*work, args.size() > 1 && args[1].truthy());
                  if (auto animal = weak.lock())
                      animal->dropGone(d, true);
                  return Value();
              }));
    laid->set("onDecay", Function::make("drop decayed", [weak](Object* o, Args) {
                  auto& d = dynamic_cast<IngredientButton&>(*o);
                  d.IngredientButton::onDecay();
                  if (auto animal = weak.lock())
                      animal->dropGone(d, false);
                  return Value();
              }));
    if (!dropAnimation.empty()) {
        // Hidden until the queued showLaidDrops runs behind the animation. The drop exists and
        // counts towards dropMax from now on.
        laid->visible = false;
        hidden_.emplace_back(laid);
        playAndWait(dropAnimation, dropCycles, dropFrameTime);
        queue(Record{{"class", "CallTask"}, {"call", "showLaidDrops"}});
    }
    lying_.emplace_back(laid);
    ++dropCount;
    resetTimer();
    // The next drop needs a new arrival at a location; otherwise it could land on this one.
    atDropLocation = false;
}

void Animal::showLaidDrops() {
    for (const auto& d : hidden_)
        if (IngredientButton* laid = d.get())
            laid->visible = true;
    hidden_.clear();
}

// Both ways for a drop to end lead here. With dropMax 4 and four lying, a collection draws a new
// wait and leaves three; a drop that goes bad leaves the timer alone, so a due one can follow at
// the next pass.
void Animal::dropGone(IngredientButton& gone, bool collected) {
    // A drop frees its place once: one that rots while it is being collected is not counted twice.
    const auto it = std::find_if(lying_.begin(), lying_.end(), [&](const auto& d) { return d.get() == &gone; });
    if (it == lying_.end())
        return;
    lying_.erase(it);
    // An animal that was at its limit lays again a whole wait after the collection.
    if (collected && (dropMax < 0 || dropCount >= dropMax))
        resetTimer();
    dropCount = std::max(0, dropCount - 1);
}

void Animal::update(Millis dt) {
    CruCharacter::update(dt);
    onTick(dt);
}

void Animal::onTick(Millis dt) {
    CruLevel* l = level();
    if (!l)
        return;
    // An empty collector brings the next drop within a second.
    if (const IngredientButton* collector = collector_.get();
        collector && collector->usesStock && collector->stock <= 0 && timeForNextDrop > kEmptyCollectorWait)
        timeForNextDrop = static_cast<double>(kEmptyCollectorWait);
    // The timer stands still during a story. Once below 0 it stops falling and the drop stays due
    // until resetTimer.
    if (levelTimeRuns(*l) && timeForNextDrop >= 0)
        timeForNextDrop -= static_cast<double>(dt);
}

bool Animal::onClick() {
    CruLevel* l = level();
    if (aggroAnimation.empty() || !l)
        return true;
    // No second tap is taken until endFlight, which would otherwise be cancelled and queued anew.
    clickable = false;
    rememberWalkSpeed();
    // Worked out from the stored speed, so flights do not add up: 100 becomes 350 each time.
    walkSpeed = *oldWalkSpeed * kFleeSpeed;
    // Must come before the flight is queued, or it would cancel the flight too. It also removes
    // the loop's next call and any waiting showLaidDrops.
    l->tasks().cancelAllTasksFor(*this);
    // The laying was cut short: the drop lies there all the same.
    showLaidDrops();
    if (!walkLocations.empty()) {
        walkTo(walkLocations);
        // A flight that ends on a drop location does not count as arriving there to lay.
        atDropLocation = false;
    }
    playAndWait(aggroAnimation, aggroCycles, aggroFrameTime);
    queue(Record{{"class", "CallTask"}, {"call", "endFlight"}});
    return true;
}

// Restores speed and taps, then restarts the loop that the tap cancelled.
void Animal::endFlight() {
    clickable = true;
    rememberWalkSpeed();
    walkSpeed = *oldWalkSpeed;
    pickNewAction();
}

} // namespace crumb
