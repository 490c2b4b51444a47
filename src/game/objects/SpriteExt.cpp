/*
 * Gives a sprite its look, either as a Puppet held as a child or as an image whose frames it steps
 * through itself. setBaseAnimation picks between the two from the resource found, and from then on
 * the methods that play, query and draw animations hand over to the puppet while there is one.
 * What is found depends on the level the sprite stands in, so settleInRoom repeats the choice once
 * a room gives a different answer. Sounds, the overhead icon, tuned values and tasks go through
 * the engine or the level, and mostly do nothing or fall back when it is absent.
 */
#include "game/objects/SpriteExt.h"

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {
constexpr const char* kOverhead = "OVERHEAD";
constexpr Millis kOverheadPop = 220;
constexpr double kOverheadGap = 8; // units between the sprite's top and its icon
} // namespace

void SpriteExt::bind(Classes& classes) {
    auto b = classes.host<SpriteExt>("SpriteExt", "Sprite");
    b.field("defaultSection", &SpriteExt::defaultSection)
        .field("defaultAnimation", &SpriteExt::defaultAnimation)
        .field("defaultCycles", &SpriteExt::defaultCycles)
        .field("defaultFrameTime", &SpriteExt::defaultFrameTime)
        .method("onLevelInitialized", &SpriteExt::onLevelInitialized)
        .method("playDefaultAnimation", &SpriteExt::playDefaultAnimation)
        .method("stopLoopSample", &SpriteExt::stopLoopSample)
        .getter("currentAnimation", [](const SpriteExt& s) { return s.currentAnimation(); })
        .getter("isCyclingAnimation", [](const SpriteExt& s) { return s.isCyclingAnimation(); });
    // Goes through accessors so that writing the name also changes the look, where a plain field
    // would only store it.
    b.info().setAccessors(
        "baseAnimation", [](const Object& o) { return Value(dynamic_cast<const SpriteExt&>(o).baseAnimation_); },
        [](Object& o, const Value& v) { dynamic_cast<SpriteExt&>(o).setBaseAnimation(v.asString()); });
    // A frame that a scene or an event writes stays: it ends the animation playing, which would draw over it at
    // the next update, until another animation is played.
    for (const char* key : {"frame", "currentFrame"})
        b.info().setAccessors(
            key, [](const Object& o) { return Value(dynamic_cast<const SpriteExt&>(o).frame); },
            [](Object& o, const Value& v) { dynamic_cast<SpriteExt&>(o).showFrame(static_cast<int>(v.asNumber())); });
}

void SpriteExt::init(const Record& desc) {
    // The section is needed before the set is looked up.
    if (desc.get(Key("defaultSection")).isString())
        defaultSection = desc.get(Key("defaultSection")).asString();
    Sprite::init(desc);
    // A descriptor with its own image keeps that picture; the default animation would replace its
    // frame.
    if (!baseAnimation_.empty() && !desc.has(Key("image")))
        playDefaultAnimation();
}

// Looks through the parents at each call, so the answer changes when the sprite is moved; null
// outside a level.
CruLevel* SpriteExt::level() const {
    for (Node* n = parent(); n; n = n->parent())
        if (auto* l = dynamic_cast<CruLevel*>(n))
            return l;
    return nullptr;
}

// The sprite's defaultSection wins over the section it has as a Sprite.
std::string SpriteExt::section() const {
    return defaultSection.empty() ? Sprite::section : defaultSection;
}

std::string SpriteExt::roomSection() const {
    const CruLevel* l = level();
    return l ? l->get("iconSection").asString() : std::string();
}

// The id of the resource that the name leads to from where the sprite is now. Empty when there is
// no name, no engine or no match.
std::string SpriteExt::shownFor(const std::string& asked) const {
    // In a room of another year a set may be drawn as it looked then.
    const CruLevel* l = level();
    const std::string id = l ? l->yearMarked(asked) : asked;
    if (id.empty() || !hasEngine())
        return {};
    auto found = engine().resources().find(id, {section(), roomSection(), "characters"});
    return found ? found->id.text() : std::string();
}

void SpriteExt::settleInRoom() {
    // Looks again only when nothing was found before or the room leads to another resource, so a
    // look that is already right does not have its animation disturbed.
    if (!baseAnimation_.empty() && (shown_.empty() || shownFor(baseAnimation_) != shown_))
        setBaseAnimation(baseAnimation_);
}

