/*
 * Alternates between two timers that put a child on a bike and take her off again, with a push in
 * between if the player taps her. onTick starts the offer, arrived seats her, and onRideClick
 * hands the tap to her former handler, which may queue the push. The push's work then reports
 * through handlers placed on her, while update watches for pushes that end without a report.
 * restoreRideCharacter closes every round: it undoes setupRideCharacter, moves the bike to her and
 * restarts the first timer. From a tap that brings a push until then, rideActive holds both timers
 * still.
 */
#include "game/events/LearnToRideEvent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/events/EventHooks.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

// The arrow is placed and removed under this same id, so the two must agree.
constexpr const char* kArrow = "LearnToRideEvent";
constexpr const char* kRiderName = "nolla";
// Used both to play the push and to work out how long its work lasts, which keeps the two in step.
constexpr Millis kPushFrameTime = 60;
// The order counts: saved_ is filled by these positions, and onRideClick takes slot 0 for
// "onClick". The number of names must match the size of saved_.
constexpr std::array<const char*, 5> kRideHandlers{"onClick", "onWorkStart", "onWorkUpdate", "onWorkFinish",
                                                   "onWorkCancel"};

Point location(const Node& n) {
    return {n.x, n.y};
}

} // namespace

// The bike.

void LearnToRideObject::bind(Classes& classes) {
    classes.derive<LearnToRideObject>("LearnToRideObject", "Object")
        .field("ridePositions", &LearnToRideObject::ridePositions)
        .field("workPosRel", &LearnToRideObject::workPosRel);
}

void LearnToRideObject::init(const Record& desc) {
    LevelObject::init(desc);
    ridePositions.clear();
    // Lists count from 1. An entry that is not a record is dropped, and with it one of the pushes,
    // since getNumItemsTodo goes by the size of ridePositions.
    if (const Record* list = desc.get(Key("ridePositions")).record())
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (const Record* p = list->at(i).record())
                ridePositions.push_back(toPoint(*p));
}

// The event.

void LearnToRideEvent::bind(Classes& classes) {
    classes.derive<LearnToRideEvent>("LearnToRideEvent", "Event")
        .field("newPushDuration", &LearnToRideEvent::newPushDuration)
        .field("waitForRideDuration", &LearnToRideEvent::waitForRideDuration)
        .field("rideActive", &LearnToRideEvent::rideActive)
        .field("numRidesDone", &LearnToRideEvent::numRidesDone)
        .field("newPushTimer", &LearnToRideEvent::newPushTimer)
        .field("waitForRideTimer", &LearnToRideEvent::waitForRideTimer)
        .getter("rideObject", [](const LearnToRideEvent& e) { return e.bike_; })
        .getter("rideCharacter", [](const LearnToRideEvent& e) { return e.rider_; })
        .method("setupRideCharacter", &LearnToRideEvent::setupRideCharacter)
        .method("restoreRideCharacter", &LearnToRideEvent::restoreRideCharacter);
}

void LearnToRideEvent::init(const Record& desc) {
    Event::init(desc);
    rideActive = false;
    numRidesDone = 0;
    newPushTimer = static_cast<double>(newPushDuration);
    waitForRideTimer = static_cast<double>(waitForRideDuration);
}

