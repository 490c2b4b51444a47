#pragma once

#include <deque>
#include <optional>

#include "framework/Object.h"

namespace crumb {

class CampaignFlow;
class CruLevel;
class Engine;
class GameScene;
struct LevelInfo;

/// The screens of the campaign, switched by the stage of its flow: the main menu, a day on the game scene with its
/// banners and, over it, its result; the calendar between the days; the end of the game. Trophies won are
/// celebrated with their fireworks before the next screen comes. What the calendar has picked (the restaurant it
/// shows, the day its play button plays) is kept here between its showings; everything else is the flow's.
class CampaignScreens : public Object {
public:
    CampaignScreens(Engine& engine, CampaignFlow& flow) : engine_(engine), flow_(flow) {}

    /// The screens of the game that runs on this engine, or nullptr (a day played on its own).
    static CampaignScreens* of(Engine& engine);
    void install();

    CampaignFlow& flow() { return flow_; }
    const CampaignFlow& flow() const { return flow_; }

    /// Play from the main menu: the flow goes on where the player was, and its screen shows.
    void begin();
    /// Shows the screen of the flow's stage; the fireworks of trophies won first, unless a day's result waits.
    void show();

    /// The calendar's restaurant and the day that its play button plays.
    int shownRestaurant() const { return shownRestaurant_; }
    /// Another restaurant reached; its next day, else its first, is picked.
    void showRestaurant(int restaurant);
    /// The restaurants reached: those of the levels up to the furthest.
    int restaurantsReached() const;
    int chosenLevel() const { return chosen_; }
    /// Picks a day reached to play (again); false for a story or a day not reached.
    bool choose(int level);
    /// Plays the day picked.
    void playChosen();
    /// The number of a restaurant's day in the campaign, or nothing.
    std::optional<int> levelOf(int restaurant, int day) const;
    const LevelInfo* levelInfo(int level) const;

    void showShop();
    void showTrophies();
    /// The calendar again, as it was left.
    void backToCalendar();
    /// The main menu when the game has one; false (and nothing changes) when it has none.
    bool showMenu();
    bool hasMenu() const;

    /// The day's level has ended: its result shows over it, or the next screen comes.
    void dayOver(GameScene& scene, CruLevel& level);
    enum class Choice { Next, TryAgain, Calendar };
    /// What the player chose on the day's result.
    void resultChosen(Choice choice);

    /// A trophy won before, celebrated again from the cabinet, which comes back after.
    void showFireworks(int trophy);
    /// The show has ended: the next trophy's, or the screen it leads to.
    void fireworksOver();
    int fireworksTrophy() const { return fireworksTrophy_; }

private:
    void showLevel();
    void showCalendar();
    void showGameOver();
    bool celebrate();
    bool sceneExists(const char* name) const;

    Engine& engine_;
    CampaignFlow& flow_;
    int shownRestaurant_ = 1;
    int chosen_ = 1;
    std::deque<int> toCelebrate_;
    int fireworksTrophy_ = 0;
    bool fireworksToCabinet_ = false;
};

} // namespace crumb