void SpriteExt::setBaseAnimation(const std::string& asked) {
    const CruLevel* l = level();
    const std::string id = l ? l->yearMarked(asked) : asked;
    baseAnimation_ = id;
    // Remembered for settleInRoom to compare with; empty while nothing has been found.
    shown_ = shownFor(asked);
    // An empty name takes the puppet away but leaves an image set earlier in place.
    if (id.empty()) {
        if (puppet_)
            puppet_->removeFromParent();
        puppet_.reset();
        return;
    }
    if (!hasEngine())
        return;
    auto found = engine().resources().find(id, {section(), roomSection(), "characters"});
    if (found && found->entry->get(Key("class")).asString() == "Puppet") {
        // A puppet already there is kept and only given the new set, so the child and its random
        // source are set up once.
        if (!puppet_) {
            puppet_ = std::dynamic_pointer_cast<Puppet>(newChild(Record{{"class", "Puppet"}, {"name", "look"}}));
            puppet_->setRandom(&engine().effectsRandom());
        }
        puppet_->setBaseAnimation(found->id.text());
        // The sprite takes the puppet's size, and the puppet is anchored at its top-left corner,
        // so the two cover the same area and anything placed by width, such as the overhead icon,
        // fits.
        width = puppet_->width;
        height = puppet_->height;
        puppet_->anchor = Anchor::fraction(0, 0);
        return;
    }
    // Changing to an image has to drop the puppet, or the other methods would go on passing their
    // calls to it and the image would not be drawn.
    if (puppet_)
        puppet_->removeFromParent();
    puppet_.reset();
    // Outside a room a set of another year is not found yet; the room looks again once the sprite is in it.
    if (!found && !l)
        return;
    setImage(found ? found->id.text() : id);
}

const std::vector<int>* SpriteExt::framesOf(const std::string& animationName) const {
    const ImageResource* res = imageResource();
    return res ? res->animation(animationName) : nullptr;
}

bool SpriteExt::canPlayAnimation(const std::string& animationName) const {
    if (puppet_)
        return puppet_->canPlayAnimation(animationName);
    return framesOf(animationName) != nullptr;
}

void SpriteExt::playAnimation(const std::string& animationName, int cycles, double frameTime, WhenFinished whenFinished,
                              bool reversed, bool) {
    if (puppet_) {
        puppet_->playAnimation(animationName, cycles, frameTime, whenFinished, reversed);
        return;
    }
    const std::string chosen = animationName.empty() ? defaultAnimation : animationName;
    const std::vector<int>* frames = framesOf(chosen);
    // An animation the image lacks is reported only when it was asked for by name. The default's
    // frames then play in its place, but under the name asked for, which is what
    // currentAnimation() gives.
    if (!frames) {
        if (!animationName.empty() && hasEngine() && imageResource())
            engine().resources().reportMissing("animation", baseAnimation_ + " " + animationName);
        frames = framesOf(defaultAnimation);
    }
    whenFinished_ = whenFinished;
    // A frame time of zero or less means the default one; without any frames the play starts with
    // an empty list.
    play_.start(chosen, frames ? *frames : std::vector<int>{}, cycles, frameTime > 0 ? frameTime : defaultFrameTime,
                reversed);
    // Taken at once, so the first frame shows without waiting for the next update.
    frame = play_.frame();
}

void SpriteExt::playDefaultAnimation() {
    if (puppet_) {
        puppet_->playDefaultAnimation();
        return;
    }
    playAnimation(defaultAnimation, defaultCycles, defaultFrameTime);
}

void SpriteExt::showFrame(int index) {
    // An empty play has no name and is not running, so update() leaves the written frame alone.
    play_ = AnimationPlay();
    frame = index;
}

void SpriteExt::matchFrameTimeTo(double ms) {
    if (puppet_)
        puppet_->matchFrameTimeTo(ms);
    else
        play_.matchDuration(ms);
}

bool SpriteExt::isCyclingAnimation() const {
    return puppet_ ? puppet_->isCyclingAnimation() : play_.cycling();
}

void SpriteExt::finishCycleAnimation() {
    if (puppet_)
        puppet_->finishCycleAnimation();
    else
        play_.finish();
}

std::string SpriteExt::currentAnimation() const {
    return puppet_ ? puppet_->currentAnimation() : play_.name();
}