void LearnToRideEvent::onInitialized() {
    CruLevel* l = level();
    check(l != nullptr, "the learn-to-ride event needs its level");
    Node& room = l->gameLayer();
    // Takes the first linked node of exactly this class; an object of a class derived from it is
    // passed over.
    for (Node* n = room.getNext(&room); n && !bike_; n = n->getNext(&room))
        if (auto* b = dynamic_cast<LearnToRideObject*>(n); b && b->isLinked() && b->className() == "LearnToRideObject")
            bike_ = Ref<LearnToRideObject>(std::static_pointer_cast<LearnToRideObject>(b->shared_from_this()));
    check(bike_.get() != nullptr, "the learn-to-ride event needs a LearnToRideObject in the room");
    auto* rider = dynamic_cast<Character*>(l->getSpriteExt(kRiderName));
    check(rider != nullptr, "the learn-to-ride event needs the character 'nolla' in the room");
    rider_ = Ref<Character>(std::static_pointer_cast<Character>(rider->shared_from_this()));
    LearnToRideObject& bike = *bike_.get();
    // Measured while the bike still stands where the room put it. A bike at (300, 400) with its
    // work spot at (260, 420) gives (40, -20); if she later gets off at (500, 420), the bike is
    // put at (540, 400).
    bike.workPosRel = location(bike) - bike.workPosition();
    // The same kind of offset for the child, used by setupRideCharacter to move her work spot
    // along with her.
    riderWorkPosRel_ = location(*rider) - rider->workPosition();
    // bike_ is set by now, so getNumItemsTodo gives the real count instead of 0 should the base
    // class ask for it.
    Event::onInitialized();
    bar().value = 0;
}

int LearnToRideEvent::getNumItemsTodo() {
    const LearnToRideObject* bike = bike_.get();
    // Three ride positions make four pushes: three that end in a fall and one that wins.
    return bike ? static_cast<int>(bike->ridePositions.size()) + 1 : 0;
}

Point LearnToRideEvent::getFloaterPosition() {
    Character* rider = rider_.get();
    if (!rider)
        return Event::getFloaterPosition();
    // A position set on the child herself goes before the default, which is the top of her figure.
    if (const Value own = rider->get("floaterPosition"); own.isRecord())
        return Convert<Point>::from(own);
    return {rider->x, rider->y - rider->height};
}

std::string LearnToRideEvent::look(const std::string& set) const {
    CruLevel* l = level();
    const Value mark = l ? l->get("yearMark") : Value();
    // Falls back to the plain set if the level has no mark or there is no resource for the marked
    // name. onBike compares against this result, so yearMark has to stay the same while she sits
    // on the bike.
    if (mark.isString() && !mark.asString().empty() && engine().resources().has(set + mark.asString()))
        return set + mark.asString();
    return set;
}

// Her base animation is the only record of whether she is on the bike; no separate flag is kept.
// Changing that animation elsewhere would make restoreRideCharacter do nothing.
bool LearnToRideEvent::onBike() const {
    const Character* rider = rider_.get();
    return rider && rider->baseAnimation() == look("NOLLA-BIKE");
}

// The offers.

void LearnToRideEvent::update(Millis dt) {
    Event::update(dt);
    // The tap queued a push that has left the rider's queue: it either ran, or never came.
    const Character* rider = rider_.get();
    if (!pushAwaited_ || !rider || rider->pendingWork > 0)
        return;
    // The work began but neither end handler reported it, so the push still counts as given. Who
    // pushed is not known here, hence the nullptr.
    if (pushRunning_)
        pushDone(nullptr);
    else
        pushNotComing();
}

void LearnToRideEvent::onTick(Millis dt) {
    CruLevel* l = level();
    // Both timers stand still during a push and the ride after it, and while the level is in story
    // mode.
    if (!started || completed || rideActive || !rider_.get() || !bike_.get() || (l && l->inStoryMode()))
        return;
    const auto ms = static_cast<double>(dt);
    if (newPushTimer > 0) {
        newPushTimer -= ms;
        if (newPushTimer <= 0)
            offer();
    } else if (waitForRideTimer > 0) {
        // This already counts while she walks to the bike. Should it end on the way,
        // restoreRideCharacter finds her not on the bike and does nothing, and arrived sets the
        // time anew.
        waitForRideTimer -= ms;
        if (waitForRideTimer <= 0)
            restoreRideCharacter();
    }
}

