#pragma once

#include "engine/Node.h"
#include "framework/Ref.h"

namespace crumb {

class CruLevel;
class Label;
class Sprite;
struct EventBarState;

/// The day's event on the head-up bar: its icon, its caption, a bar of its progress and the count against the
/// target. It shows while the event is on and fades when it is over.
class EventBar : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;

    /// Shows this level's event from now on; a level without one shows nothing.
    void follow(CruLevel& level);
    /// How far the bar is filled, 0 to 1, as drawn.
    double filled() const { return shown_; }

    static constexpr double kWidth = 156, kHeight = 44;

private:
    void show(const EventBarState& state);

    Ref<CruLevel> level_;
    Sprite* icon_ = nullptr;
    Sprite* fill_ = nullptr;
    Label* caption_ = nullptr;
    Label* count_ = nullptr;
    double shown_ = 0;
};

} // namespace crumb
