/*
 * Shows progress by clipping the front picture, while the label gets the same fraction as a
 * rounded percentage. The clip is worked out again at each update, so it follows a front picture
 * that has moved or changed size, and a progress written straight to the field.
 */
#include "game/objects/ProgressBar.h"

#include <cstdio>

#include "engine/Label.h"
#include "framework/Classes.h"

namespace crumb {

void ProgressBar::bind(Classes& classes) {
    classes.derive<ProgressBar>("ProgressBar", "SpriteExt")
        .field("horizontal", &ProgressBar::horizontal)
        .field("progress", &ProgressBar::progress_)
        .method("setProgress", &ProgressBar::setProgress);
}

void ProgressBar::init(const Record& desc) {
    // The parts are built here, not kept as settings.
    Record own = desc;
    own.set(Key("skipKeys"), Record::make({{"back", true}, {"front", true}, {"label", true}}));
    SpriteExt::init(own);
    auto part = [&]<class T>(const char* key, Ref<T>& into) {
        if (const Record* partDesc = desc.get(Key(key)).record())
            if (auto made = std::dynamic_pointer_cast<T>(newChild(*partDesc)))
                into = Ref<T>(made);
    };
    part("back", back_);
    part("front", front_);
    part("label", label_);
    // Comes last, so that the label and the front picture exist when the starting progress is
    // shown.
    setProgress(progress_);
}

void ProgressBar::setProgress(double fraction) {
    progress_ = fraction;
    if (Label* l = label_.get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f%%", fraction * 100);
        l->setText(text);
    }
    redraw();
}

void ProgressBar::update(Millis dt) {
    SpriteExt::update(dt);
    redraw();
}

void ProgressBar::redraw() {
    Sprite* f = front_.get();
    if (!f)
        return;
    const Point corner{f->x - f->anchorPoint().x, f->y - f->anchorPoint().y};
    if (horizontal) {
        f->clipRect = Rect{corner.x, corner.y, f->width * progress_, f->height};
    } else {
        // Measured up from the bottom edge: at a height of 40 and a progress of 0.25, 10 units
        // show, starting 30 below the top.
        const double shown = f->height * progress_;
        f->clipRect = Rect{corner.x, corner.y + f->height - shown, f->width, shown};
    }
}

} // namespace crumb