double SpriteExt::currentAnimationLength() const {
    // In milliseconds for one pass: 8 frames of 100 ms make 800.
    if (puppet_)
        return puppet_->frameCount() * puppet_->frameTime();
    return play_.frameCount() * play_.frameTime();
}

void SpriteExt::update(Millis dt) {
    if (puppet_)
        return;
    play_.advance(dt);
    // Only WhenFinished::Default goes back to the default animation; otherwise the finished play
    // keeps its name, and the condition below goes on showing its frame.
    if (play_.justFinished() && whenFinished_ == WhenFinished::Default)
        playDefaultAnimation();
    if (play_.running() || !play_.name().empty())
        frame = play_.frame();
}

void SpriteExt::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    // The puppet is a child with its own drawing, so the sprite's image must not appear along with
    // it.
    if (!puppet_)
        Sprite::drawSelf(canvas, transform, opacity);
}

void SpriteExt::drawGlow(Canvas& canvas, const Affine& transform, float opacity) const {
    if (!puppet_)
        Sprite::drawGlow(canvas, transform, opacity);
}

void SpriteExt::playSample(const std::string& soundId) {
    if (hasEngine())
        engine().sound().playSample(soundId, {section(), roomSection(), "sound"});
}

void SpriteExt::loopSample(const std::string& soundId, double volume, double pan, double pitch) {
    // The loop is registered under this sprite, which is how stopLoopSample finds it again.
    if (hasEngine())
        engine().sound().loopSample(*this, soundId, volume, pan, pitch, {section(), roomSection(), "sound"});
}

void SpriteExt::stopLoopSample() {
    if (hasEngine())
        engine().sound().stopLoopSample(*this);
}

void SpriteExt::createOverhead(const std::string& imageId, const std::string& soundId, bool pop, bool) {
    // The old icon goes at once, without a fade, so that two never show together.
    removeOverhead(false);
    // Anchored at the bottom, centred on the sprite, with its foot 8 units above the sprite's top
    // edge.
    auto icon = std::dynamic_pointer_cast<Sprite>(newChild(Record{{"class", "Sprite"},
                                                                  {"name", kOverhead},
                                                                  {"image", imageId},
                                                                  {"section", roomSection()},
                                                                  {"anchor", "bottom"},
                                                                  {"x", width / 2},
                                                                  {"y", -kOverheadGap}}));
    if (!soundId.empty())
        playSample(soundId);
    if (pop && icon) {
        // Starts at a fifth of its size and grows to full size in 220 ms.
        icon->scaleX = icon->scaleY = 0.2;
        animate(*icon, {Step::scaleTo(1, kOverheadPop, Ease::Out)});
    }
}

void SpriteExt::removeOverhead(bool animated) {
    Node* icon = child(kOverhead);
    if (!icon)
        return;
    icon->name.clear(); // a new icon may come while this one fades
    if (animated)
        animate(*icon, {Step::fade(0, kOverheadPop), Step::remove()});
    else
        icon->removeFromParent();
}

bool SpriteExt::hasOverhead() const {
    // An icon that is fading out has lost its name and no longer counts.
    return child(kOverhead) != nullptr;
}

double SpriteExt::calcValue(std::string_view valueName, double fallback) const {
    const CruLevel* l = level();
    if (!l)
        return fallback;
    // The sprite's own fields, seen without copying them: the view lives only for this call.
    const RecordPtr own(RecordPtr(), const_cast<Record*>(&fields()));
    // The view has no owner behind it, so letting it go frees nothing; the fields stay the
    // sprite's.
    return l->tuning().forOwner(own).calc(valueName, fallback);
}

void SpriteExt::addTasks(const RecordPtr& descOrList) {
    CruLevel* l = level();
    check(l != nullptr, "tasks need a level: '" + name + "' is in none");
    // Lets the caller pass either one descriptor or a list of them.
    const RecordPtr list = TaskSystem::wrapSingleTable(descOrList);
    // List positions start at 1, so the length itself is included; entries that are not records
    // are skipped.
    for (std::size_t i = 1, n = list->length(); i <= n; ++i)
        if (Record* desc = list->at(i).record()) {
            // The caller's descriptors are changed too: they now name this sprite as their actor.
            desc->set(Key("actor"), shared_from_this());
            l->tasks().addTask(*desc);
        }
}

} // namespace crumb