void LearnToRideEvent::offer() {
    Character& rider = *rider_.get();
    // Keeps her free for the offer; restoreRideCharacter sets both flags back.
    rider.stationaryActive = false;
    rider.blockWork = true;
    auto self = std::static_pointer_cast<LearnToRideEvent>(shared_from_this());
    // The queued call may outlive the event. A weak pointer neither keeps the event alive nor
    // leaves a dangling one behind.
    std::weak_ptr<Object> weak = self;
    auto onArrival = Function::make("learnToRideArrived", [weak](Object*, Args) {
        if (auto e = std::dynamic_pointer_cast<LearnToRideEvent>(weak.lock()))
            e->arrived();
        return Value();
    });
    // The call is queued behind the walk, so arrived runs only after the walking task has left the
    // queue.
    rider.addTasks(Record::list({Record::make({{"class", "WalkToTask"}, {"target", bike_.get()->shared_from_this()}}),
                                 Record::make({{"class", "CallTask"}, {"func", onArrival}})}));
}

void LearnToRideEvent::arrived() {
    Character* rider = rider_.get();
    LearnToRideObject* bike = bike_.get();
    CruLevel* l = level();
    // The day may have ended on the way.
    if (!rider || !bike || !l || completed)
        return;
    setupRideCharacter();
    rider->playAnimation("WAVE", -1, 150);
    rider->playSample("SOUND_BIKE_BELL:sound");
    // The standing bike stays hidden until restoreRideCharacter shows it at the place where she
    // got off.
    bike->visible = false;
    // The full waiting time starts only here, whatever was used up on the way.
    waitForRideTimer = static_cast<double>(waitForRideDuration);
    l->hintManager().placeArrow(Record{{"hintId", kArrow}, {"x", rider->x}, {"y", rider->y - rider->height + 20}});
}

// On and off the bike.

void LearnToRideEvent::saveHandlers(Character& rider) {
    // A nil value means that she had no handler of her own under that name. The copies under
    // "old_" put the same values on the child herself.
    for (std::size_t i = 0; i < kRideHandlers.size(); ++i) {
        saved_[i] = rider.own(kRideHandlers[i]);
        rider.set(std::string("old_") + kRideHandlers[i], saved_[i]);
    }
}

void LearnToRideEvent::putBackHandlers(Character& rider) {
    for (std::size_t i = 0; i < kRideHandlers.size(); ++i) {
        // A handler she never had is removed rather than set to nil, so that she is left without
        // an own entry, as before.
        if (saved_[i].isNil())
            rider.removeOwn(kRideHandlers[i]);
        else
            rider.set(kRideHandlers[i], saved_[i]);
        saved_[i] = Value();
    }
}

void LearnToRideEvent::setupRideCharacter() {
    Character* rider = rider_.get();
    // The check for onBike also protects saved_: a second run would store the event's own handlers
    // as hers, and her real ones would be lost.
    if (!rider || onBike())
        return;
    rider->setBaseAnimation(look("NOLLA-BIKE"));
    rider->setDirection("right");
    rider->playAnimation("IDLE");
    rider->clickable = true;
    // Keeps the distance measured at the start, so the helper stands in the same place relative to
    // her wherever she got on.
    rider->workPos = location(*rider) - riderWorkPosRel_;
    saveHandlers(*rider);
    // The handlers belong to the child and may be called after the event is gone; each of them
    // then answers with an empty value or false.
    std::weak_ptr<Object> weak = shared_from_this();
    auto event = [weak] { return std::dynamic_pointer_cast<LearnToRideEvent>(weak.lock()); };
    auto withTask = [](Args args) { return args.empty() ? nullptr : dynamic_cast<Task*>(args[0].object().get()); };
    rider->set("onClick", Function::make("learnToRideClick", [event](Object* self, Args) {
                   auto e = event();
                   auto* r = dynamic_cast<Character*>(self);
                   return e && r ? e->onRideClick(*r) : Value();
               }));
    rider->set("onWorkStart", Function::make("LearnToRideWorkStart", [event, withTask](Object*, Args args) {
                   auto e = event();
                   Task* work = withTask(args);
                   return Value(e && work && e->onPushStart(*work));
               }));
    // However the push's work ends, it was given.
    for (const char* end : {"onWorkFinish", "onWorkCancel"})
        rider->set(end, Function::make("LearnToRideWorkFinish", [event, withTask](Object*, Args args) {
                       auto e = event();
                       Task* work = withTask(args);
                       // Work that ends without having begun as a push is ignored here; update
                       // sees her queue empty and calls pushNotComing instead.
                       if (e && work && e->pushRunning_)
                           e->pushDone(dynamic_cast<Character*>(work->actor()));
                       return Value();
                   }));
}

