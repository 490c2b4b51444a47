#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "framework/Point.h"
#include "framework/Ref.h"

namespace crumb {

class Button;
class CruLevel;
class HintBubble;
class MemoryProfile;
class Sprite;

/// A memory moment over the whole screen. The room darkens but for a circle round a spot, which the ring closes
/// in on while stars gather round it; then a camera waits `memoryDuration` ms for the player's tap. A tap takes
/// the photo: a flash, the shutter, and the circled part of the screen kept as the memory's photo. Without a tap
/// the camera goes and the memory is missed. The moment fades out over `endDuration` and leaves its parent.
class Memory : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// The level whose profile keeps the memory and whose hints show the first time.
    void takePhotosFor(CruLevel& level);
    /// The camera has been made: it flashes now and every second after, for as long as it is there.
    void initCamera(Node* camera);
    /// The player tapped the camera.
    bool takePhoto();
    /// Takes the moment away at once.
    void remove();

    void update(Millis dt) override;

    /// The middle of the circle on the screen.
    Point circleCentre() const;
    Button* camera() const { return camera_; }
    /// Where the moment is: 0 at its start.
    Millis elapsed() const { return elapsed_; }

    int memoryIdx = 0;
    Millis memoryDuration = 4000;
    Millis startDuration = 500;
    Millis circleDuration = 2000;
    Millis endDuration = 1000;
    int numStars = 5;
    double circleRadius = 200;
    Value circleTarget;
    std::optional<Point> circleOffset;
    std::optional<Point> cameraOffset;
    bool finished = false;
    bool hasBeenClicked = false;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    std::shared_ptr<MemoryProfile> profile() const;
    void showCamera();
    void closeHint();
    /// The moment comes to its end from now on: with a photo, or without one.
    void beginEnd();
    void placeRing(double shown);
    void placeStars(double shown);
    void placeCamera();
    Pixels snapshot();
    void showSnapshot(Pixels photo);

    Ref<CruLevel> level_;
    Sprite* ring_ = nullptr;
    std::vector<Sprite*> stars_;
    Button* camera_ = nullptr;
    Sprite* flash_ = nullptr;
    Ref<HintBubble> hint_;
    Millis elapsed_ = 0;
    std::optional<Millis> endsFrom_; ///< when the closing part began
    Point lastCentre_{512, 384};
};

} // namespace crumb
