#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/Object.h"
#include "game/career/DayTally.h"
#include "game/career/Progress.h"
#include "game/level/TuningValues.h"

namespace crumb {

class CruLevel;
class Engine;
class GameScene;

/// Where a level of the campaign stands: its restaurant and day ("shift2_7": 2, 7); day 0 for a restaurant's
/// opening story, the first restaurant for the game's opening and the last for its closing.
struct LevelPlace {
    int restaurant = 1;
    int day = 0;
    bool story() const { return day == 0; }
};

/// The way through the game between the days: the calendar, the shop and the trophies lead to a day; a day
/// starts with its banner and ends with its result; a day won opens the next one, a day lost may be tried again;
/// trophies won are celebrated before the calendar comes back. The screens find it through the engine.
class CampaignFlow : public Object {
public:
    CampaignFlow(Engine& engine, std::shared_ptr<Progress> progress);

    /// The flow that the game runs, or nullptr (a day played on its own, as the rig's `play LEVEL` does).
    static CampaignFlow* of(Engine& engine);
    /// Makes the flow the game's.
    static void install(Engine& engine, const std::shared_ptr<CampaignFlow>& flow);

    Progress& progress() { return *progress_; }
    const Progress& progress() const { return *progress_; }

    int levelCount() const;
    /// The level file of a number of the campaign, or empty.
    std::string levelFile(int level) const;
    LevelPlace placeOf(int level) const;
    /// The number of a restaurant's day, or nothing.
    std::optional<int> levelOf(int restaurant, int day) const;
    /// The restaurants reached: those of the levels up to the furthest.
    int restaurantsReached() const;

    /// The restaurant that the calendar and the shop show.
    int shownRestaurant() const { return shownRestaurant_; }
    void showRestaurant(int restaurant);
    /// The day that the calendar's play button plays: the next day, or one picked to play again.
    int chosenLevel() const { return chosen_; }
    /// The level played now, or last.
    int playingLevel() const { return playing_; }
    /// Picks a day of the calendar: one reached may be played again.
    bool choose(int level);

    /// The calendar; a story level that comes next plays at once instead.
    void showCalendar();
    /// The calendar again, on the restaurant and the day chosen before.
    void backToCalendar();
    void showShop();
    void showTrophies();
    /// The main menu, when the game has one; false when it has none.
    bool showMenu();
    /// Plays a level of the campaign.
    void play(int level);
    /// The chosen day.
    void playChosen() { play(chosen_); }
    /// A fireworks show of a trophy won before, from the trophy screen.
    void showFireworks(int trophy);
    /// The fireworks have ended: the next trophy's, or the screen they lead back to.
    void fireworksOver();
    /// The trophy whose fireworks show now.
    int fireworksTrophy() const { return fireworksTrophy_; }

    /// The day's scene has its level: its banner shows, its trophies count.
    void dayStarted(GameScene& scene, CruLevel& level);
    /// The level has ended: its result, and what the player chose on it.
    void dayOver(GameScene& scene, CruLevel& level);
    enum class Choice { Next, TryAgain, Calendar };
    void resultChosen(Choice choice);

    /// What today has counted for the trophies so far.
    const DayTally& today() const { return today_; }
    /// A trophy that play has reached (the register's three-group checkout, a full stock container).
    void reachTrophy(int trophy);
    /// The trophies won in the day that has just ended (or before its end), waiting for their fireworks.
    const std::deque<int>& trophiesToCelebrate() const { return celebrate_; }

    Difficulty difficulty;
    /// Played in place of a day whose file is not there yet, under that day's name (the rig's runs).
    std::string standIn;
    /// Where the result of the last day leads, and whether that day was won.
    bool lastDayWon() const { return lastWon_; }

private:
    void afterDay();
    void goOn();
    bool exists(const std::string& levelFile) const;

    Engine& engine_;
    std::shared_ptr<Progress> progress_;
    int shownRestaurant_ = 1;
    int chosen_ = 1;
    int playing_ = 0;
    bool lastWon_ = false;
    bool replay_ = false;
    DayTally today_;
    std::deque<int> celebrate_;
    int fireworksTrophy_ = 0;
    bool fireworksToTrophies_ = false;
};

} // namespace crumb
