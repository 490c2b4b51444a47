#pragma once

#include <string>

#include "engine/Node.h"

namespace crumb {

class CruLevel;
class Sprite;
class Tray;

/// The heroine's tray in the head-up bar: a place for each item she can carry, the items on them, and the
/// ingredient she is working on filling up. A tap on an item throws it away.
class TrayView : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void attach(CruLevel& level);

    void update(Millis dt) override;
    bool hitTest(Point local) const override;
    bool onClick();

    static constexpr double kSlot = 60;
    static constexpr double kGap = 12;
    static constexpr double kPad = 14;

    /// The picture of a product or of the beginning of one.
    std::string pictureOf(const std::string& product) const;

private:
    void rebuild();
    Point slotCenter(std::size_t index) const;

    CruLevel* level_ = nullptr;
    int shownVersion_ = -1;
    int shownSize_ = -1;
    Sprite* making_ = nullptr;
    Node* makingBar_ = nullptr;
    mutable std::optional<Point> lastHit_;
};

} // namespace crumb
