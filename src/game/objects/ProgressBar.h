#pragma once

#include "framework/Ref.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

class Label;

/// A bar of a back picture and a fill picture in front of it, of which only the part that the progress covers
/// shows, and an optional label with the progress in percent. The fill grows from the left, or from the bottom.
class ProgressBar : public SpriteExt {
public:
    static void bind(Classes& classes);
    /// Builds the back, the fill and the label from the descriptor's entries of those names, in that order.
    void init(const Record& desc) override;

    /// Shows a fraction, 0 to 1, as it is given.
    void setProgress(double fraction);
    void update(Millis dt) override;

    bool horizontal = true;
    double progress = 0;

    Node* back() const { return back_.get(); }
    Node* front() const { return front_.get(); }
    Label* label() const;

private:
    /// Shows the part of the fill that the progress covers.
    void redraw();

    Ref<Node> back_;
    Ref<Node> front_;
    Ref<Node> label_;
};

} // namespace crumb
