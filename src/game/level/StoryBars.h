#pragma once

#include <optional>

#include "engine/Node.h"
#include "framework/Point.h"

namespace crumb {

class CruLevel;

/// The bars of a story: black bands slide in at the top and bottom, with a skip button, and while they stand
/// the whole screen takes taps: a tap goes to a balloon's button under it, else to the story's running tasks.
class StoryBars : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    void show(Millis slide);
    void hide(Millis slide);
    bool shown() const { return shown_; }
    /// How far down from the top of the screen the top band reaches once it is in; 0 while no story shows it.
    double coveredTop() const { return shown_ ? topHeight_ : 0; }

    bool hitTest(Point local) const override;
    bool onClick();
    void update(Millis dt) override;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    CruLevel* level() const;

    double topHeight_ = 72;
    double bottomHeight_ = 72;
    double reveal_ = 0; ///< how far the bars are in, 0 to 1
    double target_ = 0;
    double speed_ = 0; ///< of the reveal, a millisecond
    bool shown_ = false;
    mutable std::optional<Point> lastHit_;
};

} // namespace crumb
