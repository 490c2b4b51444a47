#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Point.h"
#include "framework/Record.h"

namespace crumb {

/// The bones that every puppet shares. Hair, face and props ride on the head and the hands.
enum class Bone : std::size_t {
    Body, ///< the hips: the root, placed above the feet
    Torso,
    Head,
    ArmR,
    ForearmR,
    HandR,
    ArmL,
    ForearmL,
    HandL,
    LegR,
    ShinR,
    FootR,
    LegL,
    ShinL,
    FootL,
};
inline constexpr std::size_t kBoneCount = 15;

/// The way a puppet is seen. The side view faces right; facing left is the side view mirrored.
enum class View : std::size_t { Front, Side, Back };
inline constexpr std::size_t kViewCount = 3;

std::string_view boneName(Bone bone);
/// The bone of a name as data writes it ("armR", "shinL"), or nothing.
std::optional<Bone> boneNamed(std::string_view name);
/// The bone it hangs from; the body hangs from nothing and gives itself.
Bone parentOf(Bone bone);
std::string_view viewName(View view);
std::optional<View> viewNamed(std::string_view name);

/// A character's proportions, in layout units. Limbs hang straight down from their joints at rest.
struct Build {
    std::string age = "adult"; ///< "child", "teen", "adult" or "elderly"
    double height = 145;       ///< feet to the top of the head, for the node's box and the sheet
    double thigh = 18, shin = 16, ankle = 4;
    double torso = 40, neck = 6;
    double upperArm = 15, forearm = 13;
    double hipWidth = 8, shoulderWidth = 17; ///< from the middle, in the front view
    double sideHip = 2, sideShoulder = 2;    ///< how far the far limbs stand behind the near ones, side on
    double scale = 1;     ///< of the whole figure, drawings and joints alike: a child is a smaller figure
    double headScale = 1; ///< of the head's drawings on top of that: a child's head is larger for its size

    /// Keys that a record lacks keep the values above.
    static Build from(const Record& record);
};

/// Where each joint stands in its parent bone's units, for each view. Built once from a build.
class Skeleton {
public:
    explicit Skeleton(const Build& build = {});

    const Build& build() const { return build_; }
    Point joint(Bone bone, View view) const {
        return joints_[static_cast<std::size_t>(view)][static_cast<std::size_t>(bone)];
    }

private:
    Build build_;
    std::array<std::array<Point, kBoneCount>, kViewCount> joints_{};
};

} // namespace crumb
