#pragma once

#include "framework/Ref.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

class Label;
class Sprite;

/// A bar over a room object: a back picture, a fill picture of which only the part up to the progress shows, and
/// an optional label with the progress in percent. Built from a blueprint; whoever shows it places it.
class ProgressBar : public SpriteExt {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;

    /// Shows a fraction, 0 to 1; the value is not clamped.
    void setProgress(double fraction);
    double progress() const { return progress_; }
    Sprite* front() const { return front_.get(); }
    Label* label() const { return label_.get(); }

    /// The fill grows from the left; false: from the bottom.
    bool horizontal = true;

private:
    void redraw();

    double progress_ = 0;
    Ref<Sprite> back_;
    Ref<Sprite> front_;
    Ref<Label> label_;
};

} // namespace crumb
