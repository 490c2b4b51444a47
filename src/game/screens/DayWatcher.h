#pragma once

#include "engine/Node.h"

namespace crumb {

/// Watches the day on the scene of a campaign's day: shows the closed sign when the last guests are in, and
/// hands the level to the campaign's screens when it has ended.
class DayWatcher : public Node {
public:
    static void bind(Classes& classes);
    void update(Millis dt) override;

private:
    bool closedShown_ = false;
    bool reported_ = false;
};

} // namespace crumb
