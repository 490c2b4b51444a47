#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/PuppetSet.h"

namespace crumb {

class Random;

/// A node that draws an animation set as a jointed figure: facing a direction, playing an animation, showing
/// an emotion. Idle, it breathes; it blinks; walking, its legs cover the ground at its walk speed; seated, what
/// lies below the table top is cut away. Its anchor is its feet unless the descriptor says otherwise.
class Puppet : public Node {
public:
    enum class WhenFinished { Stay, Default };

    static void bind(Classes& classes);
    void init(const Record& desc) override;

    // The set.
    /// Switches the set by resource id, keeping the animation when the new set has it.
    void setBaseAnimation(const std::string& id);
    const std::string& baseAnimation() const { return baseAnimation_; }
    /// Shows a set that the caller holds (the test rig, tests).
    void setPuppetSet(std::shared_ptr<const PuppetSet> set);
    const PuppetSet* puppetSet() const { return set_.get(); }
    /// Blinks are drawn from this generator; without one they come at a steady pace.
    void setRandom(Random* random) { random_ = random; }

    // Animations.
    /// Plays a named animation of the set. `cycles` -1 repeats until something else is played; 0 and 1 play it
    /// once. A `frameTime` of 0 or less keeps the animation's own. A name that the set lacks is reported and
    /// plays the default animation, as does the empty name.
    void playAnimation(const std::string& animationName, int cycles, double frameTime, WhenFinished whenFinished,
                       bool reversed);
    void playDefaultAnimation();
    /// Stretches the animation just started so that all its cycles (one, for a repeating one) last `ms`.
    void matchFrameTimeTo(double ms);
    /// Whether a counted animation is still running; a repeating one never counts.
    bool isCyclingAnimation() const;
    /// Ends the running animation at once, as if its cycles were done.
    void finishCycleAnimation();
    bool canPlayAnimation(const std::string& animationName) const;
    const std::string& currentAnimation() const { return play_.name; }
    /// The whole frame of the animation that is shown.
    int frame() const;
    void setFrame(double frame);
    int frameCount() const { return play_.animation ? play_.animation->frameCount() : 0; }
    double frameTime() const { return play_.frameTime; }

    // Looks.
    std::string direction = "down"; ///< "down", "up", "left" or "right"
    std::string emotion;
    bool walking = false;
    double walkSpeed = 160; ///< ground covered while walking, layout units a second
    /// Seated, the default animation is "SIT" where the set has it, and the table top cuts the figure.
    void setSitting(bool seated);
    bool sitting() const { return sitting_; }
    double tableClipHeight = 62; ///< seated: what lies lower than this above the feet is not drawn
    std::string defaultAnimation = "IDLE";
    std::string section = "characters"; ///< where a set named without a section is looked for first

    View view() const;
    /// Whether the side view is drawn mirrored (facing left).
    bool mirrored() const { return direction == "left"; }
    /// The pose shown now.
    Pose currentPose() const;
    /// The face shown now: the emotion's, changed by the pose, with the eyes shut while blinking.
    Face currentFace() const;
    /// Where each bone's parts are drawn, in the node's own units.
    std::array<Affine, kBoneCount> boneTransforms() const;

    void update(Millis dt) override;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const override;

private:
    struct Play {
        std::string name;
        const PuppetAnimation* animation = nullptr;
        int cycles = -1;
        double frameTime = 100;
        WhenFinished whenFinished = WhenFinished::Stay;
        bool reversed = false;
        double elapsed = 0; ///< milliseconds played so far, at the frame time
        bool finished = false;
        bool isDefault = false; ///< played because nothing else is: it follows a change of emotion

        double frames() const { return elapsed / frameTime; }
    };

    const std::string& defaultName() const;
    bool playingDefault() const;
    void reportMissing(std::string_view kind, std::string_view what) const;
    double nextBlinkWait();
    void fitBox();
    std::string slotId(const PuppetSet::Slot& slot, const Face& face) const;
    void drawPart(Canvas& canvas, const Affine& at, const std::string& id, Color tint) const;

    std::string baseAnimation_;
    std::shared_ptr<const PuppetSet> set_;
    Random* random_ = nullptr;
    bool sitting_ = false;
    Play play_;
    double walkPhase_ = 0; ///< of a walk cycle, 0 to 1
    double breathTime_ = 0;
    double blinkWait_ = 2500;
    double blinkLeft_ = 0;
};

} // namespace crumb

namespace crumb {

/// Descriptions write what follows an animation as "stay" (hold its last pose) or "default".
template <>
struct Convert<Puppet::WhenFinished> {
    static Value to(Puppet::WhenFinished w) { return w == Puppet::WhenFinished::Default ? "default" : "stay"; }
    static Puppet::WhenFinished from(const Value& v) {
        return v.asString() == "default" ? Puppet::WhenFinished::Default : Puppet::WhenFinished::Stay;
    }
};

} // namespace crumb
