/*
 * Builds a balloon of product icons out of Sprite children, laid out upwards from the node's own
 * point, and rebuilds it from nothing on each call of show().
 */
#include "game/events/PartyOrderDisplay.h"

#include <algorithm>

#include "engine/Animate.h"
#include "framework/Classes.h"

namespace crumb {

namespace {
constexpr double kPad = 10;
constexpr double kTip = 16;
constexpr Millis kFade = 250;
} // namespace

void PartyOrderDisplay::bind(Classes& classes) {
    classes.derive<PartyOrderDisplay>("PartyOrderDisplay", "GameNode");
}

// Products past maxGroupCount are left out, and a limit of 0 or less counts as 1. An empty list
// hides the node and returns early, which also keeps the division by columns below from dividing
// by zero.
void PartyOrderDisplay::show(const std::vector<std::string>& products, int maxGroupCount, int maxHorizontalSlotCount) {
    removeAllChildren();
    shown_ = std::min(products.size(), static_cast<std::size_t>(std::max(1, maxGroupCount)));
    visible = shown_ > 0;
    if (!visible)
        return;
    const std::size_t columns = std::min(shown_, static_cast<std::size_t>(std::max(1, maxHorizontalSlotCount)));
    // Rounds up: 5 products at 3 to a row make 2 rows, so the balloon is 3 * 44 + 20 = 152 wide
    // and 108 high.
    const std::size_t rows = (shown_ + columns - 1) / columns;
    const double w = static_cast<double>(columns) * kIcon + 2 * kPad;
    const double h = static_cast<double>(rows) * kIcon + 2 * kPad;
    newChild(Record{{"class", "Sprite"},
                    {"image", "ORDER_BALLOON:gamescene"},
                    {"x", -w / 2},
                    {"y", -h - kTip},
                    {"width", w},
                    {"height", h}});
    newChild(Record{{"class", "Sprite"},
                    {"image", "BALLOON_TIP:gamescene"},
                    {"y", -kTip - 3},
                    {"width", 28},
                    {"height", 20},
                    {"anchor", "top"}});
    for (std::size_t i = 0; i < shown_; ++i) {
        const std::size_t row = i / columns, col = i % columns;
        // A short last row is centred by its own count: with 5 products it holds 2, at x -22 and
        // 22.
        const std::size_t inRow = std::min(columns, shown_ - row * columns);
        newChild(Record{{"class", "Sprite"},
                        {"image", "PRODUCT" + products[i]},
                        {"x", (static_cast<double>(col) - (static_cast<double>(inRow) - 1) / 2) * kIcon},
                        {"y", -h - kTip + kPad + (static_cast<double>(row) + 0.5) * kIcon},
                        {"width", kIcon},
                        {"height", kIcon},
                        {"anchor", "center"}});
    }
}

void PartyOrderDisplay::remove(bool animated) {
    if (animated)
        animate(*this, {Step::fade(0, kFade), Step::remove()});
    else
        removeFromParent();
}

} // namespace crumb
