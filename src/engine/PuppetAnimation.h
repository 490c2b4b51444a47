#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Pose.h"
#include "framework/Record.h"

namespace crumb {

/// An animation of a puppet: key poses at frames, eased between, over `frameCount` frames. A view may have
/// poses of its own; the back view is, unless given, the front one mirrored. After its last key the pose eases
/// back to the first, reaching it at `frameCount`, so a cycle closes by itself; a last key at `frameCount`
/// ends the animation there instead.
class PuppetAnimation {
public:
    struct KeyPose {
        double at = 0; ///< frame
        Pose pose;
    };

    using Rest = std::array<Pose, kViewCount>;

    /// Reads `frameCount`, `frameTime`, `hold` (hand bone name to prop name) and the key lists `keys`,
    /// `front`, `side` and `back`. Each key starts from the key before it; the first from the view's rest pose.
    static PuppetAnimation from(std::string name, const Record& record, const Rest& rest);
    /// An animation that holds one pose.
    static PuppetAnimation still(std::string name, const Pose& pose);

    const std::string& name() const { return name_; }
    int frameCount() const { return frameCount_; }
    /// Milliseconds a frame lasts when the player asks for no frame time of its own.
    double frameTime() const { return frameTime_; }
    const std::map<std::string, std::string>& hold() const { return hold_; }
    const std::vector<KeyPose>& keys(View view) const { return keys_[static_cast<std::size_t>(view)]; }

    /// The pose at a frame from 0 to `frameCount`, which may lie between whole frames.
    Pose sample(View view, double frame) const;

private:
    std::string name_;
    int frameCount_ = 1;
    double frameTime_ = 100;
    std::map<std::string, std::string> hold_;
    std::array<std::vector<KeyPose>, kViewCount> keys_;
};

} // namespace crumb
