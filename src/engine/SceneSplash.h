#pragma once

#include "engine/Scene.h"

namespace crumb {

/// The first screen: it fades in from black, stays a while and then hands over to the load scene. The splash
/// settings (`branding/branding`) say how long; a tap cuts the wait short.
class SceneSplash : public Scene {
public:
    static void bind(Classes& classes);
    void onEnter() override;
    void update(Millis dt) override;
    void onUnhandledTap(Point at) override;

protected:
    void drawOver(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    double coverAlpha() const;
    void leave();

    Millis fadeTime_ = 1500;
    Millis displayTime_ = 2500;
    Millis elapsed_ = 0;
    bool entered_ = false;
    bool left_ = false;
};

} // namespace crumb
