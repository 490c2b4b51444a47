/*
 * Shows a score that runs after the level's real one, as a number and as a filled bar. follow
 * takes the level's targets and jumps to its present score; after that update moves the shown
 * score a step per frame. show is the one place that stores the shown score and redraws the number
 * and the fill. Marks and fill share scale(), the score at which the bar is full, so they stay in
 * line with each other.
 */
#include "game/hud/ScoreBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Label.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelLoader.h"

namespace crumb {

namespace {

// The box and its bar, in layout units.
constexpr double kWidth = 250, kHeight = 38;
constexpr double kNumberX = 46;
// The bar spans x 88 to 238, which puts the expert star at 88 + 150 * 0.75 = 200.5.
constexpr double kBarX = 88, kBarY = 10, kBarWidth = 150, kBarHeight = 18;
// The expert score stands three quarters along the bar, so that a better score still shows.
constexpr double kExpertAt = 0.75;
// The shown score closes most of the gap within a quarter of a second, and at least this fast (points a ms).
constexpr double kCountTime = 120;
// A frame of 16 ms moves the score by at least 2.4 points, so that the tail of the easing doesn't
// drag.
constexpr double kMinCountSpeed = 0.15;

} // namespace

std::optional<ScoreTargets> targetScoresOf(const CruLevel& level) {
    if (!level.isGamePlayLevel)
        return std::nullopt;
    const Value target = level.targetScore("target"), expert = level.targetScore("expert");
    // Both scores are needed; a day with only one of them counts as having none.
    if (!target.isNumber() || !expert.isNumber())
        return std::nullopt;
    return ScoreTargets{target.asNumber(), expert.asNumber()};
}

void ScoreBar::bind(Classes& classes) {
    classes.derive<ScoreBar>("ScoreBar", "GameNode");
}

void ScoreBar::init(const Record& desc) {
    width = kWidth;
    height = kHeight;
    Node::init(desc);
    newChild(Record{{"class", "Sprite"}, {"image", "SCORE_BOX:gamescene"}, {"width", kWidth}, {"height", kHeight}});
    auto bar = [&](const char* image) {
        return dynamic_cast<Sprite*>(newChild(Record{{"class", "Sprite"},
                                                     {"image", image},
                                                     {"x", kBarX},
                                                     {"y", kBarY},
                                                     {"width", kBarWidth},
                                                     {"height", kBarHeight}})
                                         .get());
    };
    bar("SCORE_BAR:gamescene");
    fill_ = bar("SCORE_BAR_FILL:gamescene");
    auto mark = [&](const char* markName, const char* image) {
        return dynamic_cast<Sprite*>(newChild(Record{{"class", "Sprite"},
                                                     {"name", markName},
                                                     {"image", image},
                                                     {"anchor", "center"},
                                                     {"y", kBarY + kBarHeight / 2}})
                                         .get());
    };
    target_ = mark("target", "SCORE_TARGET:gamescene");
    star_ = mark("expert", "SCORE_STAR:gamescene");
    number_ = dynamic_cast<Label*>(newChild(Record{{"class", "Label"},
                                                   {"font", "FONT_SCORE:gamescene"},
                                                   {"anchor", "center"},
                                                   {"align", "center"},
                                                   {"x", kNumberX},
                                                   {"y", kHeight / 2}})
                                       .get());
    // These two come last because they write to the marks, the fill and the number made above.
    setTargets(std::nullopt);
    show(0);
}

void ScoreBar::follow(CruLevel& level) {
    level_ = Ref<CruLevel>(std::static_pointer_cast<CruLevel>(level.shared_from_this()));
    // Targets go first, since show works out the fill from them. The score is then set at once,
    // without counting up.
    setTargets(targetScoresOf(level));
    show(static_cast<double>(level.score));
}

void ScoreBar::setTargets(std::optional<ScoreTargets> targets) {
    // An expert score of 0 or less is treated as no targets, because scale() would otherwise give
    // a divisor that is not positive.
    targets_ = targets && targets->expert > 0 ? targets : std::nullopt;
    target_->visible = star_->visible = targets_.has_value();
    if (!targets_)
        return;
    // With target 3000 and expert 6000 the full bar stands for 8000, so the mark sits at 88 + 150
    // * 0.375 = 144.25. A target beyond the scale is held at the bar's end.
    target_->x = kBarX + kBarWidth * std::clamp(targets_->target / scale(), 0.0, 1.0);
    star_->x = kBarX + kBarWidth * kExpertAt;
}

// Gives 0 without targets, so callers test targets_ before they divide by it.
double ScoreBar::scale() const {
    return targets_ ? targets_->expert / kExpertAt : 0;
}

void ScoreBar::update(Millis dt) {
    const CruLevel* level = level_.get();
    if (!level)
        return;
    const double score = static_cast<double>(level->score);
    const double gap = score - shown_;
    // The exact comparison works because the last step stores the score itself, not a sum of
    // steps.
    if (gap == 0)
        return;
    const double ms = static_cast<double>(dt);
    double step = gap * (1 - std::exp(-ms / kCountTime));
    // A gap of 1000 at 16 ms eases by about 125 points; a gap of 3 would ease by about 0.4 and is
    // raised to 2.4. copysign keeps the direction when the score falls.
    step = std::copysign(std::max(std::abs(step), kMinCountSpeed * ms), gap);
    // A step that would reach or pass the score lands on it, so the raised minimum can't
    // overshoot.
    show(std::abs(step) >= std::abs(gap) ? score : shown_ + step);
}

void ScoreBar::show(double score) {
    // Stored before the fill is drawn, because filled() reads it. The fraction is kept here and
    // rounded only for the text, or small steps would be lost.
    shown_ = score;
    const std::string text = number_->numberText(std::round(score));
    if (number_->text() != text)
        number_->setText(text);
    const double length = kBarWidth * filled();
    fill_->visible = length >= 1;
    fill_->width = length;
}

std::int64_t ScoreBar::shownScore() const {
    return std::llround(shown_);
}

double ScoreBar::filled() const {
    // On a scale of 8000 a score of 7000 fills 0.875, and anything from 8000 up fills the bar.
    return targets_ ? std::clamp(shown_ / scale(), 0.0, 1.0) : 0;
}

} // namespace crumb
