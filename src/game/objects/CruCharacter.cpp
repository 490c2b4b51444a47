/*
 * Lets characters that stand about play idle animations, sends assistants back to their posts and
 * makes entertainers selectable. CruCharacter::update counts down a random wait and then adds a
 * task for one of the idles that the current animation set can play. StationaryCharacter::update
 * runs on top of it, moving the post along with a followed character and timing the way back. Both
 * start their count again as soon as the character is busy. Entertainer changes only the setup,
 * the tap and the answer about work.
 */
#include "game/objects/CruCharacter.h"

#include <cmath>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

void CruCharacter::bind(Classes& classes) {
    classes.derive<CruCharacter>("CruCharacter", "Character")
        .field("playIdleAnimations", &CruCharacter::playIdleAnimations)
        .field("idleAnimations", &CruCharacter::idleAnimations)
        .method("playIdleAnimation", &CruCharacter::playIdleAnimation)
        .method("resetTimer", &CruCharacter::resetTimer);
    // Each class names the one before it as its base, so they are registered in this order.
    StationaryCharacter::bind(classes);
    Entertainer::bind(classes);
}

void CruCharacter::computeValidIdles() {
    validIdle_.clear();
    // The old index pointed into the list just cleared.
    previousIdle_ = -1;
    idleComputedFor_ = baseAnimation();
    idleComputed_ = true;
    if (!idleAnimations)
        return;
    // Entries without an animation name, or with one that the current set cannot play, are left
    // out. Indexes into validIdle_ therefore need not match those of idleAnimations.
    for (std::size_t i = 1, n = idleAnimations->length(); i <= n; ++i)
        if (const Record* entry = idleAnimations->at(i).record())
            if (entry->get(Key("a")).isString() && canPlayAnimation(entry->get(Key("a")).asString()))
                validIdle_.push_back(*entry);
}

bool CruCharacter::canPlayIdleAnimations() {
    if (!playIdleAnimations || !idleAnimations)
        return false;
    if (CruLevel* l = level(); l && l->tasks().hasAnimationFor(*this))
        return false;
    if (!idleComputed_ || idleComputedFor_ != baseAnimation())
        computeValidIdles(); // the set changed: what it can play changed with it
    return !validIdle_.empty();
}

void CruCharacter::playIdleAnimation() {
    if (!canPlayIdleAnimations())
        return;
    Random& random = engine().random();
    const int n = static_cast<int>(validIdle_.size());
    // Draws count from 1, so three entries give the indexes 0 to 2.
    int chosen = static_cast<int>(random.draw(static_cast<double>(n))) - 1;
    // Draws again to avoid showing the same idle twice running. With a single entry this would
    // loop for ever, and with two they would simply alternate, hence the minimum of three.
    while (n >= 3 && chosen == previousIdle_)
        chosen = static_cast<int>(random.draw(static_cast<double>(n))) - 1;
    previousIdle_ = chosen;
    const Record& entry = validIdle_[static_cast<std::size_t>(chosen)];
    if (entry.get(Key("s")).isString())
        playSample(entry.get(Key("s")).asString());
    CruLevel* l = level();
    if (!l)
        return;
    Record task{{"class", "PlayAnimationTask"},     {"actor", shared_from_this()},
                {"animation", entry.get(Key("a"))}, {"cycles", entry.get(Key("c")).asNumber(1)},
                {"whenFinished", "default"},        {"wait", true},
                {"affectsGameplay", false}};
    // Set only when the entry has a number, so that otherwise the task goes without a frame time
    // instead of getting 0.
    if (entry.get(Key("f")).isNumber())
        task.set(Key("frameTime"), entry.get(Key("f")));
    l->tasks().addTask(task);
}

bool CruCharacter::standingAbout() {
    CruLevel* l = level();
    return l && !walking() && !l->tasks().hasTaskFor(*this) && !isCyclingAnimation();
}

