#pragma once

#include "engine/Node.h"

namespace crumb {

/// Watches the day on the scene of a campaign's day: puts up its banner as the doors open, the closed sign when the
/// last guests are in, and takes the sign down when the day has ended, before its result.
class DayWatcher : public Node {
public:
    static void bind(Classes& classes);
    void update(Millis dt) override;

private:
    bool startShown_ = false;
    bool closedShown_ = false;
    bool ended_ = false;
};

} // namespace crumb
