#pragma once

#include "engine/Scene.h"
#include "game/screens/Tooltips.h"

namespace crumb {

/// The main menu over its video: play, and the bar of help, settings, change of player, extras and exit. The
/// welcome label greets the player who plays; without one, the game asks for a name first.
class SceneSelection : public Scene {
public:
    static void bind(Classes& classes);
    void onEnter() override;
    void update(Millis dt) override;

    /// Writes the welcome for the player who plays now.
    void greet();
    const Tooltips& tooltips() const { return tooltips_; }

protected:
    void drawOver(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    void play();
    void choosePlayer();
    Tooltips tooltips_;
    bool entered_ = false;
};

} // namespace crumb
