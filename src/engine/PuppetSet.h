#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PuppetAnimation.h"
#include "engine/PuppetArt.h"
#include "engine/Skeleton.h"
#include "framework/Record.h"

namespace crumb {

/// An animation set drawn as a puppet ("NOLLA", "CUSTOMER-BIG_MALE"): a build, its parts' drawings and
/// colours, the order in which each view paints them, its faces, its props and its animations.
class PuppetSet {
public:
    /// One drawing in a view's paint order. The id may name a face feature, "front-eyes-{eyes}", which the
    /// face being shown fills in; the id "{prop}" is the prop that the bone (a hand) holds. A limb on the far side
    /// of the body ("armL arm-upper far") is drawn a little darker.
    struct Slot {
        Bone bone = Bone::Body;
        std::string id;
        bool far = false;
    };
    /// A thing held in a hand, drawn from the same files.
    struct Prop {
        std::string id;                            ///< the drawing, in every view that names none of its own
        std::array<std::string, kViewCount> ids{}; ///< the drawing in each view
        std::array<Point, kViewCount> at{};        ///< from the hand's joint, in each view
        double rotation = 0;                       ///< degrees
        bool upright = false;                      ///< kept level whatever the hand does (a tray), not turned with it
        double scale = 1;                          ///< of the drawing: a child held by a child is drawn larger
    };
    struct Walk {
        std::string animation = "WALK";
        double stride = 60; ///< ground covered in one cycle, in layout units
    };
    using FileResolver = std::function<std::optional<std::filesystem::path>(std::string_view)>;

    /// Reads a set's description. Faults in it are reported through `problems` (and skipped), never thrown.
    static std::unique_ptr<PuppetSet> from(std::string name, const Record& record, const FileResolver& resolve,
                                           std::vector<std::string>* problems = nullptr);

    const std::string& name() const { return name_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const PuppetArt& art() const { return art_; }
    const std::vector<Slot>& slots(View view) const { return views_[static_cast<std::size_t>(view)]; }
    const Face& neutralFace() const { return face_; }
    const std::string& blinkEyes() const { return blink_; }
    /// The face of an emotion: the neutral face with the emotion's features; nothing for an unknown one.
    /// The empty name is the neutral face.
    std::optional<Face> emotion(std::string_view name) const;
    const std::map<std::string, Face, std::less<>>& emotions() const { return emotions_; }
    /// The animation that an emotion holds the figure in while it stands idle (`pose`: arms round a rabbit,
    /// a dog sitting down); empty for an emotion of the face alone, or one the set lacks.
    const std::string& emotionPose(std::string_view emotion) const;
    const Prop* prop(std::string_view name) const;
    /// What the hands hold whatever is played.
    const std::map<std::string, std::string>& hold() const { return hold_; }
    const Walk& walk() const { return walk_; }
    /// The pose of each view that animations start from.
    const Pose& rest(View view) const { return rest_[static_cast<std::size_t>(view)]; }
    /// An animation by name, through the names that stand for another; nullptr when it is not there.
    const PuppetAnimation* animation(std::string_view name) const;
    /// Every name that plays something, in order.
    std::vector<std::string> animationNames() const;

private:
    PuppetSet(std::string name, const Build& build, PuppetArt art)
        : name_(std::move(name)), skeleton_(build), art_(std::move(art)) {}

    std::string name_;
    Skeleton skeleton_;
    PuppetArt art_;
    std::array<std::vector<Slot>, kViewCount> views_;
    Face face_;
    std::string blink_ = "closed";
    std::map<std::string, Face, std::less<>> emotions_;
    std::map<std::string, std::string, std::less<>> emotionPoses_;
    std::map<std::string, Prop, std::less<>> props_;
    std::map<std::string, std::string> hold_;
    Walk walk_;
    PuppetAnimation::Rest rest_{};
    std::map<std::string, PuppetAnimation, std::less<>> animations_;
    std::map<std::string, std::string, std::less<>> aliases_;
};

} // namespace crumb
