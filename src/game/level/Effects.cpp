/*
 * Builds the short-lived texts that float up over a layer. Both entry points end in createFloater,
 * which makes a label, hides it and hands it a chain of steps that shows it, lifts it and takes it
 * off the layer, so a caller has nothing to clean up.
 */
#include "game/level/Effects.h"

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace crumb {

namespace {

constexpr Millis kPop = 160;
constexpr Millis kRise = 1300;
constexpr Millis kFadeAfter = 800; // of the rise
constexpr double kRiseBy = 70;
constexpr double kPopFrom = 0.6;

} // namespace

Label* Effects::createFloater(Node& layer, const std::string& text, double x, double y, Millis delay) const {
    // The floaters' look is the blueprint `label_floater`, when the screens describe one.
    Record desc{{"class", "Label"}, {"font", "FONT_FLOATERS:default"}, {"anchor", "center"}, {"align", "center"}};
    // The blueprint replaces the built-in look whole, so text and place are set after it.
    if (const Record* blueprints = layer.engine().env().global("blueprints").record())
        if (const Record* look = blueprints->get(Key("label_floater")).record())
            desc = *look;
    desc.set(Key("text"), text);
    desc.set(Key("x"), x);
    desc.set(Key("y"), y);
    auto* floater = dynamic_cast<Label*>(layer.newChild(desc).get());
    if (!floater)
        return nullptr;
    floater->alpha = 0;
    floater->scaleX = floater->scaleY = kPopFrom;
    // With no delay the text is full size at 160 ms, starts fading at 960 and is gone at 1460, 70
    // units higher.
    animate(*floater, {Step::group({Step::fade(1, kPop), Step::scaleTo(1, kPop, Ease::Out)}).after(delay),
                       Step::group({Step::moveBy({0, -kRiseBy}, kRise, Ease::Out),
                                    Step::fade(0, kRise - kFadeAfter).after(kFadeAfter)}),
                       Step::remove()});
    return floater;
}

Label* Effects::createScoreFloater(Node& layer, const std::string& text, double x, double y, double points,
                                   Millis delay) const {
    if (!text.empty())
        return createFloater(layer, text, x, y, delay);
    return createFloater(layer, "+" + layer.engine().texts().number(points), x, y, delay);
}

} // namespace crumb
