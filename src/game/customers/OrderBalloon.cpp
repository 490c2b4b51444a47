/*
 * Draws an order or a pay request as sprites under one body node, with a row of hearts below the
 * icons. showOrder() and showPay() each start with layout(), which empties the body, builds frame,
 * tip and hearts, and sets the height that the icons are then placed by. setHearts() swaps the
 * heart pictures when the count changes, while update() follows a guest, keeps the frame below the
 * band and blinks one heart. init() must run first, as it makes the body.
 */
#include "game/customers/OrderBalloon.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "framework/Classes.h"
#include "game/customers/Mood.h"
#include "game/objects/Character.h"

namespace crumb {

namespace {
constexpr double kPad = 10;
constexpr double kTip = 16;       // the tip's height under the frame
constexpr double kOverHead = 150; // a followed guest's balloon stands this far above its feet
constexpr Millis kBlinkPeriod = 400;
} // namespace

void OrderBalloon::bind(Classes& classes) {
    classes.derive<OrderBalloon>("OrderBalloon", "GameNode");
}

void OrderBalloon::init(const Record& desc) {
    Node::init(desc);
    // update() computes y afresh from tipY_, so the place given in the record is kept here; a
    // later write to y alone would be overwritten.
    tipY_ = y;
    auto body = newChild(Record{{"class", "GameNode"}, {"name", "body"}});
    body_ = body.get();
}

Sprite& OrderBalloon::addSprite(const std::string& image, double atX, double atY, double size) {
    auto made = body_->newChild(Record{{"class", "Sprite"},
                                       {"image", image},
                                       {"x", atX},
                                       {"y", atY},
                                       {"width", size},
                                       {"height", size},
                                       {"anchor", "center"}});
    return *std::static_pointer_cast<Sprite>(made);
}

void OrderBalloon::layout(std::size_t iconCount) {
    body_->removeAllChildren();
    hearts_.clear();
    // Matches no real count, so the next setHearts() gets past its early return and sets the new
    // sprites' pictures.
    shownHearts_ = -1;
    const std::size_t columns = iconCount <= 1 ? 1 : 2;
    // Rounds up: three icons give two columns and two rows, so h is 2 * 44 + 18 + 4 + 20 = 130 and
    // the node's height 146.
    const std::size_t rows = (iconCount + columns - 1) / columns;
    const double innerW = std::max(static_cast<double>(columns) * kIcon, Mood::kMaxHearts * kHeart);
    const double innerH = static_cast<double>(rows) * kIcon + kHeart + 4;
    const double w = innerW + 2 * kPad, h = innerH + 2 * kPad;
    body_->newChild(Record{{"class", "Sprite"},
                           {"name", "frame"},
                           {"image", "ORDER_BALLOON:gamescene"},
                           {"x", -w / 2},
                           {"y", -h - kTip},
                           {"width", w},
                           {"height", h}});
    // The tip runs from -19 to 1 and so overlaps the frame, whose bottom is at -16, by 3.
    body_->newChild(Record{{"class", "Sprite"},
                           {"name", "tip"},
                           {"image", "BALLOON_TIP:gamescene"},
                           {"x", 0},
                           {"y", -kTip - 3},
                           {"width", 28},
                           {"height", 20},
                           {"anchor", "top"}});
    for (int k = 0; k < Mood::kMaxHearts; ++k) {
        const double hx = -Mood::kMaxHearts * kHeart / 2 + (k + 0.5) * kHeart;
        hearts_.emplace_back(std::static_pointer_cast<Sprite>(
            addSprite("HEART_FULL:gamescene", hx, -kTip - kPad - kHeart / 2, kHeart).shared_from_this()));
    }
    width = w;
    height = h + kTip;
}

void OrderBalloon::showOrder(const std::vector<Order::Line>& step) {
    layout(step.size());
    const std::size_t columns = step.size() <= 1 ? 1 : 2;
    const std::size_t rows = (step.size() + columns - 1) / columns;
    const double top = -height + kPad;
    for (std::size_t i = 0; i < step.size(); ++i) {
        const std::size_t row = i / columns, col = i % columns;
        // A short last row is centred: of three icons the first two stand at -22 and 22, the third
        // at 0.
        const std::size_t inRow = std::min(columns, step.size() - row * columns);
        const double cx = (static_cast<double>(col) - (static_cast<double>(inRow) - 1) / 2) * kIcon;
        const double cy = top + (static_cast<double>(row) + 0.5) * kIcon;
        Sprite& icon = addSprite("PRODUCT" + step[i].product, cx, cy, kIcon);
        if (step[i].delivered) {
            icon.alpha = 0.45f;
            addSprite("TICK:gamescene", cx + 12, cy + 12, 24);
        }
    }
    (void)rows;
}

void OrderBalloon::showPay() {
    layout(1);
    addSprite("PAY_ICON:gamescene", 0, -height + kPad + kIcon / 2, kIcon);
}

void OrderBalloon::setHearts(int hearts, bool warning) {
    // Stored before the early return, since the warning can change while the count stays.
    warning_ = warning;
    if (hearts == shownHearts_)
        return;
    shownHearts_ = hearts;
    for (std::size_t k = 0; k < hearts_.size(); ++k)
        if (Sprite* h = hearts_[k].get())
            h->setImage(static_cast<int>(k) < hearts ? "HEART_FULL:gamescene" : "HEART_EMPTY:gamescene");
}

void OrderBalloon::follow(Character* character) {
    followed_ = character ? Ref<Character>(std::static_pointer_cast<Character>(character->shared_from_this()))
                          : Ref<Character>();
}

// The shift out of the band is added to tipY_ and not to y, so it does not build up from tick to
// tick. With tipY_ at 150, a height of 146 and a band down to 60, the frame's top at 4 is 56 too
// high and y becomes 206.
void OrderBalloon::update(Millis dt) {
    if (Character* c = followed_.get()) {
        x = c->x;
        tipY_ = c->y - kOverHead;
    }
    // Over a guest at the back of the room, a story's band would cover the frame's top.
    y = tipY_ + std::max(0.0, bandBottom - (tipY_ - height));
    blink_ = warning_ ? (blink_ + dt) % kBlinkPeriod : 0;
    const bool dim = warning_ && blink_ >= kBlinkPeriod / 2;
    // Hearts empty from the right, so the front one is the last still full. Without a warning its
    // alpha goes back to 1.
    if (!hearts_.empty())
        if (Sprite* last = hearts_.front().get())
            last->alpha = dim ? 0.25f : 1.0f;
}

} // namespace crumb
