#include "game/objects/ProgressBar.h"

#include <cstdio>

#include "engine/Label.h"
#include "framework/Classes.h"

namespace crumb {

void ProgressBar::bind(Classes& classes) {
    classes.derive<ProgressBar>("ProgressBar", "SpriteExt")
        .field("horizontal", &ProgressBar::horizontal)
        .field("progress", &ProgressBar::progress)
        .method("setProgress", &ProgressBar::setProgress);
}

void ProgressBar::init(const Record& desc) {
    SpriteExt::init(desc);
    auto part = [&](const char* key, Ref<Node>& into) {
        if (const Record* partDesc = desc.get(Key(key)).record())
            into = Ref<Node>(newChild(*partDesc));
    };
    part("back", back_);
    part("front", front_);
    part("label", label_);
    redraw();
}

Label* ProgressBar::label() const {
    return dynamic_cast<Label*>(label_.get());
}

void ProgressBar::setProgress(double fraction) {
    progress = fraction;
    if (Label* l = label()) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.0f%%", fraction * 100);
        l->setText(percent);
    }
    redraw();
}

void ProgressBar::update(Millis dt) {
    SpriteExt::update(dt);
    redraw();
}

void ProgressBar::redraw() {
    Node* bar = front_.get();
    if (!bar)
        return;
    const Point anchored = bar->anchorPoint();
    const double left = bar->x - anchored.x, top = bar->y - anchored.y;
    if (horizontal) {
        bar->clipRect = Rect{left, top, bar->width * progress, bar->height};
    } else {
        const double shown = bar->height * progress;
        bar->clipRect = Rect{left, top + bar->height - shown, bar->width, shown};
    }
}

} // namespace crumb
