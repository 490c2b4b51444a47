/*
 * Turns a resting pointer into a tooltip: update finds the text id under the pointer, adds up the
 * time and, from kDelay on, fills and places the box, which draw paints while shown_ is set.
 * under_ is the id being timed, shown_ the one on screen. The box is built once and reused.
 */
#include "game/screens/Tooltips.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Node.h"

namespace crumb {

namespace {

std::string tooltipOf(Node* node) {
    // The nearest string wins, so a child's own tooltip goes before its parent's; a null node
    // gives an empty id.
    for (Node* n = node; n; n = n->parent()) {
        const Value tip = n->get("tooltip");
        if (tip.isString())
            return tip.asString();
    }
    return {};
}

} // namespace

void Tooltips::update(Engine& engine, Node& screen, Millis dt) {
    const Point at = engine.scenes().pointerAt();
    const std::string tip = tooltipOf(screen.hit(at));
    const bool moved = at.x != at_.x || at.y != at_.y;
    at_ = at;
    if (tip != under_) {
        under_ = tip;
        resting_ = 0;
        shown_.clear();
    } else if (moved && shown_.empty()) {
        // Only a move before the box is up restarts the wait; afterwards it stays put while the id
        // is the same.
        resting_ = 0;
    }
    resting_ += dt;
    if (under_.empty() || resting_ < kDelay || !shown_.empty())
        return;
    shown_ = under_;
    if (!box_) {
        box_ = std::dynamic_pointer_cast<Node>(
            engine.build(Record{{"class", "Sprite"}, {"image", "TOOLTIP:menus"}, {"anchor", "topLeft"}}));
        label_ = dynamic_cast<Label*>(box_->newChild(Record{{"class", "Label"},
                                                            {"font", "FONT_TOOLTIP:menus"},
                                                            {"anchor", "center"},
                                                            {"align", "center"}})
                                          .get());
    }
    label_->setTextId(shown_);
    label_->refresh();
    // Sized from the label, which therefore gets its new text and refresh first.
    box_->width = label_->width + 28;
    box_->height = label_->height + 18;
    label_->x = box_->width / 2;
    label_->y = box_->height / 2;
    // Beside the pointer, kept on the screen; above it near the bottom, where the menu bar is.
    box_->x = std::clamp(at.x + 14, 4.0, 1020 - box_->width);
    // A box 40 high with the pointer at y 720 would end at 784, past 764, so it goes to 720 - 12 -
    // 40 = 668.
    box_->y = at.y + 24 + box_->height > 764 ? at.y - 12 - box_->height : at.y + 24;
}

void Tooltips::draw(Canvas& canvas) const {
    if (!shown_.empty() && box_)
        box_->render(canvas, Affine{}, 1);
}

} // namespace crumb
