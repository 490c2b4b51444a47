/*
 * Sizes, animates and draws a speech balloon. An update first lays the frame out round its words
 * and content and puts the anchor on the tail's end, then advances the pop-in or the hiding.
 * onShow and onHide set up the state that update plays out, though hiding over no time leaves at
 * once. Drawing derives a shape from the current size and tip, and paints a new picture only when
 * that shape, the canvas or its pixel scale differs from the last one.
 */
#include "engine/BalloonDialog.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TextShaper.h"
#include "framework/Classes.h"
#include "framework/Curves.h"

namespace crumb {

namespace {

constexpr double kMinWidth = 72;
constexpr double kPointDepth = 16;  // from the frame's bottom edge to the end of a pointed tail
constexpr double kBubbleDepth = 38; // the same for a trail of thought circles
constexpr double kTailRoom = 29;    // a tail keeps this far from the frame's sides: the corner and half a wedge
constexpr double kSideTail = 40;    // a tail on the left or right side leaves the frame this far from its edge
constexpr double kLean = 6;         // and leans outwards by this much
constexpr Millis kPopTime = 200;
constexpr double kPopFrom = 0.55;
constexpr double kHiddenScale = 0.7;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

/// Overshoots a little before it settles on 1.
double backOut(double f) {
    // The curve starts at 0 and ends at 1; halfway, g is -0.5 and the result about 1.09, which is
    // the overshoot.
    constexpr double c1 = 1.70158, c3 = c1 + 1;
    const double g = f - 1;
    return 1 + c3 * g * g * g + c1 * g * g;
}

/// The box round a node and everything below it, in its parent's units.
std::optional<Rect> boundsOf(const Node& node) {
    std::optional<Rect> out;
    const Affine t = node.localTransform();
    auto take = [&](const Rect& r) {
        // All four corners are transformed, because a turned or slanted box may have its extremes
        // at any of them.
        for (Point corner : {Point{r.left(), r.top()}, Point{r.right(), r.top()}, Point{r.left(), r.bottom()},
                             Point{r.right(), r.bottom()}}) {
            const Point p = t.apply(corner);
            if (!out) {
                // The first corner starts the box; starting from an empty Rect would pull the
                // parent's origin into it.
                out = Rect{p.x, p.y, 0, 0};
                continue;
            }
            const double l = std::min(out->left(), p.x), top = std::min(out->top(), p.y);
            const double r2 = std::max(out->right(), p.x), b = std::max(out->bottom(), p.y);
            *out = Rect{l, top, r2 - l, b - top};
        }
    };
    // A node with neither width nor height adds no box of its own, only those of its visible
    // children. If there are none, the answer is empty.
    if (node.width > 0 || node.height > 0)
        take(Rect{0, 0, node.width, node.height});
    for (const auto& child : node.children())
        if (child->visible && !child->isRemoved())
            if (auto inner = boundsOf(*child))
                take(*inner);
    return out;
}

// Rounds to quarters of a unit, so 10.3 becomes 10.25.
double quarterUnits(double v) {
    return std::round(v * 4) / 4;
}

} // namespace

void BalloonDialog::bind(Classes& classes) {
    auto b = classes.host<BalloonDialog>("BalloonDialog", "GameNode");
    b.field("dialogId", &BalloonDialog::dialogId)
        .field("textId", &BalloonDialog::textId)
        .field("maxLineCount", &BalloonDialog::maxLineCount)
        .field("topPadding", &BalloonDialog::topPadding)
        .field("sidePadding", &BalloonDialog::sidePadding)
        .field("bottomPadding", &BalloonDialog::bottomPadding)
        .field("offset", &BalloonDialog::offset)
        .method("onShow", &BalloonDialog::onShow)
        .method("onHide", &BalloonDialog::onHide)
        .method("setTipPosition", &BalloonDialog::setTipPosition);
    b.info().setAccessors(
        "tipType",
        [](const Object& o) {
            return Value(dynamic_cast<const BalloonDialog&>(o).tipType == TipType::Bubble ? "bubble" : "point");
        },
        [](Object& o, const Value& v) {
            // Any word but "bubble" gives the pointed tail.
            dynamic_cast<BalloonDialog&>(o).tipType = v.asString() == "bubble" ? TipType::Bubble : TipType::Point;
        });
    b.info().setAccessors(
        "tipSide",
        [](const Object& o) {
            const TipSide side = dynamic_cast<const BalloonDialog&>(o).tipSide;
            return Value(side == TipSide::Left ? "left" : (side == TipSide::Right ? "right" : "center"));
        },
        [](Object& o, const Value& v) {
            const std::string& side = v.asString();
            dynamic_cast<BalloonDialog&>(o).tipSide =
                side == "left" ? TipSide::Left : (side == "right" ? TipSide::Right : TipSide::Center);
        });
    // Only false lets a balloon reach past the screen's edges.
    b.info().setAccessors(
        "restrictScreenPosition",
        [](const Object& o) { return Value(dynamic_cast<const BalloonDialog&>(o).restrictScreenPosition); },
        [](Object& o, const Value& v) { dynamic_cast<BalloonDialog&>(o).restrictScreenPosition = v.asBool(true); });
}

void BalloonDialog::init(const Record& desc) {
    Node::init(desc);
    if (Label* words = message())
        words->align = TextAlign::Center;
    if (const Record* c = desc.get(Key("content")).record()) {
        auto node = newChild(*c);
        content_ = Ref<Node>(node);
        // The described position is kept apart, because layout overwrites the node's x and y each
        // time.
        contentOffset_ = {node->x, node->y};
    }
    layout();
}

Label* BalloonDialog::message() const {
    return dynamic_cast<Label*>(child("message"));
}

// Remembers the last text it handled, so unchanged words are not measured again. Without a shaper,
// or with a maxLineCount of 0 or less, the words stay whole.
void BalloonDialog::fitWords(Label& words) {
    TextShaper* shaper = hasEngine() ? engine().devices().text : nullptr;
    if (!shaper || maxLineCount <= 0)
        return;
    const std::string shown = words.shownText();
    if (shown == fittedWords_)
        return;
    const TextStyle style = words.style();
    auto fits = [&](const std::string& text) { return shaper->measure(text, style).lines <= maxLineCount; };
    fittedWords_ = shown;
    if (fits(shown))
        return;
    std::vector<std::size_t> gaps;
    // A gap is the first blank after a word, so a run of blanks counts once and no cut ends in a
    // blank before the ellipsis.
    for (std::size_t i = 1; i < shown.size(); ++i)
        if ((shown[i] == ' ' || shown[i] == '\n') && shown[i - 1] != ' ' && shown[i - 1] != '\n')
            gaps.push_back(i);
    auto cutAt = [&](std::size_t gap) { return shown.substr(0, gaps[gap]) + kEllipsis; };
    // The longest cut that fits: more words never take fewer lines.
    std::optional<std::size_t> best;
    // Halves the range of gaps. With five gaps of which the first three fit, it tries 2 (fits), 4
    // and 3 (too long), and keeps 2.
    std::size_t lo = 0, hi = gaps.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (fits(cutAt(mid))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    // If not even the first word fits with its ellipsis, that cut is used all the same; a text
    // without gaps stays whole.
    fittedWords_ = best ? cutAt(*best) : (gaps.empty() ? shown : cutAt(0));
    words.setText(fittedWords_);
}

void BalloonDialog::layout() {
    Label* words = message();
    Point text;
    if (words) {
        // The balloon's textId is handed on only while the label is empty, so words set directly
        // are not replaced.
        if (words->text().empty() && !textId.empty() && words->textId() != textId)
            words->setTextId(textId);
        fitWords(*words);
        text = {words->width, words->height};
    }
    // The content's own position is taken from the middle of the frame, under the words.
    std::optional<Rect> inner;
    if (Node* c = content()) {
        // The last layout moved the content, so it goes back to its described place before it is
        // measured; otherwise its box would include that shift.
        c->x = contentOffset_.x;
        c->y = contentOffset_.y;
        inner = boundsOf(*c);
    }
    // Half the width is the farthest reach from the middle line. Words 100 wide over content from
    // -60 to 40 give 60, and with side paddings of 20 a frame 160 wide.
    const double half = std::max({text.x / 2, inner ? -inner->left() : 0.0, inner ? inner->right() : 0.0});
    width = std::max(kMinWidth, 2 * half + 2 * sidePadding);
    const double wordsBottom = topPadding + text.y;
    height = wordsBottom + (inner ? std::max(0.0, inner->bottom()) : 0.0) + bottomPadding;
    if (words) {
        // The label's anchor point is added because x and y place that point, not the box's
        // corner.
        words->x = (width - text.x) / 2 + words->anchorPoint().x;
        words->y = topPadding + words->anchorPoint().y;
    }
    if (Node* c = content()) {
        c->x = width / 2 + contentOffset_.x;
        c->y = wordsBottom + contentOffset_.y;
    }
    // The balloon stands on the end of its tail, and grows from there when it pops in.
    const Point rest = restingTip();
    anchor = Anchor::units(rest.x, rest.y);
}

// Gives the tail's end for a frame that has not been moved aside. A frame 160 wide and 106 high
// with a pointed tail on the left gives x = 40 - 6 = 34 and y = 106 + 16 = 122. In a narrow frame
// half the width replaces the side distance, so a left tail does not cross the middle.
Point BalloonDialog::restingTip() const {
    const double depth = tipType == TipType::Bubble ? kBubbleDepth : kPointDepth;
    switch (tipSide) {
    case TipSide::Left:
        return {std::min(width / 2, kSideTail) - kLean, height + depth};
    case TipSide::Right:
        return {std::max(width / 2, width - kSideTail) + kLean, height + depth};
    case TipSide::Center:
        break;
    }
    return {width / 2, height + depth};
}

double BalloonDialog::tailBase(double tipX) const {
    const double lean = tipSide == TipSide::Left ? -kLean : (tipSide == TipSide::Right ? kLean : 0);
    // Taking half the width as a bound on both sides keeps lo from exceeding hi, which std::clamp
    // requires.
    const double lo = std::min(width / 2, kTailRoom), hi = std::max(width / 2, width - kTailRoom);
    return std::clamp(tipX - lean, lo, hi);
}

BalloonShape BalloonDialog::shape() const {
    BalloonShape s;
    s.width = width;
    s.height = height;
    s.tail = tipType == TipType::Bubble ? BalloonShape::Tail::Bubbles : BalloonShape::Tail::Point;
    // setTipPosition leaves x and y on the tip, so the shift below is 0 until the balloon is
    // moved; moved 30 to the left, its tail ends 30 further right within the frame.
    const Point rest = restingTip();
    // Moved off its tip (to stay on the screen), the frame still points at it.
    const Point tip = tipPlaced_ ? rest + (tip_ - Point{x, y}) : rest;
    // Rounding the tip keeps tiny moves from changing the shape and so forcing a new picture.
    s.tip = {quarterUnits(tip.x), quarterUnits(tip.y)};
    s.tailBase = tailBase(s.tip.x);
    return s;
}

void BalloonDialog::setTipPosition(double tipX, double tipY) {
    tip_ = {tipX, tipY};
    tipPlaced_ = true;
    // The anchor is the tail's end, so placing x and y there stands the frame above the point.
    x = tipX;
    y = tipY;
}

void BalloonDialog::onShow() {
    showing_ = true;
    // Showing takes back a hide in progress and starts the pop-in over.
    hiding_ = false;
    shownFor_ = 0;
    scaleX = scaleY = kPopFrom;
    alpha = 0;
}

void BalloonDialog::onHide(Millis ms) {
    if (hiding_ || isRemoved())
        return;
    hiding_ = true;
    showing_ = false;
    hideTime_ = std::max<Millis>(0, ms);
    hiddenFor_ = 0;
    // Hiding starts from the present look, so a balloon hidden halfway through its pop-in does not
    // jump to full size first.
    hideFromAlpha_ = alpha;
    hideFromScale_ = scaleX;
    if (hideTime_ == 0)
        leave();
}

void BalloonDialog::leave() {
    if (isRemoved())
        return;
    // The listener is taken out before it is called, so one that leads back here is not called a
    // second time.
    auto gone = std::exchange(gone_, nullptr);
    if (gone)
        gone(*this);
    removeFromParent();
}

void BalloonDialog::update(Millis dt) {
    // A balloon that lies apart from its speaker goes when the speaker does.
    if (const Value speaker = own("owner"); speaker.isObject()) {
        const auto* node = dynamic_cast<const Node*>(speaker.object().get());
        if (!speaker.object() || (node && node->isRemoved())) {
            // This way out does not pass through leave, so the whenGone listener is not called.
            removeFromParent();
            return;
        }
    }
    // Runs before the animation, so that a change of words or content moves the anchor before the
    // new scale is set.
    layout();
    if (hiding_) {
        hiddenFor_ += dt;
        const double f = hideTime_ > 0 ? std::min(1.0, static_cast<double>(hiddenFor_) / hideTime_) : 1.0;
        alpha = hideFromAlpha_ * (1 - f);
        scaleX = scaleY = hideFromScale_ * lerp(jcurve(f), 1.0, kHiddenScale);
        if (f >= 1)
            leave();
        return;
    }
    if (!showing_)
        return;
    shownFor_ += dt;
    const double f = std::min(1.0, static_cast<double>(shownFor_) / kPopTime);
    scaleX = scaleY = lerp(backOut(f), kPopFrom, 1.0);
    // Opacity is full at half the pop time: 0.5 after 50 ms, 1 from 100 ms on.
    alpha = std::min(1.0, 2 * f);
    if (f >= 1)
        showing_ = false;
}

void BalloonDialog::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    if (width <= 0 || height <= 0)
        return;
    const BalloonShape now = shape();
    const double scale = canvas.pixelScale();
    // The canvas is part of the comparison because the picture was uploaded to that one.
    if (!picture_ || paintedOn_ != &canvas || paintedScale_ != scale || !(paintedShape_ == now)) {
        BalloonPicture painted = paintBalloon(now, scale);
        // An empty painting leaves no picture, but its shape is still recorded below, so it is not
        // tried again each frame.
        picture_ = painted.pixels.empty() ? nullptr : canvas.upload(painted.pixels);
        paintedOrigin_ = painted.origin;
        paintedShape_ = now;
        paintedScale_ = scale;
        paintedOn_ = &canvas;
    }
    if (!picture_)
        return;
    const double w = picture_->width(), h = picture_->height();
    // The picture is measured in pixels and drawn in units: 320 pixels at a scale of 2 cover 160
    // units. The origin shifts it to where the painting begins relative to the frame.
    canvas.drawTexture(*picture_, Rect{0, 0, w, h}, transform * Affine::translation(paintedOrigin_.x, paintedOrigin_.y),
                       w / scale, h / scale, tint(opacity), blend);
}

} // namespace crumb
