#pragma once

#include <optional>

#include "engine/Scene.h"
#include "framework/Point.h"

namespace crumb {

/// One rocket of a trophy's show, as its record gives it (the defaults stand where a key is absent).
struct Rocket {
    std::string library = "PARTICLE_FIREWORK1";
    Millis rocketDuration = 2000;
    std::string rocketSound, blastSound, subSound1, subSound2;
    double startMinX = 0, startMaxX = 1024;
    std::optional<double> startX;
    Point startOffset{0, -600}, endOffset{0, 0};
    Point target{512, 384};
    Millis blastDelay = 2000, flashDelay = 2000, initialSubDelay = 2000, subDelay = 20;
    std::string shape = "SHAPE_MASK";
    std::optional<Point> shapeOffset;
    /// When it goes up after the show has begun.
    Millis delay = 0;

    static Rocket from(const Record& record);
};

/// The fireworks for a trophy won: a starry sky that twinkles, the trophy shown, and its rockets, each rising
/// along a curve to burst, flash and fill its shape with sparks.
class SceneFirework : public Scene {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onEnter() override;
    void update(Millis dt) override;
    void onUnhandledTap(Point at) override;

    /// The starry sky: a star now and then, at most `kMostStars` at once.
    void startStars();
    int stars() const { return stars_; }
    static constexpr int kMostStars = 30;

    /// Fires a rocket now.
    void fire(const Rocket& rocket);

private:
    void addStar();
    void subBurst(const Rocket& rocket, Node& shape, Millis left, int count);
    double random(double lo, double hi);

    RecordPtr fireworks_;
    int stars_ = 0;
    Millis shown_ = 0;
    Millis duration_ = 0;
    bool over_ = false;
};

} // namespace crumb
