/*
 * Draws the level's tray as a row of slots with the products in them, and lets a tap on a product
 * throw it away. attach sets the level, and update compares the tray's version and size with those
 * last drawn, rebuilding the children only when one differs. The item being made changes without a
 * rebuild: update adjusts one sprite and one bar that rebuild left hidden. A tap takes two calls,
 * as hitTest stores the point that onClick then looks up among the slots.
 */
#include "game/hud/TrayView.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/tray/ProductId.h"

namespace crumb {

void TrayView::bind(Classes& classes) {
    classes.derive<TrayView>("TrayView", "GameNode").method("onClick", &TrayView::onClick);
}

void TrayView::init(const Record& desc) {
    Node::init(desc);
    clickable = true;
}

void TrayView::attach(CruLevel& level) {
    level_ = &level;
    // Makes the next update rebuild, provided the tray's own version is never -1.
    shownVersion_ = -1;
}

Point TrayView::slotCenter(std::size_t index) const {
    // Reads height, so rebuild has to set the size before it asks for a centre.
    return {kPad + kSlot / 2 + static_cast<double>(index) * (kSlot + kGap), height / 2};
}

// Tries the whole product under each prefix first, then its parts. The result may name a picture
// that doesn't exist, when nothing at all was found.
std::string TrayView::pictureOf(const std::string& product) const {
    Resources& resources = engine().resources();
    for (const char* kind : {"PRODUCT", "ICON", "BUTTON"})
        if (resources.has(kind + product))
            return kind + product;
    // The beginning of a dish shows its last ingredient.
    const auto parts = productParts(product);
    // Goes from the last part to the first and skips those without a leading "#". For parts #a and
    // #b it tries ICON#b, PRODUCT#b and BUTTON#b before any picture of #a.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->starts_with("#"))
            for (const char* kind : {"ICON", "PRODUCT", "BUTTON"})
                if (resources.has(kind + std::string(*it)))
                    return kind + std::string(*it);
    return "PRODUCT" + product;
}

void TrayView::rebuild() {
    const Tray& tray = level_->tray();
    shownVersion_ = tray.version();
    shownSize_ = tray.maxSize();
    // This leaves making_ and makingBar_ pointing at removed children until they are set again at
    // the end, so nothing in between may use them.
    removeAllChildren();
    // At least one slot, since slots is unsigned and slots - 1 would wrap round at 0.
    const auto slots = static_cast<std::size_t>(std::max(1, tray.maxSize()));
    width = 2 * kPad + static_cast<double>(slots) * kSlot + static_cast<double>(slots - 1) * kGap;
    height = kSlot + 2 * kPad - 8;
    newChild(Record{{"class", "Sprite"}, {"image", "TRAY_PANEL:gamescene"}, {"width", width}, {"height", height}});
    for (std::size_t i = 0; i < slots; ++i) {
        const Point c = slotCenter(i);
        newChild(Record{{"class", "Sprite"},
                        {"image", "TRAY_SLOT:gamescene"},
                        {"x", c.x},
                        {"y", c.y},
                        {"width", kSlot},
                        {"height", kSlot},
                        {"anchor", "center"}});
    }
    const auto& items = tray.items();
    // Items beyond the last slot are not drawn.
    for (std::size_t i = 0; i < items.size() && i < slots; ++i) {
        const Point c = slotCenter(i);
        auto item = newChild(Record{{"class", "Sprite"},
                                    {"image", pictureOf(items[i].product)},
                                    {"x", c.x},
                                    {"y", c.y},
                                    {"width", 48},
                                    {"height", 48},
                                    {"anchor", "center"}});
        if (!items[i].complete)
            item->alpha = 0.8f;
    }
    // The first free slot, or the last one when the tray is full: with 4 slots, 2 items give index
    // 2 and 4 items give index 3.
    const Point next = slotCenter(std::min(items.size(), slots - 1));
    auto making = newChild(Record{{"class", "Sprite"},
                                  {"x", next.x},
                                  {"y", next.y},
                                  {"width", 44},
                                  {"height", 44},
                                  {"anchor", "center"},
                                  {"visible", false}});
    making_ = static_cast<Sprite*>(making.get());
    // Starts 24 left of the slot's centre and grows to 48, so the full bar is centred under the
    // slot's middle.
    auto bar = newChild(Record{{"class", "Sprite"},
                               {"draw", "color"},
                               {"color", 0x7fbf4d},
                               {"x", next.x - 24},
                               {"y", next.y + 26},
                               {"width", 0},
                               {"height", 5},
                               {"visible", false}});
    makingBar_ = bar.get();
}

void TrayView::update(Millis) {
    if (!level_)
        return;
    const Tray& tray = level_->tray();
    if (tray.version() != shownVersion_ || tray.maxSize() != shownSize_)
        rebuild();
    const auto& making = tray.making();
    // Things made in a cooker or without an icon are not shown here. The test of making comes
    // first because it may be empty.
    const bool show = making && !making->cooker && !making->icon.empty() && making_;
    if (making_)
        making_->visible = show;
    if (makingBar_)
        makingBar_->visible = show;
    if (!show)
        return;
    if (making_->image() != pictureOf(making->icon))
        making_->setImage(pictureOf(making->icon));
    // A duration of 0 counts as finished, which avoids the division. 500 of 2000 ms gives 0.25:
    // opacity 0.375 and a bar 12 wide.
    const double f = making->duration > 0
                         ? std::min(1.0, static_cast<double>(making->elapsed) / static_cast<double>(making->duration))
                         : 1.0;
    making_->alpha = static_cast<float>(0.25 + 0.5 * f);
    makingBar_->width = 48 * f;
}

bool TrayView::hitTest(Point local) const {
    // onClick receives no position, so the point is noted here, even for a miss. A click is
    // therefore judged by the latest hit test.
    lastHit_ = local;
    return Node::hitTest(local);
}

bool TrayView::onClick() {
    if (!level_ || !lastHit_)
        return false;
    const auto& items = level_->tray().items();
    // Only filled slots are looked at, so a tap on an empty slot, a gap or the edge returns false.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Point c = slotCenter(i);
        if (std::abs(lastHit_->x - c.x) <= kSlot / 2 && std::abs(lastHit_->y - c.y) <= kSlot / 2) {
            // Returns straight after the throw, as the tray's items may have changed and the loop
            // must not go on over them.
            level_->throwAwayFromTray(i);
            return true;
        }
    }
    return false;
}

} // namespace crumb
