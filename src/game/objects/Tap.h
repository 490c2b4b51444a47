#pragma once

#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/IngredientButton.h"

namespace crumb {

class TapTimer;

/// A tap that fills a container, honey into a jar for instance. The heroine works at the tap; the container
/// prepares for the first third of the tap's work time, is available for the second third and then decays. The
/// player taps while it is available, or lets the work end then: the container's ingredient goes onto the tray.
/// Too early or too late, the filling is spilled. A dial beside the tap shows how far the work has come.
class Tap : public IngredientButton {
public:
    static void bind(Classes& classes);
    void onLevelInitialized() override;

    std::vector<std::string> listPossibleIngredients() override;
    bool onWorkStart(Task& work) override;
    bool onWorkClick(Task& work) override;
    bool onWorkUpdate(Task& work, Millis dt) override;
    void onWorkFinish(Task& work) override;
    Point getProductCenter() override;
    /// Whether the work has run for that long when it ends inside the window.
    bool isSuccess(Millis elapsed);

    std::string timerId;
    std::string containerId;
    Ref<TapTimer> tapTimer;
    Ref<IngredientButton> container;
    bool hideDuringWork = false;
    /// A third of the tap's work time: the window is from this to twice this, both ends included.
    Millis oneThirdWorkDuration = 0;
    /// Whether the player tapped during the current work.
    bool clicked = false;

private:
    void setDial(double fraction);
    Value hintTarget();
};

} // namespace crumb
