/*
 * Turns a set of body measures into the resting joints of a figure, once for each view, and
 * translates bones and views to and from their names. The tables are indexed by the enum values,
 * so their order has to match the enums. Each joint is an offset from its parent's joint, with y
 * growing downwards, so a limb hangs at positive y and the torso rises at negative y.
 */
#include "engine/Skeleton.h"

namespace crumb {

namespace {

constexpr std::array<std::string_view, kBoneCount> kBoneNames = {
    "body",  "torso", "head",  "armR",  "forearmR", "handR", "armL",  "forearmL",
    "handL", "legR",  "shinR", "footR", "legL",     "shinL", "footL",
};

// The parent of the bone in the same place of `kBoneNames`: `handR` is at index 5, and index 5
// here gives the right forearm. The body is its own parent, so a walk up the chain must stop there
// and not wait for an empty value.
constexpr std::array<Bone, kBoneCount> kParents = {
    Bone::Body,     Bone::Body, Bone::Torso, Bone::Torso, Bone::ArmR, Bone::ForearmR, Bone::Torso, Bone::ArmL,
    Bone::ForearmL, Bone::Body, Bone::LegR,  Bone::ShinR, Bone::Body, Bone::LegL,     Bone::ShinL,
};

constexpr std::array<std::string_view, kViewCount> kViewNames = {"front", "side", "back"};

void read(const Record& r, std::string_view key, double& into) {
    const Value v = r.get(Key(key));
    // A missing key or one that is no number leaves the target alone, so the default in `Build`
    // stays.
    if (v.isNumber())
        into = v.asNumber();
}

} // namespace

std::string_view boneName(Bone bone) {
    return kBoneNames[static_cast<std::size_t>(bone)];
}

std::optional<Bone> boneNamed(std::string_view name) {
    // The match is exact, upper and lower case included; an unknown name gives nothing, so the
    // caller has to handle that case.
    for (std::size_t i = 0; i < kBoneCount; ++i)
        if (kBoneNames[i] == name)
            return static_cast<Bone>(i);
    return std::nullopt;
}

Bone parentOf(Bone bone) {
    return kParents[static_cast<std::size_t>(bone)];
}

std::string_view viewName(View view) {
    return kViewNames[static_cast<std::size_t>(view)];
}

std::optional<View> viewNamed(std::string_view name) {
    for (std::size_t i = 0; i < kViewCount; ++i)
        if (kViewNames[i] == name)
            return static_cast<View>(i);
    return std::nullopt;
}

// Starts from the defaults, so a record may name only the measures that differ.
Build Build::from(const Record& r) {
    Build b;
    if (r.get(Key("age")).isString())
        b.age = r.get(Key("age")).asString();
    read(r, "height", b.height);
    read(r, "thigh", b.thigh);
    read(r, "shin", b.shin);
    read(r, "ankle", b.ankle);
    read(r, "torso", b.torso);
    read(r, "neck", b.neck);
    read(r, "upperArm", b.upperArm);
    read(r, "forearm", b.forearm);
    read(r, "hipWidth", b.hipWidth);
    read(r, "shoulderWidth", b.shoulderWidth);
    read(r, "sideHip", b.sideHip);
    read(r, "sideShoulder", b.sideShoulder);
    read(r, "scale", b.scale);
    read(r, "headScale", b.headScale);
    return b;
}

Skeleton::Skeleton(const Build& build) : build_(build) {
    const Build& b = build_;
    for (std::size_t v = 0; v < kViewCount; ++v) {
        const View view = static_cast<View>(v);
        auto& j = joints_[v];
        auto at = [&](Bone bone, double x, double y) { j[static_cast<std::size_t>(bone)] = {x, y}; };
        // The character's right is on the screen's left when it faces us, and on the right from behind.
        // Side on, it faces right: its right side is the near one.
        double rightShoulder = -b.shoulderWidth, leftShoulder = b.shoulderWidth;
        double rightHip = -b.hipWidth, leftHip = b.hipWidth;
        if (view == View::Back) {
            // Seen from behind the sides swap, so just the signs of the x offsets change; the
            // heights are shared by the three views.
            rightShoulder = -rightShoulder;
            leftShoulder = -leftShoulder;
            rightHip = -rightHip;
            leftHip = -leftHip;
        } else if (view == View::Side) {
            rightShoulder = 0;
            // The far limbs are set back, towards negative x, so that they show behind the near
            // ones at 0.
            leftShoulder = -b.sideShoulder;
            rightHip = 0;
            leftHip = -b.sideHip;
        }
        // Lifts the hips by the whole leg so that the feet stand at y 0. With thigh 40, shin 40
        // and ankle 10 the body is at -90; the foot joint lies 80 below it, at -10, and the ankle
        // height fills the rest.
        at(Bone::Body, 0, -(b.thigh + b.shin + b.ankle));
        // The torso turns about the same point as the body, yet the legs hang from the body, so
        // bending the torso leaves them still.
        at(Bone::Torso, 0, 0);
        at(Bone::Head, 0, -(b.torso + b.neck));
        at(Bone::ArmR, rightShoulder, -b.torso);
        at(Bone::ArmL, leftShoulder, -b.torso);
        // A forearm starts where the upper arm ends, so the offset is the length of the parent
        // bone; the hands, shins and feet follow the same rule.
        at(Bone::ForearmR, 0, b.upperArm);
        at(Bone::ForearmL, 0, b.upperArm);
        at(Bone::HandR, 0, b.forearm);
        at(Bone::HandL, 0, b.forearm);
        at(Bone::LegR, rightHip, 0);
        at(Bone::LegL, leftHip, 0);
        at(Bone::ShinR, 0, b.thigh);
        at(Bone::ShinL, 0, b.thigh);
        at(Bone::FootR, 0, b.shin);
        at(Bone::FootL, 0, b.shin);
    }
}

} // namespace crumb
