#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "framework/Object.h"

namespace crumb {

class CampaignFlow;
class CruLevel;
class Engine;
class GameScene;
class Scene;
struct LevelInfo;

/// The screens of the campaign, switched by the stage of its flow: the main menu; a day on a game scene of its own
/// with its banners and, over it, its result; the calendar between the days; the end of the game: its thanks, the
/// credits, then the calendar with every day reached open to play again. Trophies won are celebrated with their
/// fireworks before the next screen comes, and a level that the game lacks is passed over. What the calendar has picked
/// (the restaurant it shows, the day its play button plays) is kept here between its showings; everything else is the
/// flow's.
class CampaignScreens : public Object {
public:
    CampaignScreens(Engine& engine, CampaignFlow& flow) : engine_(engine), flow_(flow) {}

    /// The screens of the game that runs on this engine, or nullptr (a day played on its own).
    static CampaignScreens* of(Engine& engine);
    void install();

    CampaignFlow& flow() { return flow_; }
    const CampaignFlow& flow() const { return flow_; }

    /// Play from the main menu: the flow goes on where the player was (once the game is over, on the calendar),
    /// and its screen shows. False when there is no player yet, and one must be chosen first.
    bool play();
    /// Shows the screen of the flow's stage; the fireworks of trophies won first, unless a day's result waits.
    void show();
    /// Leaves the level being played, which starts over next time: for the calendar, or for the main menu.
    void leaveDayForCalendar();
    void leaveDayForMenu();

    /// The calendar's restaurant and the day that its play button plays.
    int shownRestaurant() const { return shownRestaurant_; }
    /// Another restaurant reached; its next day, else its first, is picked.
    void showRestaurant(int restaurant);
    /// The restaurants reached: those of the levels up to the furthest.
    int restaurantsReached() const;
    int chosenLevel() const { return chosen_; }
    /// Picks a day reached to play (again); false for a story or a day not reached.
    bool choose(int level);
    /// Whether the day picked can be played: the game has its file.
    bool canPlayChosen() const;
    /// Plays the day picked.
    void playChosen();
    /// The number of a restaurant's day in the campaign, or nothing.
    std::optional<int> levelOf(int restaurant, int day) const;
    const LevelInfo* levelInfo(int level) const;

    void showShop();
    void showTrophies();
    /// The calendar again, as it was left.
    void backToCalendar();
    /// The main menu, when the game has one.
    void showMenu();
    bool hasMenu() const;

    enum class Choice { Next, TryAgain, Calendar };
    /// What the player chose on the day's result.
    void resultChosen(Choice choice);

    /// A trophy won before, celebrated again from the cabinet, which comes back after.
    void showFireworks(int trophy);
    /// The show has ended: the next trophy's, or the screen it leads to.
    void fireworksOver();
    int fireworksTrophy() const { return fireworksTrophy_; }

    /// Whether the game has just ended and its credits wait for the calendar to show; once asked, no more.
    bool takeCreditsDue() { return std::exchange(creditsDue_, false); }

private:
    /// Shows the stage's screen, or moves the flow on (a level passed over, a day the calendar cannot offer);
    /// true once a screen shows.
    bool showStage();
    /// Plays a level from the calendar: the next day, or one reached played again.
    bool playLevel(int level);
    void startLevel();
    void dayEnded(CruLevel& level);
    void showCalendar(const char* transition = "defaultTransition");
    /// The end of the game: the flow goes on to the calendar, which comes behind the end's own transition.
    void showEnding();
    bool celebrate();
    bool described(const char* name) const;
    /// Described, with a class that the game has.
    bool sceneExists(const char* name) const;
    bool hasFile(const std::string& file) const;
    void showScene(const char* name, const char* transition = "defaultTransition");

    Engine& engine_;
    CampaignFlow& flow_;
    int shownRestaurant_ = 1;
    int chosen_ = 1;
    std::deque<int> toCelebrate_;
    int fireworksTrophy_ = 0;
    bool fireworksToCabinet_ = false;
    bool creditsDue_ = false;
};

/// What the menus call: `CampaignScreens::play`, `show` and the ways out of a day, of the engine's game.
bool playCampaign(Engine& engine);
void showCampaign(Engine& engine);
void leaveDayForCalendar(Engine& engine);
void leaveDayForMenu(Engine& engine);
/// Opens a notice for each message of the profile that waits (a damaged save, a save that failed), one after
/// another over the scene; `then` runs once the last is closed, or at once when there is none.
void showProfileNotices(Scene& scene, std::function<void()> then = {});

} // namespace crumb
