/*
 * Plays animations on a jointed figure and draws it part by part. `update` moves the clocks for
 * breathing, blinking, walking and the running animation; `currentPose` and `currentFace` work out
 * from them what shows, and `drawSelf` lays the set's parts on the resulting bones. `play_` holds
 * a plain pointer to an animation of `set_`, so a change of set has to look the animation up
 * again. Walking takes the place of the running animation, whose clock stands still meanwhile.
 */
#include "engine/Puppet.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Rasterizer.h"
#include "framework/Classes.h"
#include "framework/Random.h"

namespace crumb {

namespace {

// A string object rather than a view, because `defaultName` returns a reference to it.
const std::string kSit = "SIT";

// Breathing: one breath in this many milliseconds, the chest lengthening by this fraction at its fullest.
constexpr double kBreathPeriod = 3400;
constexpr double kBreathStretch = 0.014;
// Eyes shut for this long, every few seconds.
constexpr double kBlinkLength = 130;
constexpr std::int64_t kBlinkWaitMin = 1800, kBlinkWaitMax = 5200;
// Limbs on the far side of the body are drawn this much darker, for depth.
constexpr float kFarShade = 0.82f;

/// The same place, size and mirroring, without the turn: for what a hand holds level.
Affine withoutTurn(const Affine& m) {
    // The lengths of the matrix's two columns are its scales, whatever the turn: a quarter turn at
    // size 2 has 0 and 2 in a column, which gives 2. A negative determinant means mirrored, and
    // the flip is put on x.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    return {m.determinant() < 0 ? -sx : sx, 0, 0, sy, m.tx, m.ty};
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

void Puppet::bind(Classes& classes) {
    auto b = classes.host<Puppet>("Puppet", "GameNode");
    b.field("direction", &Puppet::direction)
        .field("emotion", &Puppet::emotion)
        .field("walking", &Puppet::walking)
        .field("walkSpeed", &Puppet::walkSpeed)
        .field("tableClipHeight", &Puppet::tableClipHeight)
        .field("defaultAnimation", &Puppet::defaultAnimation)
        .field("defaultSection", &Puppet::section)
        .getter("currentAnimation", [](const Puppet& p) { return p.currentAnimation(); })
        .getter("frameCount", [](const Puppet& p) { return p.frameCount(); });
    // These three go through setters rather than plain fields because a write does more than
    // store: it looks up a set, may restart the default animation, or moves the animation's clock.
    b.info().setAccessors(
        "baseAnimation", [](const Object& o) { return Value(dynamic_cast<const Puppet&>(o).baseAnimation()); },
        [](Object& o, const Value& v) { dynamic_cast<Puppet&>(o).setBaseAnimation(v.asString()); });
    b.info().setAccessors(
        "sitting", [](const Object& o) { return Value(dynamic_cast<const Puppet&>(o).sitting()); },
        [](Object& o, const Value& v) { dynamic_cast<Puppet&>(o).setSitting(v.truthy()); });
    b.info().setAccessors(
        "frame", [](const Object& o) { return Value(dynamic_cast<const Puppet&>(o).frame()); },
        [](Object& o, const Value& v) { dynamic_cast<Puppet&>(o).setFrame(v.asNumber()); });
    b.method("playAnimation", &Puppet::playAnimation)
        .method("playDefaultAnimation", &Puppet::playDefaultAnimation)
        .method("matchFrameTimeTo", &Puppet::matchFrameTimeTo)
        .method("finishCycleAnimation", &Puppet::finishCycleAnimation);
    b.info().set("isCyclingAnimation", Function::make("isCyclingAnimation", [](Object* o, Args) {
                     return Value(detail::self<Puppet>(o, "isCyclingAnimation").isCyclingAnimation());
                 }));
    b.info().set("canPlayAnimation", Function::make("canPlayAnimation", [](Object* o, Args args) {
                     const std::string name = args.empty() ? std::string() : args[0].asString();
                     return Value(detail::self<Puppet>(o, "canPlayAnimation").canPlayAnimation(name));
                 }));
}

void Puppet::init(const Record& desc) {
    // Set before `Node::init`, so that an anchor in the descriptor can still replace it.
    anchor = Anchor::named("bottom").value();
    // The section must be known before the set is looked up.
    if (desc.get(Key("defaultSection")).isString())
        section = desc.get(Key("defaultSection")).asString();
    Node::init(desc);
    // A set taken from the descriptor has already started an animation. Without one, this records
    // the default's name and leaves the animation null.
    if (!play_.animation)
        playDefaultAnimation();
}

void Puppet::setBaseAnimation(const std::string& id) {
    baseAnimation_ = id;
    std::shared_ptr<const PuppetSet> found;
    // With an empty id or no engine `found` stays null, and the figure loses its set and draws
    // nothing.
    if (!id.empty() && hasEngine())
        found = engine().resources().puppet(id, {section});
    setPuppetSet(std::move(found));
}

void Puppet::setPuppetSet(std::shared_ptr<const PuppetSet> set) {
    // The old set may be freed here, which leaves `play_.animation` pointing at nothing until one
    // of the branches below replaces it. The lookup goes by `play_.name`, a copy of its own.
    set_ = std::move(set);
    fitBox();
    // A change of costume keeps what was being played, where the new set has it.
    const PuppetAnimation* same = set_ ? set_->animation(play_.name) : nullptr;
    if (same && !play_.name.empty()) {
        // Only the pointer changes. Time played, cycles and frame time carry on, so a costume
        // changed in mid-gesture does not start the gesture again.
        play_.animation = same;
    } else {
        playDefaultAnimation();
    }
}

void Puppet::fitBox() {
    if (!set_)
        return;
    // A box as tall as the figure and wide enough for outstretched arms; the feet stand at its bottom middle.
    const double h = set_->skeleton().build().height;
    // A figure 200 high gets a box of 160 by 206.
    width = std::round(h * 0.8);
    height = std::round(h + 6);
}

void Puppet::setSitting(bool seated) {
    // Asked before `sitting_` changes, because the answer depends on `defaultName`, which depends
    // on `sitting_`. A repeating "IDLE" started by name would no longer count as the default once
    // the seat makes "SIT" the default.
    const bool wasDefault = playingDefault();
    sitting_ = seated;
    if (wasDefault)
        playDefaultAnimation();
}

// Being seated comes first, then a pose tied to the emotion, then `defaultAnimation`. A set
// without "SIT" falls through to the other two.
const std::string& Puppet::defaultName() const {
    if (sitting_ && set_ && set_->animation(kSit))
        return kSit;
    if (set_)
        if (const std::string& pose = set_->emotionPose(emotion); !pose.empty())
            return pose;
    return defaultAnimation;
}

bool Puppet::playingDefault() const {
    // An animation started by name counts as the default too, but only when it repeats without
    // end. The same one played for a counted number of cycles does not, so it still ends and hands
    // over.
    return play_.isDefault || (play_.name == defaultName() && play_.cycles < 0);
}

void Puppet::reportMissing(std::string_view kind, std::string_view what) const {
    if (hasEngine())
        engine().resources().reportMissing(kind, (set_ ? set_->name() : baseAnimation_) + ":" + std::string(what));
}

void Puppet::playAnimation(const std::string& animationName, int cycles, double frameTime, WhenFinished whenFinished,
                           bool reversed) {
    if (animationName.empty()) {
        playDefaultAnimation();
        return;
    }
    const PuppetAnimation* animation = set_ ? set_->animation(animationName) : nullptr;
    if (!animation) {
        if (set_)
            reportMissing("animation", animationName);
        // Nothing waits for what is not there: show the default and count as done.
        playDefaultAnimation();
        return;
    }
    // The reset puts the clock at 0 and clears `isDefault`, so `update` no longer swaps this
    // animation when the emotion changes.
    play_ = {};
    play_.name = animationName;
    play_.animation = animation;
    // Any negative count becomes -1 and 0 becomes 1; 3 stays 3.
    play_.cycles = cycles < 0 ? -1 : std::max(1, cycles);
    // `Play::frames` divides by the frame time, so zero, negative, infinite and NaN values give
    // way to the animation's own.
    play_.frameTime = frameTime > 0 && std::isfinite(frameTime) ? frameTime : animation->frameTime();
    play_.whenFinished = whenFinished;
    play_.reversed = reversed;
}

void Puppet::playDefaultAnimation() {
    const std::string& fallback = defaultName();
    play_ = {};
    play_.name = fallback;
    play_.animation = set_ ? set_->animation(fallback) : nullptr;
    play_.cycles = -1;
    play_.isDefault = true;
    // Without an animation the frame time stays at the 100 of a fresh `Play`, never 0. A missing
    // default is reported only when there is a set that could have had it.
    if (play_.animation)
        play_.frameTime = play_.animation->frameTime();
    else if (set_)
        reportMissing("animation", fallback);
}

void Puppet::matchFrameTimeTo(double ms) {
    // Written as `!(ms > 0)` so that NaN is turned away as well.
    if (!play_.animation || !(ms > 0) || !std::isfinite(ms))
        return;
    const int cycles = play_.cycles < 0 ? 1 : play_.cycles;
    // The frames played are saved and turned back into time at the new rate, so the picture does
    // not jump. Two cycles of 10 frames in 1000 ms make 50 ms a frame; 3 frames already played
    // become 150 ms.
    const double frames = play_.frames();
    play_.frameTime = ms / (static_cast<double>(cycles) * play_.animation->frameCount());
    play_.elapsed = frames * play_.frameTime;
}

bool Puppet::isCyclingAnimation() const {
    return play_.animation && play_.cycles >= 0 && !play_.finished;
}

void Puppet::finishCycleAnimation() {
    if (!play_.animation || play_.finished)
        return;
    // Reached from `update` when the cycles run out, or from a caller. An animation that already
    // is the default is not restarted; it is held at its end like one told to stay.
    if (play_.whenFinished == WhenFinished::Default && !playingDefault()) {
        playDefaultAnimation();
        return;
    }
    play_.finished = true;
}

bool Puppet::canPlayAnimation(const std::string& animationName) const {
    return set_ && set_->animation(animationName);
}

int Puppet::frame() const {
    if (!play_.animation)
        return 0;
    const int count = play_.animation->frameCount();
    if (play_.finished)
        return play_.reversed ? 0 : count - 1;
    // Whole cycles drop out: 23.4 frames into an animation of 10 is frame 3, or 6 when reversed.
    const int whole = static_cast<int>(std::floor(std::fmod(play_.frames(), count)));
    return play_.reversed ? count - 1 - whole : whole;
}

void Puppet::setFrame(double f) {
    if (!play_.animation || !std::isfinite(f))
        return;
    const double count = play_.animation->frameCount();
    const double at = std::clamp(f, 0.0, count);
    // The clock runs forward even for a reversed animation, so the place is counted from the other
    // end: 2 of 10 is stored as 8 frames played, and `currentPose` turns it back into 2. Earlier
    // cycles are forgotten, so a counted animation has its full count again from here.
    play_.elapsed = (play_.reversed ? count - at : at) * play_.frameTime;
    play_.finished = false;
}

// Left and right share the side view; `boneTransforms` does the mirroring. An unknown direction
// shows the front.
View Puppet::view() const {
    if (direction == "up")
        return View::Back;
    if (direction == "left" || direction == "right")
        return View::Side;
    return View::Front;
}

Pose Puppet::currentPose() const {
    if (!set_)
        return {};
    const View v = view();
    // A set without the walk animation falls through to the running animation, which is then shown
    // standing still.
    if (walking) {
        if (const PuppetAnimation* walk = set_->animation(set_->walk().animation))
            return walk->sample(v, walkPhase_ * walk->frameCount());
    }
    if (!play_.animation)
        return set_->rest(v);
    const double count = play_.animation->frameCount();
    // A finished animation is sampled at `count` itself. Passing it through `fmod` would give 0
    // and snap the figure back to its first pose.
    double at = play_.finished ? count : std::fmod(play_.frames(), count);
    if (play_.reversed)
        at = count - at;
    Pose pose = play_.animation->sample(v, at);
    if (playingDefault()) {
        // Breathing in and out: the chest rises, and the arms with it.
        const double breath = 0.5 - 0.5 * std::cos(2 * M_PI * breathTime_ / kBreathPeriod);
        Pose extra;
        extra.stretch = kBreathStretch * breath;
        extra[Bone::ArmR] = 1.2 * breath;
        extra[Bone::ArmL] = -1.2 * breath;
        extra[Bone::Head] = 0.8 * breath;
        pose = pose.plus(v == View::Back ? extra.mirrored() : extra);
    }
    return pose;
}

Face Puppet::currentFace() const {
    if (!set_)
        return {};
    std::optional<Face> face = set_->emotion(emotion);
    if (!face) {
        reportMissing("emotion", emotion);
        face = set_->neutralFace();
    }
    // The pose's features go over the emotion's, and the blink comes last, so shut eyes win over
    // both.
    Face shown = face->with(currentPose().face);
    if (blinkLeft_ > 0)
        shown.eyes = set_->blinkEyes();
    return shown;
}

std::array<Affine, kBoneCount> Puppet::boneTransforms() const {
    std::array<Affine, kBoneCount> bones{};
    if (!set_)
        return bones;
    // The qualifier is needed: the member function of the same name hides the free one.
    bones = crumb::boneTransforms(set_->skeleton(), view(), currentPose());
    Affine feet = Affine::translation(width / 2, height);
    // The flip stands between the feet and the bones, so the figure turns over about its own
    // middle and stays in its box. With a width of 160, a point 10 to the right of the feet lands
    // at 70 instead of 90.
    if (mirrored())
        feet = feet * Affine::scaling(-1, 1);
    for (auto& b : bones)
        b = feet * b;
    return bones;
}

// Sets the wait after each blink. The first blink comes from the starting value of `blinkWait_`,
// with or without a generator.
double Puppet::nextBlinkWait() {
    if (!random_)
        return 3500;
    return static_cast<double>(random_->between(kBlinkWaitMin, kBlinkWaitMax));
}

void Puppet::update(Millis dt) {
    const double ms = static_cast<double>(dt);
    breathTime_ = std::fmod(breathTime_ + ms, kBreathPeriod);
    // The wait is not counted down while the eyes are shut, so it runs from the end of one blink
    // to the start of the next.
    if (blinkLeft_ > 0) {
        blinkLeft_ -= ms;
    } else if ((blinkWait_ -= ms) <= 0) {
        blinkLeft_ = kBlinkLength;
        blinkWait_ = nextBlinkWait();
    }
    // An emotion that holds a pose takes over from the idle figure, and gives it back when it goes.
    if (play_.isDefault && play_.name != defaultName())
        playDefaultAnimation();
    if (walking) {
        // The walk advances with the ground covered, so that the feet do not slide.
        if (set_ && std::isfinite(walkSpeed)) {
            // At 160 units a second, 50 ms cover 8 units; with a stride of 80 that is a tenth of
            // the cycle.
            walkPhase_ = std::fmod(walkPhase_ + walkSpeed * ms / 1000 / set_->walk().stride, 1.0);
            // `fmod` keeps the sign of its first operand, so -0.2 has to become 0.8.
            if (walkPhase_ < 0) // walking backwards
                walkPhase_ += 1;
        }
        return;
    }
    if (!play_.animation || play_.finished)
        return;
    play_.elapsed += ms;
    const double lasts = play_.frameTime * play_.cycles * play_.animation->frameCount();
    // Repeating animations have a negative `lasts`, hence the test of `cycles` first. The small
    // allowance absorbs rounding, as when a third of 1000 ms is multiplied by 3 again; without it
    // an animation could run one update too long.
    if (play_.cycles >= 0 && play_.elapsed >= lasts - 1e-6)
        finishCycleAnimation();
}

std::string Puppet::slotId(const PuppetSet::Slot& slot, const Face& face) const {
    std::string id = slot.id;
    const std::pair<std::string_view, const std::optional<std::string>*> features[] = {
        {"{eyes}", &face.eyes}, {"{brows}", &face.brows}, {"{mouth}", &face.mouth}};
    for (const auto& [placeholder, value] : features) {
        // Only features that the slot names matter. If one of them is unset, the empty id makes
        // `drawSelf` leave the slot out.
        if (id.find(placeholder) == std::string::npos)
            continue;
        if (!*value)
            return {};
        replaceAll(id, placeholder, **value);
    }
    return id;
}

// Needs a set, an engine and a rasterizer, which `drawSelf` has checked. A missing part is
// reported and skipped, and the rest of the figure still appears.
void Puppet::drawPart(Canvas& canvas, const Affine& at, const std::string& id, Color c) const {
    Rasterizer* rasterizer = engine().devices().rasterizer;
    const PuppetArt::Part* part = set_->art().part(id, canvas, *rasterizer);
    if (!part) {
        reportMissing("puppet part", id);
        return;
    }
    const Texture& texture = *part->texture;
    // The whole texture is fitted into the part's box, so its pixel size does not affect how large
    // the part appears.
    canvas.drawTexture(texture, Rect{0, 0, static_cast<double>(texture.width()), static_cast<double>(texture.height())},
                       at * Affine::translation(part->box.x, part->box.y), part->box.width, part->box.height, c, blend);
}

void Puppet::drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const {
    if (!set_ || !hasEngine() || !engine().devices().rasterizer)
        return;
    const Color c = tint(drawnAlpha);
    const auto bones = boneTransforms();
    const Face face = currentFace();
    // What the hands hold: the set's props, then the animation's.
    std::map<std::string, std::string> hold = set_->hold();
    // An animation's prop replaces the set's in the same hand, and an empty name leaves that hand
    // empty. While walking the animation is not shown, so its props are not either.
    if (play_.animation && !walking)
        for (const auto& [hand, prop] : play_.animation->hold())
            hold[hand] = prop;
    const bool clip = sitting_ && tableClipHeight > 0;
    if (clip) {
        // Cut along the table top: keep what lies above it, well beyond the box, which a raised seat may leave.
        const Point a = transform.apply({-width, -height}), b = transform.apply({2 * width, height - tableClipHeight});
        // The transform may mirror the node and swap the corners, so the rectangle is rebuilt from
        // the smaller coordinates and absolute sizes.
        canvas.pushClip(Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    // Alpha is left alone, so far limbs get darker but not more transparent.
    const Color farColor{c.r * kFarShade, c.g * kFarShade, c.b * kFarShade, c.a};
    // Slots are drawn in the set's order, so a later one covers those before it.
    for (const auto& slot : set_->slots(view())) {
        const Affine at = transform * bones[static_cast<std::size_t>(slot.bone)];
        const Color slotColor = slot.far ? farColor : c;
        if (slot.id == "{prop}") {
            auto held = hold.find(std::string(boneName(slot.bone)));
            if (held == hold.end() || held->second.empty())
                continue;
            const PuppetSet::Prop* prop = set_->prop(held->second);
            if (!prop) {
                reportMissing("prop", held->second);
                continue;
            }
            const Affine grip = prop->upright ? withoutTurn(at) : at;
            const Point offset = prop->at[static_cast<std::size_t>(view())];
            // Read from right to left: the prop is scaled, turned, then moved to its place in the
            // hand. The offset is therefore not affected by the prop's own scale or rotation.
            drawPart(canvas,
                     grip * Affine::translation(offset.x, offset.y) * Affine::rotationDegrees(prop->rotation) *
                         Affine::scaling(prop->scale, prop->scale),
                     prop->ids[static_cast<std::size_t>(view())], slotColor);
            continue;
        }
        const std::string id = slotId(slot, face);
        if (!id.empty())
            drawPart(canvas, at, id, slotColor);
    }
    // Pairs with the push above. The loop skips slots with `continue` only; an early return there
    // would leave the clip on the canvas.
    if (clip)
        canvas.popClip();
}

} // namespace crumb
