/*
 * Changes a display's look as the sources it follows change state. init finds the group that holds
 * startState and keeps its index in group_; the status hooks then translate a source's event into
 * a state name and hand it to statusUpdate. That method drops names from other groups, reads the
 * state's look from the display's own keys through StateLook, and applies visibility, alpha, frame
 * and animation in that order. A display whose startState is in no group keeps its first look, as
 * later states are refused.
 */
#include "game/objects/StatusObject.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Animate.h"
#include "framework/Classes.h"
#include "game/objects/IngredientButton.h"

namespace crumb {

namespace {

/// The states a display can follow, by group: the sources' availability, their stock, their work.
const std::array<std::vector<std::string_view>, 3> kGroups = {
    {{"prepare", "ready", "decay", "inactive"}, {"empty", "stocked", "maxstock"}, {"workstart", "workfinish"}}};

/// How the display looks in one state, from its keys made of the state's name and a suffix.
struct StateLook {
    // These values hold for a state without keys of its own: visible, opaque, faded in over 120
    // ms, with picture and animation left as they are.
    bool visible = true;
    double alpha = 1;
    Millis fadeTime = 120;
    std::string animation;
    std::optional<int> frame;
    bool doAnimation = false;
    int cycles = 0;
    // A negative frame time lets playAnimation keep the animation's own.
    double frameTime = -1;
    SpriteExt::WhenFinished whenFinished = SpriteExt::WhenFinished::Stay;

    static StateLook of(const Object& display, const std::string& state) {
        // Keys are the state's name with the suffix joined on, so state "ready" reads
        // "readyVisible", "readyAlpha" and so on.
        auto key = [&](const char* suffix) { return display.get(state + suffix); };
        StateLook look;
        look.visible = key("Visible").asBool(look.visible);
        look.alpha = key("Alpha").asNumber(look.alpha);
        look.fadeTime = static_cast<Millis>(key("FadeTime").asNumber(static_cast<double>(look.fadeTime)));
        look.animation = key("Animation").asString();
        // Without a number here the frame stays unset, which differs from frame 0: unset leaves
        // the picture alone, 0 shows the first frame.
        if (const Value v = key("Frame"); v.isNumber())
            look.frame = static_cast<int>(v.asNumber());
        look.doAnimation = key("DoAnimation").truthy();
        look.cycles = static_cast<int>(key("Cycles").asNumber(look.cycles));
        look.frameTime = key("FrameTime").asNumber(look.frameTime);
        look.whenFinished = fromValue<SpriteExt::WhenFinished>(key("WhenFinished"));
        return look;
    }
};

} // namespace

void StatusObject::bind(Classes& classes) {
    classes.derive<StatusObject>("StatusObject", "SpriteExt")
        .field("startState", &StatusObject::startState)
        .method("statusUpdate", &StatusObject::statusUpdate)
        .method("status_onStartPreparing", &StatusObject::status_onStartPreparing)
        .method("status_onBecomeAvailable", &StatusObject::status_onBecomeAvailable)
        .method("status_onDecay", &StatusObject::status_onDecay)
        .method("status_onDeactivate", &StatusObject::status_onDeactivate)
        .method("status_onDisplayStockChange", &StatusObject::status_onDisplayStockChange)
        .method("status_onWorkStart", &StatusObject::status_onWorkStart)
        .method("status_onWorkFinish", &StatusObject::status_onWorkFinish);
}

void StatusObject::init(const Record& desc) {
    SpriteExt::init(desc);
    // A startState of "stocked" sets group_ to 1, so the display then answers "empty" and
    // "maxstock" but ignores "prepare" or "workstart".
    for (std::size_t g = 0; g < kGroups.size(); ++g)
        if (std::find(kGroups[g].begin(), kGroups[g].end(), startState) != kGroups[g].end())
            group_ = g;
    // The start state is passed with atBuild set, because a name outside the groups would
    // otherwise be refused and the display would get no first look.
    statusUpdate(startState, true);
}

bool StatusObject::shouldShowState(std::string_view state) const {
    if (!group_)
        return false;
    const auto& states = kGroups[*group_];
    return std::find(states.begin(), states.end(), state) != states.end();
}

void StatusObject::statusUpdate(std::string state, bool atBuild) {
    if (!atBuild && !shouldShowState(state))
        return;
    const StateLook look = StateLook::of(*this, state);
    // A fade still running from the previous state would go on changing alpha against the new one,
    // so it is cancelled first.
    cancelAnimations();
    visible = look.visible;
    if (atBuild)
        alpha = look.alpha;
    else
        animate(*this, {Step::fade(look.alpha, look.fadeTime)});
    // The frame comes before the animation because showFrame ends whatever animation is playing.
    // In the other order, a state with both would lose its animation.
    if (look.frame && *look.frame >= 0)
        showFrame(*look.frame);
    if (look.doAnimation)
        playAnimation(look.animation, look.cycles, look.frameTime, look.whenFinished);
}

void StatusObject::status_onStartPreparing(IngredientButton&) {
    statusUpdate("prepare");
}

void StatusObject::status_onBecomeAvailable(IngredientButton&) {
    statusUpdate("ready");
}

void StatusObject::status_onDecay(IngredientButton&) {
    statusUpdate("decay");
}

void StatusObject::status_onDeactivate(IngredientButton&) {
    statusUpdate("inactive");
}

void StatusObject::status_onDisplayStockChange(IngredientButton& button) {
    if (!button.usesStock)
        return;
    // The empty test comes first, so a button that fails checkStock shows "empty" even when its
    // stock equals maxStock. With a maxStock of 3, a stock of 3 gives "maxstock" and a stock of 2
    // gives "stocked".
    statusUpdate(!button.checkStock() ? "empty" : button.stock == button.maxStock ? "maxstock" : "stocked");
}

void StatusObject::status_onWorkStart() {
    statusUpdate("workstart");
}

void StatusObject::status_onWorkFinish() {
    statusUpdate("workfinish");
}

} // namespace crumb
