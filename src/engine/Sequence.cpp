/*
 * Plays a list of steps on a node, one after another, and hands the time one step does not use to
 * the next. Each step waits out its pause, begins its tracks and effects, then runs its own
 * changes beside its parts, which are steps of the same kind. An effect can cancel the owning
 * animation at any point, so the flag is looked at again after calls that may run effects.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/AnimationHandle.h"
#include "engine/Node.h"
#include "engine/StepEffects.h"
#include "framework/Classes.h"

namespace crumb {

void RunningStep::begin(Node& node, const Animation& owner) {
    begun_ = true;
    tracks_ = beginTracks(step_, node);
    length_ = step_.duration;
    for (const auto& track : tracks_) {
        const auto len = track->length();
        // The longest length wins, 200 and 300 giving 300, but a single endless one makes the
        // whole step endless.
        length_ = len && length_ ? std::optional<Millis>(std::max(*len, *length_)) : std::nullopt;
    }
    for (const Step& part : step_.parts)
        parts_.emplace_back(part);
    partDone_.assign(parts_.size(), false);
    // The tracks are put at their start before the effects run, so the effects meet the node in
    // that state.
    for (const auto& track : tracks_)
        track->show(node, 0);
    reachEffects(step_, node, owner);
}

std::optional<Millis> RunningStep::advance(Node& node, Millis dt, const Animation& owner) {
    if (!begun_) {
        // With a pause of 100, 80 of it waited and a `dt` of 50, the pause takes 20 and the step
        // starts with the other 30.
        const Millis wait = step_.pause - waited_;
        if (dt < wait) {
            waited_ += dt;
            return std::nullopt;
        }
        dt -= wait;
        begin(node, owner);
        if (owner.cancelled)
            return std::nullopt;
    }
    // Of this frame's time, what the step leaves over: the least that any of its parts leaves.
    Millis leftover = dt;
    bool running = false;
    if (!ownDone_) {
        elapsed_ += dt;
        // Held at the length, so that the last frame shows the exact end and not a point beyond
        // it.
        const Millis t = length_ ? std::min(elapsed_, *length_) : elapsed_;
        for (const auto& track : tracks_)
            track->show(node, t);
        if (length_ && elapsed_ >= *length_) {
            ownDone_ = true;
            leftover = std::min(leftover, elapsed_ - *length_);
        } else {
            running = true;
        }
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (partDone_[i])
            continue;
        if (owner.cancelled)
            return std::nullopt;
        if (auto left = parts_[i].advance(node, dt, owner)) {
            partDone_[i] = true;
            // If the step's own changes leave 20 and a part leaves 5, the step leaves 5, as it is
            // over only when the slowest is. Parts that ended in earlier frames are skipped and do
            // not count.
            leftover = std::min(leftover, *left);
        } else {
            running = true;
        }
    }
    if (running || owner.cancelled)
        return std::nullopt;
    endEffects(step_, node);
    return leftover;
}

Sequence::Sequence(std::vector<Step> steps, std::string sequenceName) : steps_(std::move(steps)) {
    name = std::move(sequenceName);
}

Sequence::~Sequence() {
    // Others may still hold the handle, so its plain pointers are cleared before the sequence is
    // gone.
    if (handle_) {
        handle_->node_ = nullptr;
        handle_->animation_ = nullptr;
    }
}

std::shared_ptr<AnimationHandle> Sequence::handle(Node& node) {
    // Later calls get the same handle, still tied to the node of the first call.
    if (handle_)
        return handle_;
    // Made through the registry where it can be, so that data sees its class.
    Classes* registry = node.isLinked() ? &node.classInfo().registry() : nullptr;
    if (registry && registry->getClass("ModifierRoot"))
        handle_ = std::dynamic_pointer_cast<AnimationHandle>(registry->make("ModifierRoot"));
    if (!handle_)
        handle_ = std::make_shared<AnimationHandle>();
    handle_->node_ = &node;
    handle_->animation_ = this;
    return handle_;
}

bool Sequence::advance(Node& node, Millis dt) {
    // One frame can finish several steps: a `dt` of 100 over steps of 30 and 40 leaves 30 for the
    // third. An empty list is over at once.
    while (next_ < steps_.size()) {
        if (cancelled)
            return true;
        if (!current_)
            current_.emplace(steps_[next_]);
        auto left = current_->advance(node, dt, *this);
        // No leftover means either still running or cancelled; only the latter ends the sequence.
        if (!left)
            return cancelled;
        dt = *left;
        // The running step refers to its entry in `steps_`, so it is dropped before the index
        // moves on and the next is made fresh.
        current_.reset();
        ++next_;
    }
    return true;
}

} // namespace crumb
