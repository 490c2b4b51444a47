/*
 * Copies the figures of a level that has run into a plain `LevelReport`, so that the result can be
 * used without the level itself.
 */
#include "game/campaign/LevelReport.h"

#include "game/events/Event.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {

std::optional<std::int64_t> whole(const Value& v) {
    // The cast drops the fraction, so 99.9 becomes 99; a value that is not a number gives nothing
    // rather than 0.
    return v.isNumber() ? std::optional<std::int64_t>(static_cast<std::int64_t>(v.asNumber())) : std::nullopt;
}

} // namespace

LevelReport reportOf(CruLevel& level) {
    LevelReport report;
    report.gameplay = level.isGamePlayLevel;
    report.score = level.score;
    if (level.isGamePlayLevel) {
        report.target = whole(level.targetScore("target"));
        report.expert = whole(level.targetScore("expert"));
    }
    // An event that did not complete leaves `eventWon` empty, which keeps it apart from one that
    // was lost.
    if (const Event* event = level.event(); event && event->completed)
        report.eventWon = event->won;
    report.groupsServed = level.service().served();
    report.groupsLost = level.service().angry();
    report.twoGroupCheckouts = level.service().combos2();
    report.threeGroupCheckouts = level.service().combos3();
    if (auto won = whole(level.get("levelsWonForHigherDifficulty")))
        report.levelsWonForHigherDifficulty = static_cast<int>(*won);
    if (auto lost = whole(level.get("levelsLostForLowerDifficulty")))
        report.levelsLostForLowerDifficulty = static_cast<int>(*lost);
    return report;
}

} // namespace crumb
