#pragma once

#include <optional>

#include "framework/Point.h"
#include "game/level/WalkPath.h"
#include "game/objects/Object.h"

namespace crumb {

/// Someone who walks in the level: the heroine, the staff, customers, the story's cast and animals.
class Character : public LevelObject {
public:
    static void bind(Classes& classes);

    /// Whether the character takes work now: unless `workActive` is false, and for a stationary assistant only
    /// while `stationaryActive` is on.
    virtual bool isWorkActive() const;

    /// Sets off towards a point, round the furniture; the walk goes on frame by frame until it arrives.
    void walkTo(Point target);
    /// Stands at the end of the walk at once (a skipped story).
    void finishWalk();
    bool walking() const { return walk_.has_value(); }
    /// The way the character faces: "down", "up", "left" or "right".
    const std::string& direction() const { return direction_; }
    void setDirection(const std::string& direction);
    void setEmotion(const std::string& emotion);
    /// Seated, the figure sits and what lies below the table top is not drawn.
    void setSitting(bool seated);
    bool sitting() const { return sitting_; }
    const std::string& emotion() const { return emotion_; }

    void update(Millis dt) override;

    double walkSpeed = 160; ///< layout units a second
    double walkFrameDistanceHor = 20;

    bool workActive = true;
    bool blockWork = false;
    /// An assistant's post; a character with one is stationary.
    std::optional<Point> waitPosition;
    bool stationaryActive = true;

protected:
    bool showsWorkTick() const override { return false; }

private:
    void arrive();

    std::optional<WalkPath> walk_;
    std::string direction_ = "down";
    std::string emotion_;
    bool sitting_ = false;
};

} // namespace crumb
