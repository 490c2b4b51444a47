/*
 * Shows an event's progress by easing two values, the opacity and the filled fraction, towards
 * what the level's Event reports. init makes the children once and keeps pointers to those that
 * change, follow chooses the level, and update does the easing and hands the state to show, which
 * writes it into the children. init must therefore come before an update that finds an event, as
 * show uses the pointers untested.
 */
#include "game/hud/EventBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Label.h"
#include "framework/Classes.h"
#include "game/events/Event.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {

// Serves both as the first picture and as the fallback for an event that names no icon.
constexpr const char* kOwnIcon = "EVENT_BAR_ICON:gamescene";
constexpr double kIconX = 24, kIconSize = 36;
// The bar runs from x 48 to 148 in a box 156 wide. The icon, 36 wide around x 24, ends at 42 and
// so stays clear of it.
constexpr double kBarX = 48, kBarY = 24, kBarWidth = 100, kBarHeight = 14;
// The caption stands over the bar, between the icon and the box's right edge.
constexpr double kCaptionWidth = 104;
// The bar closes most of the gap within this many ms, so that progress is seen to grow.
constexpr double kFillTime = 150;
constexpr Millis kFade = 300;

} // namespace

void EventBar::bind(Classes& classes) {
    classes.derive<EventBar>("EventBar", "GameNode");
}

void EventBar::init(const Record& desc) {
    width = kWidth;
    height = kHeight;
    Node::init(desc);
    newChild(Record{{"class", "Sprite"}, {"image", "EVENT_BAR_BOX:gamescene"}, {"width", kWidth}, {"height", kHeight}});
    // The result of newChild is only a temporary here. The plain pointers kept from it stay good
    // as long as the children remain in this node.
    auto sprite = [&](const char* partName, const char* image, double px, double py, double w, double h,
                      const char* anchorName) {
        return dynamic_cast<Sprite*>(newChild(Record{{"class", "Sprite"},
                                                     {"name", partName},
                                                     {"image", image},
                                                     {"x", px},
                                                     {"y", py},
                                                     {"width", w},
                                                     {"height", h},
                                                     {"anchor", anchorName}})
                                         .get());
    };
    icon_ = sprite("icon", kOwnIcon, kIconX, kHeight / 2, kIconSize, kIconSize, "center");
    sprite("groove", "EVENT_BAR_GROOVE:gamescene", kBarX, kBarY, kBarWidth, kBarHeight, "topLeft");
    fill_ = sprite("fill", "EVENT_BAR_FILL:gamescene", kBarX, kBarY, kBarWidth, kBarHeight, "topLeft");
    caption_ = dynamic_cast<Label*>(newChild(Record{{"class", "Label"},
                                                    {"name", "caption"},
                                                    {"font", "FONT_EVENT_BAR:gamescene"},
                                                    {"textId", "TEXT_EVENT"},
                                                    {"anchor", "center"},
                                                    {"align", "center"},
                                                    {"x", kBarX + kBarWidth / 2},
                                                    {"y", 13},
                                                    {"fitWidth", kCaptionWidth}})
                                        .get());
    count_ = dynamic_cast<Label*>(newChild(Record{{"class", "Label"},
                                                  {"name", "count"},
                                                  {"font", "FONT_EVENT_COUNT:gamescene"},
                                                  {"anchor", "center"},
                                                  {"align", "center"},
                                                  {"x", kBarX + kBarWidth / 2},
                                                  {"y", kBarY + kBarHeight / 2}})
                                      .get());
    // Starts fully faded out, so that the first active event fades in.
    visible = false;
    alpha = 0;
}

void EventBar::follow(CruLevel& level) {
    level_ = Ref<CruLevel>(std::static_pointer_cast<CruLevel>(level.shared_from_this()));
    // The bar grows from empty for the new level. The opacity is left alone, so a bar that is
    // already visible goes on from its present fade.
    shown_ = 0;
}

void EventBar::update(Millis dt) {
    const CruLevel* level = level_.get();
    const Event* event = level ? level->event() : nullptr;
    const bool on = event && event->bar().active && event->bar().showBar;
    // The share of a whole fade that this frame covers: 30 ms of 300 moves the opacity by 0.1,
    // held within 0 and 1 below.
    const double step = static_cast<double>(dt) / static_cast<double>(kFade);
    alpha = on ? std::min(1.0, alpha + step) : std::max(0.0, alpha - step);
    visible = alpha > 0;
    // The opacity is already updated, so the bar still fades out with its last contents when the
    // event is gone.
    if (!event)
        return;
    const EventBarState& state = event->bar();
    const double target = std::clamp(state.progress, 0.0, 1.0);
    // The exponential makes the pace independent of the frame rate. From 0 towards 0.5, a frame of
    // 150 ms closes about 63% of the gap and gives about 0.316.
    shown_ += (target - shown_) * (1 - std::exp(-static_cast<double>(dt) / kFillTime));
    // The easing alone would only creep nearer, so a gap below 0.002, a fifth of a unit on this
    // bar, is closed outright.
    if (std::abs(target - shown_) < 0.002)
        shown_ = target;
    show(state);
}

void EventBar::show(const EventBarState& state) {
    const std::string icon = state.icon.empty() ? kOwnIcon : state.icon;
    if (icon_->image() != icon)
        icon_->setImage(icon);
    // Set on each call, so a picture of another size is still drawn 36 by 36.
    icon_->width = icon_->height = kIconSize;
    const std::string caption = state.description.empty() ? "TEXT_EVENT" : state.description;
    if (caption_->textId() != caption)
        caption_->setTextId(caption);
    fill_->width = kBarWidth * shown_;
    // A sliver under 2 units, which is a fraction below 0.02, is hidden.
    fill_->visible = fill_->width >= 2;
    std::string count;
    if (state.showValue)
        count = count_->numberText(state.shownValue());
    // The separator appears only after a value: 3 of 10 reads "3 / 10", and a target alone reads
    // "10".
    if (state.showTarget)
        count += (count.empty() ? "" : " / ") + count_->numberText(state.targetValue);
    if (count_->text() != count)
        count_->setText(count);
}

} // namespace crumb