void CruCharacter::update(Millis dt) {
    Character::update(dt);
    if (!playIdleAnimations || !standingAbout()) {
        // A negative wait means that none is running. Any activity drops what was left, and the
        // character has to stand about for a whole new wait.
        idleWait_ = -1;
        return;
    }
    if (idleWait_ < 0) {
        // The bounds are in milliseconds and may come in either order. A wait of 5000 at 16 ms a
        // frame runs out on the 313th frame.
        const double lo = calcValue("idleAnimTimeoutMin", 4000), hi = calcValue("idleAnimTimeoutMax", 9000);
        idleWait_ = static_cast<Millis>(engine().random().draw(std::min(lo, hi), std::max(lo, hi)));
    }
    idleWait_ -= dt;
    if (idleWait_ <= 0) {
        // Cleared before playing, so a new wait is drawn even when no idle can be played now.
        idleWait_ = -1;
        playIdleAnimation();
    }
}

void StationaryCharacter::bind(Classes& classes) {
    classes.derive<StationaryCharacter>("StationaryCharacter", "CruCharacter")
        .field("followObject", &StationaryCharacter::followObject)
        .method("backToWaitPosition", &StationaryCharacter::backToWaitPosition);
}

void StationaryCharacter::followPost() {
    CruLevel* l = level();
    auto* followed = l ? dynamic_cast<Character*>(l->getSpriteExt(followObject)) : nullptr;
    // While the followed character is on its way the post stays put, so the assistant does not
    // chase every step.
    if (!followed || followed->walking())
        return;
    // Beside, not on top: on the side nearer the middle of the room.
    constexpr double kBeside = 70, kSettled = 40;
    // Followed at x 600, the post is at 530; followed at x 400, it is at 470.
    const Point post{followed->x + (followed->x > 512 ? -kBeside : kBeside), followed->y};
    // Small shifts are ignored: from a post at 470, a new one at 500 is only 30 away and changes
    // nothing, while one at 520 is taken. The first post given here also makes isWorkActive depend
    // on stationaryActive.
    if (!waitPosition || std::hypot(post.x - waitPosition->x, post.y - waitPosition->y) > kSettled)
        waitPosition = post;
}

void StationaryCharacter::update(Millis dt) {
    CruCharacter::update(dt);
    if (!followObject.empty())
        followPost();
    // An assistant with nothing left to do goes back to its post after a moment.
    CruLevel* l = level();
    const bool away = waitPosition && (x != waitPosition->x || y != waitPosition->y);
    if (!l || !away || walking() || l->tasks().hasTaskFor(*this) || l->tasks().workCount(*this) > 0 ||
        l->tasks().hasAnimationFor(*this) || l->inStoryMode()) {
        // The time away has to be unbroken: one busy frame, or a story, starts the count again.
        idleAway_ = 0;
        return;
    }
    if ((idleAway_ += dt) >= kBackAfter) {
        idleAway_ = 0;
        call(Hook<void()>{"backToWaitPosition"});
    }
}

void StationaryCharacter::backToWaitPosition() {
    // Already at the post, it adds no task; that also covers a call by name from elsewhere.
    if (!waitPosition || (x == waitPosition->x && y == waitPosition->y))
        return;
    if (CruLevel* l = level())
        l->tasks().addTask(Record{{"class", "WalkToTask"},
                                  {"actor", shared_from_this()},
                                  {"target", toValue(*waitPosition)},
                                  {"playDefaultOnFinish", true}});
}

void Entertainer::bind(Classes& classes) {
    classes.derive<Entertainer>("Entertainer", "StationaryCharacter")
        .field("selected", &Entertainer::selected)
        .field("introductionTextId", &Entertainer::introductionTextId)
        .value("isEntertainer", true);
}

void Entertainer::init(const Record& desc) {
    introductionTextId = "UNLOCKED_ENTERTAINER"; // before the descriptor, whose own text wins
    StationaryCharacter::init(desc);
    // Set after the base init, so it holds whatever that left there.
    clickable = true;
}

// Refuses every actor: an entertainer is picked and sent, not worked at.
bool Entertainer::allowWork(Character*) {
    return false;
}

bool Entertainer::onClick() {
    StationaryCharacter::onClick();
    selected = !selected;
    // Picked, it waits for the player to tap the table it should go to.
    if (CruLevel* l = level()) {
        // When unpicked, it clears the level's selection only if that is still this entertainer,
        // so another object's selection is kept.
        if (selected)
            l->selectObject(this);
        else if (l->selectedObject() == this)
            l->resetSelectedObject();
    }
    return true;
}

} // namespace crumb
