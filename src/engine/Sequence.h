#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Step.h"
#include "engine/StepTracks.h"

namespace crumb {

class AnimationHandle;

/// A step as it runs: its pause, then its effects and changes, and the steps it runs at the same time.
class RunningStep {
public:
    explicit RunningStep(const Step& step) : step_(step) {}
    /// Advances by `dt`. Gives the part of `dt` left over once the step is over, nothing while it runs.
    /// Stops short when `owner` is cancelled from inside a step.
    std::optional<Millis> advance(Node& node, Millis dt, const Animation& owner);

private:
    void begin(Node& node, const Animation& owner);

    const Step& step_;
    bool begun_ = false;
    bool ownDone_ = false;
    Millis waited_ = 0;
    Millis elapsed_ = 0; ///< since the pause ended
    std::vector<std::unique_ptr<Track>> tracks_;
    std::optional<Millis> length_; ///< of the step's own changes; nothing: endless
    std::vector<RunningStep> parts_;
    std::vector<bool> partDone_;
};

/// Steps run one after another; the time that one step leaves over goes to the next, so a sequence lasts as
/// long as its steps together whatever the frame rate.
class Sequence : public Animation {
public:
    Sequence(std::vector<Step> steps, std::string sequenceName);
    ~Sequence() override;
    bool advance(Node& node, Millis dt) override;

    /// The handle that names this sequence, made on first asking.
    std::shared_ptr<AnimationHandle> handle(Node& node);

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::optional<RunningStep> current_;
    std::shared_ptr<AnimationHandle> handle_;
};

} // namespace crumb
