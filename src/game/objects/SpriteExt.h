#pragma once

#include <memory>
#include <string>

#include "engine/Puppet.h"
#include "engine/Sprite.h"
#include "game/objects/AnimationPlay.h"

namespace crumb {

class CruLevel;

/// A sprite that lives in a level. It shows an animation set (`baseAnimation`): a picture whose named frame
/// sequences it plays, or a puppet. It plays sounds, shows an icon over itself, queues tasks and reads tuning
/// values. Room objects and characters are SpriteExts.
class SpriteExt : public Sprite {
public:
    using WhenFinished = Puppet::WhenFinished;

    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Once every object of the level exists: names in the descriptor become references here.
    virtual void onLevelInitialized() {}
    /// The level this sprite lives in, or nullptr while it is in none.
    CruLevel* level() const;

    // The animation set and its animations.
    void setBaseAnimation(const std::string& id);
    /// Once the sprite is in its room: its set is looked up again where the room's own section and year now come
    /// first, and changed only when that finds another.
    void settleInRoom();
    const std::string& baseAnimation() const { return baseAnimation_; }
    /// Plays an animation of the set. `cycles` -1 repeats until another plays; 0 and 1 play once. A frame time
    /// of 0 or less keeps the animation's own (or `defaultFrameTime`). A name the set lacks plays the default
    /// animation and is reported; the empty name plays the default.
    void playAnimation(const std::string& animationName, int cycles = 0, double frameTime = -1,
                       WhenFinished whenFinished = WhenFinished::Stay, bool reversed = false,
                       bool playDuringStory = true);
    void playDefaultAnimation();
    /// Shows one frame of the picture and ends the animation that was playing, so that the frame stays.
    void showFrame(int index);
    void matchFrameTimeTo(double ms);
    bool isCyclingAnimation() const;
    void finishCycleAnimation();
    bool canPlayAnimation(const std::string& animationName) const;
    std::string currentAnimation() const;
    /// How long one cycle of the animation playing lasts: its frames times its frame time.
    double currentAnimationLength() const;
    Puppet* puppet() const { return puppet_.get(); }

    std::string defaultSection;
    std::string defaultAnimation = "IDLE";
    int defaultCycles = -1;
    double defaultFrameTime = 150;

    // Sound, by resource id, looked for in the sprite's section and then in the room's.
    void playSample(const std::string& soundId);
    void loopSample(const std::string& soundId, double volume = 1, double pan = 0, double pitch = 1);
    void stopLoopSample();

    // An icon over the sprite.
    void createOverhead(const std::string& imageId, const std::string& soundId = {}, bool pop = true,
                        bool showDuringStory = false);
    void removeOverhead(bool animated = true);
    bool hasOverhead() const;

    /// A tuning value of this sprite: its own, else the level's (see TuningValues).
    double calcValue(std::string_view name, double fallback = 0) const;

    /// Queues task descriptors with this sprite as their actor.
    void addTasks(const RecordPtr& descOrList);

    void update(Millis dt) override;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;
    /// A puppet wears no glow: its parts have no one picture to follow.
    void drawGlow(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    std::string section() const;
    std::string roomSection() const;
    const std::vector<int>* framesOf(const std::string& animationName) const;

    /// The resource id that a set's name finds from where the sprite stands now.
    std::string shownFor(const std::string& asked) const;

    std::string baseAnimation_;
    std::string shown_; ///< the resource id of the set shown
    std::shared_ptr<Puppet> puppet_;
    AnimationPlay play_;
    WhenFinished whenFinished_ = WhenFinished::Stay;
};

} // namespace crumb