void LearnToRideEvent::restoreRideCharacter() {
    Character* rider = rider_.get();
    LearnToRideObject* bike = bike_.get();
    CruLevel* l = level();
    // Only a child on the bike gets off: one still on her way to it stays as she is.
    if (!rider || !bike || !onBike())
        return;
    if (l)
        l->hintManager().removeArrows(kArrow);
    rider->setBaseAnimation(look("NOLLA"));
    rider->playAnimation("IDLE");
    rider->stationaryActive = true;
    rider->blockWork = false;
    rider->clickable = false;
    // Must come after the event's handlers have done their part, since it also empties saved_.
    putBackHandlers(*rider);
    const Point at = location(*rider);
    bike->visible = true;
    bike->x = at.x + bike->workPosRel.x;
    bike->y = at.y + bike->workPosRel.y;
    // The spot where she stands becomes the bike's work spot, so the next offer sends her there.
    bike->workPos = at;
    rideActive = false;
    // Only this starts the next round: while newPushTimer is at or below 0, onTick makes no offer.
    newPushTimer = static_cast<double>(newPushDuration);
}

// The push.

Value LearnToRideEvent::onRideClick(Character& rider) {
    // A copy, so the handler stays valid even if the call leads to putBackHandlers, which clears
    // the slots.
    const Value old = saved_[0];
    const int before = rider.pendingWork;
    if (const Function* own = old.function())
        (*own)(&rider);
    else
        rider.onClick();
    // Only a push that is really on its way takes the child from waiting.
    if (rider.pendingWork > before) {
        rideActive = true;
        // From here update watches the child's pending work, and pushRunning_ decides how it ends:
        // as a push given, or as one that never came.
        pushAwaited_ = true;
        pushRunning_ = false;
        rider.clickable = false;
        if (CruLevel* l = level())
            l->hintManager().removeArrows(kArrow);
    }
    return true;
}

void LearnToRideEvent::pushNotComing() {
    pushAwaited_ = false;
    // Lets the waiting time run on from where the tap stopped it: a tap after 2000 of 6000 ms
    // leaves her 4000 ms more.
    rideActive = false;
    Character* rider = rider_.get();
    CruLevel* l = level();
    if (!rider || !l || !onBike())
        return;
    // Once the day is over, nobody is coming: she gets off.
    if (completed) {
        restoreRideCharacter();
        return;
    }
    rider->clickable = true;
    l->hintManager().placeArrow(Record{{"hintId", kArrow}, {"x", rider->x}, {"y", rider->y - rider->height + 20}});
}

bool LearnToRideEvent::onPushStart(Task& work) {
    // A refused start leaves pushRunning_ false, so the push is neither counted nor scored.
    if (!started || completed)
        return false;
    pushRunning_ = true;
    if (auto* pusher = dynamic_cast<Character*>(work.actor())) {
        pusher->setDirection("right");
        pusher->playAnimation("PUSH", 1, kPushFrameTime);
        const Puppet* figure = pusher->puppet();
        const int frames = figure ? figure->frameCount() : pusher->frameCount();
        // The work lasts as long as one run of the animation: 10 frames take 600 ms. A figure
        // without frames still gets 60 ms.
        work.timer.duration = static_cast<Millis>(std::max(frames, 1)) * kPushFrameTime;
    }
    // Counted when the push starts, not when it ends, because queueRide picks its position by this
    // number and pushDone compares it with the total.
    ++numRidesDone;
    bar().value = numRidesDone;
    // After the last push no ride is queued; pushDone takes her off the bike and wins the event.
    if (Character* rider = rider_.get(); rider && numRidesDone < getNumItemsTodo())
        queueRide(*rider);
    return true;
}

