#include "game/level/ClickToContinue.h"

#include "engine/Animate.h"
#include "engine/Node.h"

namespace crumb {

namespace {

constexpr double kCenterX = 512;
constexpr double kBaseline = 696; // just above the head-up bar
constexpr Millis kFadeIn = 250;
constexpr Millis kFadeOut = 150;
constexpr Millis kPulseHalf = 650;
constexpr double kPulseLow = 0.6;

} // namespace

void ClickToContinue::show(Node& layer, Millis delay) {
    hide();
    auto prompt = layer.newChild(Record{{"class", "Label"},
                                        {"name", "clickToContinue"},
                                        {"textId", "TEXT_CLICK_TO_CONTINUE"},
                                        {"font", "FONT_CLICK_TO_CONTINUE:gamescene"},
                                        {"anchor", "bottom"},
                                        {"x", kCenterX},
                                        {"y", kBaseline},
                                        {"alpha", 0}});
    Step pulse;
    pulse.blink = Pulse<double>{1, kPulseLow, kPulseHalf, kPulseHalf, std::nullopt};
    animate(*prompt, {Step::delay(delay), Step::fade(1, kFadeIn), pulse});
    prompt_ = Ref<Node>(prompt);
}

void ClickToContinue::hide() {
    Node* prompt = prompt_.get();
    prompt_.reset();
    if (!prompt || prompt->isRemoved())
        return;
    prompt->cancelAnimations();
    animate(*prompt, {Step::fade(0, kFadeOut), Step::remove()});
}

} // namespace crumb
