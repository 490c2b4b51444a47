#pragma once

#include <optional>
#include <string>

#include "engine/Sprite.h"
#include "framework/Ref.h"

namespace crumb {

/// Where an arrow goes: its id, the node it belongs to and its tip's place in that node.
struct ArrowRequest {
    std::string hintId;
    Ref<Node> parent;        ///< nothing: the level's drag layer
    std::optional<Point> at; ///< in the parent's units; nothing: the middle of the parent's top edge
    std::string type;        ///< "down" (also when empty or unknown), "up", "left" or "right"
};

/// A bobbing arrow that points at what the player should tap next. Its tip rests on its position and it bobs
/// back from there along the way it points. It takes no taps.
class HintArrow : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;

    /// Fades out, or goes at once, and leaves its parent. Taken down at once, an arrow that fades goes now.
    void takeDown(bool animated);
    bool takenDown() const { return takenDown_; }
    /// Where the tip rests, in the parent's units.
    Point rest() const { return rest_; }

    std::string hintId;
    std::string type;

private:
    Point rest_;
    Point pointing_{0, 1};
    Millis age_ = 0;
    bool takenDown_ = false;
};

} // namespace crumb
