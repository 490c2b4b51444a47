/*
 * Reads poses from records, blends, mirrors and adds them, and turns the result into one matrix
 * for each bone. The pose operations work on a copy and return it, so they can be chained without
 * touching their inputs. `boneTransforms` then builds each bone's frame on its parent's.
 */
#include "engine/Pose.h"

#include "framework/Curves.h"

namespace crumb {

namespace {

// A missing key or a value of another type gives no feature, which lets the face beneath show
// through in `Face::with`.
std::optional<std::string> text(const Record& r, std::string_view key) {
    const Value v = r.get(Key(key));
    if (v.isString())
        return v.asString();
    return std::nullopt;
}

} // namespace

Face Face::with(const Face& over) const {
    Face f = *this;
    if (over.eyes)
        f.eyes = over.eyes;
    if (over.brows)
        f.brows = over.brows;
    if (over.mouth)
        f.mouth = over.mouth;
    return f;
}

Face Face::from(const Record& r) {
    return {text(r, "eyes"), text(r, "brows"), text(r, "mouth")};
}

Pose Pose::from(const Record& r, const Pose& base) {
    Pose p = base;
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        // A bone that the record leaves out, or gives as something other than a number, keeps the
        // angle of `base`.
        const Value v = r.get(Key(boneName(static_cast<Bone>(i))));
        if (v.isNumber())
            p.angle[i] = v.asNumber();
    }
    if (r.get(Key("x")).isNumber())
        p.offset.x = r.get(Key("x")).asNumber();
    if (r.get(Key("y")).isNumber())
        p.offset.y = r.get(Key("y")).asNumber();
    for (auto [key, into] : {std::pair{"nod", &p.nod}, std::pair{"liftR", &p.liftR}, std::pair{"liftL", &p.liftL}})
        if (r.get(Key(key)).isNumber())
            *into = r.get(Key(key)).asNumber();
    if (r.get(Key("stretch")).isNumber())
        p.stretch = r.get(Key("stretch")).asNumber();
    p.face = base.face.with(Face::from(r));
    return p;
}

Pose Pose::lerp(const Pose& a, const Pose& b, double f) {
    // The copy chosen here settles the face, which cannot be blended: at 0.99 it is still `a`'s.
    Pose p = f >= 1 ? b : a;
    for (std::size_t i = 0; i < kBoneCount; ++i)
        p.angle[i] = crumb::lerp(f, a.angle[i], b.angle[i]);
    p.offset = {crumb::lerp(f, a.offset.x, b.offset.x), crumb::lerp(f, a.offset.y, b.offset.y)};
    p.nod = crumb::lerp(f, a.nod, b.nod);
    p.liftR = crumb::lerp(f, a.liftR, b.liftR);
    p.liftL = crumb::lerp(f, a.liftL, b.liftL);
    p.stretch = crumb::lerp(f, a.stretch, b.stretch);
    return p;
}

Pose Pose::mirrored() const {
    Pose p = *this;
    for (double& a : p.angle)
        a = -a;
    // Nod, leg lifts and stretch act up and down, so a mirror leaves them as they are.
    p.offset.x = -p.offset.x;
    return p;
}

Pose Pose::plus(const Pose& extra) const {
    Pose p = *this;
    for (std::size_t i = 0; i < kBoneCount; ++i)
        p.angle[i] += extra.angle[i];
    p.offset = p.offset + extra.offset;
    p.nod += extra.nod;
    p.liftR += extra.liftR;
    p.liftL += extra.liftL;
    p.stretch += extra.stretch;
    return p;
}

std::array<Affine, kBoneCount> boneTransforms(const Skeleton& skeleton, View view, const Pose& pose) {
    const Build& build = skeleton.build();
    std::array<Affine, kBoneCount> frames;
    const double lift = 1 + pose.stretch;
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const Bone bone = static_cast<Bone>(i);
        Point at = skeleton.joint(bone, view);
        Affine parent = Affine::scaling(build.scale, build.scale);
        if (bone == Bone::Body) {
            at = at + pose.offset;
        } else {
            // Reads a frame filled earlier in this loop, so a parent must come before its children
            // in `Bone`.
            parent = frames[static_cast<std::size_t>(parentOf(bone))];
            if (parentOf(bone) == Bone::Torso)
                at.y *= lift; // what hangs from the chest rises with a breath
            if (bone == Bone::Head)
                at.y += pose.nod;
            else if (bone == Bone::LegR)
                at.y -= pose.liftR;
            else if (bone == Bone::LegL)
                at.y -= pose.liftL;
        }
        // The turn is applied before the shift to the joint, so the bone turns about its joint.
        frames[i] = parent * Affine::translation(at.x, at.y) * Affine::rotationDegrees(pose.angle[i]);
    }
    // The parts are drawn in the bones' frames; the chest lengthens with a breath and the head has its own size.
    auto drawn = frames;
    // Scaling waits until all frames are built; inside the loop, whatever hangs from the chest
    // would be stretched too.
    drawn[static_cast<std::size_t>(Bone::Torso)] =
        drawn[static_cast<std::size_t>(Bone::Torso)] * Affine::scaling(1, lift);
    drawn[static_cast<std::size_t>(Bone::Head)] =
        drawn[static_cast<std::size_t>(Bone::Head)] * Affine::scaling(build.headScale, build.headScale);
    return drawn;
}

} // namespace crumb
