#pragma once

#include "framework/Point.h"
#include "game/objects/Object.h"

namespace crumb {

class WaitingLine;

/// Where the heroine takes payment. When her work here ends, every group waiting to pay in the checkout queue
/// pays, one queue spot after another; two or more groups at once earn a combo.
class CashRegister : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    bool onClick() override;
    bool onWorkStart(Task& work) override;
    void onWorkFinish(Task& work) override;

    /// Where the combo's score floats up.
    Point floaterPosition;

    static constexpr Millis kSpotDelay = 300;

private:
    WaitingLine* queue_ = nullptr;
};

} // namespace crumb
