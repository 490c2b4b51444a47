#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Affine.h"
#include "engine/Skeleton.h"
#include "framework/Record.h"

namespace crumb {

/// The face that a pose or an emotion shows: a drawing name for each feature. Nothing keeps what lies beneath.
struct Face {
    std::optional<std::string> eyes, brows, mouth;

    /// This face with `over`'s features laid on it.
    Face with(const Face& over) const;
    static Face from(const Record& record);
};

/// One pose of the skeleton: each bone turned about its joint, the body shifted and the chest lifted.
struct Pose {
    std::array<double, kBoneCount> angle{}; ///< degrees, clockwise as drawn
    Point offset;                           ///< of the body from its rest place (a bob, a crouch)
    double nod = 0;                         ///< how far the head sinks along the neck (a nod seen from the front)
    double liftR = 0, liftL = 0;            ///< how far a leg is drawn up into the body (a step seen from the front)
    double stretch = 0;                     ///< how much longer the torso is drawn (a breath), as a fraction
    Face face;

    double& operator[](Bone bone) { return angle[static_cast<std::size_t>(bone)]; }
    double operator[](Bone bone) const { return angle[static_cast<std::size_t>(bone)]; }

    /// `base` with the keys that a record gives: bone names, `x`, `y`, `nod`, `liftR`, `liftL`, `stretch`, `eyes`,
    /// `brows`, `mouth`.
    static Pose from(const Record& record, const Pose& base);
    /// From `a` at 0 to `b` at 1; the face is `a`'s until `b` is reached.
    static Pose lerp(const Pose& a, const Pose& b, double f);
    /// The same pose seen in a mirror: from behind, a front pose is its own mirror image.
    Pose mirrored() const;
    /// `extra` added on top (breathing on an idle pose).
    Pose plus(const Pose& extra) const;
};

/// How each bone's parts are drawn in the puppet's units (the feet at the origin), for a view and a pose.
std::array<Affine, kBoneCount> boneTransforms(const Skeleton& skeleton, View view, const Pose& pose);

} // namespace crumb
