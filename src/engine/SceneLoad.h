#pragma once

#include "engine/Scene.h"

namespace crumb {

/// The load scene: the intro video plays while the game gets ready; when it ends, or on a tap, the main menu
/// follows.
class SceneLoad : public Scene {
public:
    static void bind(Classes& classes);
    void onEnter() override;
    void update(Millis dt) override;
    void onUnhandledTap(Point at) override;

    /// Starts the intro: the video goes to the back with a black cover behind it, its music beside it, and its
    /// end marks `videoEnded`.
    void playVideo();
    bool videoEnded = false;

private:
    void goOn();
    bool left_ = false;
};

} // namespace crumb
