#pragma once

#include "framework/Point.h"
#include "game/objects/Object.h"

namespace crumb {

class Dialog;

/// One of the ten hidden collectibles. The first tap finds it for good: it flashes, the level pauses under a
/// dialog that tells of it, and it leaves the room. A collectible found before does not show again.
class QuillmereObject : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    /// Hidden when the player has found it before.
    void onLevelInitialized() override;
    /// Finds it; the tap is not reported as handled.
    bool onClick() override;

    int quillmereId = 0;
    /// Where the floater shows, from the object's top centre.
    Point floaterPosition{0, -30};

    static constexpr int kBlinks = 6;
    static constexpr Millis kBlinkTime = 80;

private:
    /// The dialog that tells of the find, over the whole scene; the level goes on when it has gone.
    void openInfoDialog();
    /// Spreads the dialog's parts evenly over its height.
    static void spreadOut(Dialog& dialog);
};

} // namespace crumb