void LearnToRideEvent::queueRide(Character& rider) {
    // The first push leads to position 0. With three positions, pushes one to three use 0 to 2,
    // and the check in onPushStart keeps the fourth away from here.
    const Point to = bike_.get()->ridePositions.at(static_cast<std::size_t>(numRidesDone - 1));
    std::weak_ptr<Object> weak = shared_from_this();
    auto fell = Function::make("learnToRideFell", [weak](Object*, Args) {
        auto e = std::dynamic_pointer_cast<LearnToRideEvent>(weak.lock());
        if (Character* r = e ? e->rider_.get() : nullptr) {
            // She gets off where she fell, which also clears rideActive and starts the time to the
            // next offer. The comforting follows once she is back in her normal state.
            e->restoreRideCharacter();
            e->comfort(*r);
        }
        return Value();
    });
    // These tasks run one after another in her own queue, so she gets off only after the ride and
    // the fall.
    rider.addTasks(Record::list({Record::make({{"class", "Task"}, {"duration", 200}}),
                                 Record::make({{"class", "WalkToTask"}, {"target", toValue(to)}}),
                                 Record::make({{"class", "PlayAnimationTask"},
                                               {"animation", "FALL"},
                                               {"cycles", 1},
                                               {"frameTime", 120},
                                               {"wait", true}}),
                                 Record::make({{"class", "CallTask"}, {"func", fell}})}));
}

void LearnToRideEvent::comfort(Character& rider) {
    CruLevel* l = level();
    Character* hero = l ? l->hero() : nullptr;
    if (!hero)
        return;
    // The heroine's message comes first and the child may be gone by its end, so the nod holds her
    // only weakly.
    std::weak_ptr<Object> weakRider = rider.weak_from_this();
    auto nod = Function::make("learnToRideNod", [weakRider](Object*, Args) {
        auto held = weakRider.lock();
        if (auto* r = dynamic_cast<Character*>(held.get())) {
            r->addTasks(Record::make({{"class", "PlayAnimationTask"}, {"animation", "NODYES"}, {"cycles", 3}}));
            if (r->get("resetTimer").isFunction())
                r->callOperation("resetTimer");
        }
        return Value();
    });
    hero->addTasks(Record::list({Record::make({{"class", "MessageTask"},
                                               {"textId", "R1_D03_EVENT1"},
                                               {"duration", 2000},
                                               {"needsClick", false},
                                               {"keepOpen", false}}),
                                 Record::make({{"class", "CallTask"}, {"func", nod}})}));
}

void LearnToRideEvent::pushDone(Character* pusher) {
    // An end can be reported by a work handler or found by update. The first one clears the flags,
    // and a later one stops here, so a push scores once.
    if (!pushRunning_)
        return;
    pushAwaited_ = pushRunning_ = false;
    if (pusher)
        pusher->playDefaultAnimation();
    if (scoreOneDone > 0)
        scoreAt(getFloaterPosition(), scoreOneDone, "EVENT_SCORE_ONE_DONE");
    // She is taken off before the win is announced, and an event that is already over is not won a
    // second time.
    if (numRidesDone >= getNumItemsTodo() && !completed) {
        restoreRideCharacter();
        call(hooks::eventWon);
    }
}

void LearnToRideEvent::onShiftFinish() {
    Event::onShiftFinish();
    // A child still waiting on the bike gets off; one who rides gets off where she falls.
    if (onBike() && !rideActive)
        restoreRideCharacter();
}

} // namespace crumb
