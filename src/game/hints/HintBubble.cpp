#include "game/hints/HintBubble.h"

#include <algorithm>

#include "engine/Animate.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "engine/Label.h"
#include "framework/Classes.h"

namespace crumb {

namespace {

// The panel, in layout units. Its picture stretches; the words set its size.
constexpr double kPadX = 22, kPadTop = 18, kPadBottom = 16, kGap = 12;
constexpr double kMinWidth = 180, kTextWidth = 280;
constexpr double kButtonWidth = 104, kButtonHeight = 40;
constexpr double kCorner = 24;
// The tail's tip touches the point, kTailHeight from the panel's box; its picture reaches kTailOverlap into the box,
// over the panel's drawn edge, so that the two read as one shape.
constexpr double kTailWidth = 30, kTailHeight = 14, kTailOverlap = 11;
// Room kept free at the layer's edges, and the head-up bar along its bottom.
constexpr double kMargin = 8, kBarTop = 704;
constexpr Millis kFade = 150;

Value closer(const Ref<HintBubble>& bubble) {
    return Function::make("close hint", [bubble](Object*, Args) {
        if (HintBubble* b = bubble.get())
            b->close();
        return Value(true);
    });
}

} // namespace

void HintBubble::bind(Classes& classes) {
    classes.derive<HintBubble>("HintBubble", "GameNode").method("onClick", &HintBubble::onClick);
}

void HintBubble::show(HintRequest request, Node& level, std::function<void(HintBubble&)> onClosed) {
    request_ = std::move(request);
    level_ = Ref<Node>(std::static_pointer_cast<Node>(level.shared_from_this()));
    onClosed_ = std::move(onClosed);
    width = parent() ? parent()->width : level.width;
    height = parent() ? parent()->height : level.height;
    clickable = true;
    buildPanel();
    tail_ = dynamic_cast<Sprite*>(newChild(Record{{"class", "Sprite"},
                                                  {"name", "tail"},
                                                  {"image", "HINT_TAIL:gamescene"},
                                                  {"width", kTailWidth},
                                                  {"height", kTailHeight + kTailOverlap},
                                                  {"anchor", "bottom"}})
                                      .get());
    place();
    alpha = 0;
    animate(*this, {Step::fade(1, kFade)});
}

void HintBubble::buildPanel() {
    const Ref<HintBubble> self(std::static_pointer_cast<HintBubble>(shared_from_this()));
    panel_ = dynamic_cast<Sprite*>(
        newChild(Record{{"class", "Sprite"}, {"name", "panel"}, {"image", "HINT_PANEL:gamescene"}, {"clickable", true}})
            .get());
    panel_->set("onClick", closer(self));
    auto* text = dynamic_cast<Label*>(panel_
                                          ->newChild(Record{{"class", "Label"},
                                                            {"name", "text"},
                                                            {"textId", "HINT_" + request_.hintId},
                                                            {"font", "FONT_TEXT:default"},
                                                            {"maxWidth", kTextWidth},
                                                            {"align", "center"},
                                                            {"anchor", "top"}})
                                          .get());
    // The words set the panel's size, and the button below them widens it when they are few.
    panel_->width = std::max(kMinWidth, text->width + 2 * kPadX);
    panel_->height = kPadTop + text->height + kPadBottom;
    if (request_.showButton) {
        Record button{{"class", "Button"},
                      {"name", "ok"},
                      {"image", "HINT_OK_BUTTON:gamescene"},
                      {"width", kButtonWidth},
                      {"height", kButtonHeight},
                      {"anchor", "bottom"}};
        if (const Record* setups = engine().env().global("setups").record())
            if (setups->get(Key("btn")).isRecord())
                button.set(Key("setup"), setups->get(Key("btn")));
        button_ = dynamic_cast<Button*>(panel_->newChild(button).get());
        button_->set("onClick", closer(self));
        panel_->height += kGap + kButtonHeight;
        panel_->width = std::max(panel_->width, kButtonWidth + 2 * kPadX);
        button_->x = panel_->width / 2;
        button_->y = panel_->height - kPadBottom;
    }
    text->x = panel_->width / 2;
    text->y = kPadTop;
}

std::optional<std::pair<Point, Point>> HintBubble::pointedAt() const {
    const Node* at = request_.target ? request_.target.get() : nullptr;
    if (!at && !request_.at)
        at = request_.subject.get();
    if (at)
        return std::pair{at->toWorld({at->width / 2, 0}) + request_.offset,
                         at->toWorld({at->width / 2, at->height}) + request_.offset};
    if (request_.at)
        return std::pair{*request_.at + request_.offset, *request_.at + request_.offset};
    return std::nullopt;
}

void HintBubble::place() {
    const auto points = pointedAt();
    const auto top = points ? toLocal(points->first) : std::nullopt;
    const auto bottom = points ? toLocal(points->second) : std::nullopt;
    const double w = panel_->width, h = panel_->height;
    if (!top || !bottom) {
        // Nothing to point at: the middle of the play area, without a tail.
        panel_->x = (width - w) / 2;
        panel_->y = (std::min(height, kBarTop) - h) / 2;
        tail_->visible = false;
        return;
    }
    // Above what it points at when there is room, else below it.
    const bool above = top->y - kTailHeight - h >= kMargin;
    const Point p = above ? *top : *bottom;
    panel_->x = std::clamp(p.x - w / 2, kMargin, std::max(kMargin, width - kMargin - w));
    panel_->y = above ? p.y - kTailHeight - h : std::min(p.y + kTailHeight, std::max(kMargin, kBarTop - kMargin - h));
    tail_->visible = true;
    tail_->x = std::clamp(p.x, panel_->x + kCorner + kTailWidth / 2, panel_->x + w - kCorner - kTailWidth / 2);
    tail_->y = above ? panel_->y + h + kTailHeight : panel_->y - kTailHeight;
    tail_->scaleY = above ? 1 : -1;
}

void HintBubble::update(Millis) {
    // A bubble whose target has left stays where it last pointed.
    if (!closed_ && pointedAt())
        place();
}

bool HintBubble::hitTest(Point local) const {
    // Every tap on the level comes here first when the panel does not take it: remember where it was.
    lastTap_ = toWorld(local);
    return Node::hitTest(local);
}

bool HintBubble::concerns(const Node& tapped) const {
    for (const Node* n : {request_.target.get(), request_.subject.get()})
        if (n && n->contains(&tapped))
            return true;
    return false;
}

bool HintBubble::onClick() {
    Node* tapped = nullptr;
    Node* level = request_.blockInputToLevel ? nullptr : level_.get();
    if (level) {
        // The tap goes on to what lies under the bubble, which may close the bubble.
        clickable = false;
        try {
            tapped = level->hit(lastTap_);
            if (tapped && tapped->get("onClick").isFunction())
                tapped->call(hooks::onClick);
        } catch (...) {
            clickable = !closed_;
            throw;
        }
        clickable = !closed_;
    }
    if (request_.closeOnClickAnywhere || (tapped && concerns(*tapped)))
        close();
    return true;
}

void HintBubble::close() {
    if (closed_)
        return;
    closed_ = true;
    // It takes no more taps while it fades.
    clickable = panel_->clickable = false;
    if (button_)
        button_->clickable = false;
    animate(*this, {Step::fade(0, kFade), Step::remove()});
    if (onClosed_)
        onClosed_(*this);
}

} // namespace crumb
