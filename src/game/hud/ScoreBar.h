#pragma once

#include <cstdint>
#include <optional>

#include "engine/Node.h"
#include "framework/Ref.h"

namespace crumb {

class CruLevel;
class Label;
class Sprite;

/// The scores that a day asks for.
struct ScoreTargets {
    double target = 0;
    double expert = 0;
};

/// The day's target and expert scores (the level's own, else those of `targetScores` for its restaurant and day);
/// nothing for a story level or a day without an entry.
std::optional<ScoreTargets> targetScoresOf(const CruLevel& level);

/// The score box of the head-up bar: the level's score, which counts up smoothly to each new score, and a bar
/// that fills towards the expert score, with a mark at the target and a star at the expert score. Without
/// targets the bar has no marks and stays empty.
class ScoreBar : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;

    /// Shows this level's score from now on, against its day's targets.
    void follow(CruLevel& level);
    void setTargets(std::optional<ScoreTargets> targets);

    /// The score as shown now, on its way to the level's.
    std::int64_t shownScore() const;
    /// How far the bar is filled, 0 to 1.
    double filled() const;

private:
    void show(double score);
    double scale() const;

    Ref<CruLevel> level_;
    std::optional<ScoreTargets> targets_;
    double shown_ = 0;
    Label* number_ = nullptr;
    Sprite* fill_ = nullptr;
    Sprite* target_ = nullptr;
    Sprite* star_ = nullptr;
};

} // namespace crumb
