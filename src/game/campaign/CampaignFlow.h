#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/Object.h"
#include "game/campaign/CampaignRules.h"
#include "game/campaign/LevelReport.h"
#include "game/level/LevelProfile.h"
#include "game/memories/MemoryProfile.h"
#include "game/profile/Profiles.h"

namespace crumb {

/// How a day went, for the screen that shows its result.
struct DayOutcome {
    LevelInfo level;
    std::int64_t score = 0;
    std::optional<std::int64_t> target;
    std::optional<std::int64_t> expert;
    bool won = false;
    bool expertReached = false;
    std::int64_t best = 0; ///< the day's best score, this one counted
    bool newBest = false;
    std::int64_t creditsEarned = 0;
    bool replay = false;       ///< an earlier day played again
    std::vector<int> trophies; ///< the trophies won on the day, in the order they were won
};

/// The campaign from the player's side: which screen comes next and what each leaves behind in the profile. The
/// screens drive it (and the test rig drives it without them); it draws nothing.
///
/// Menu → (no player: ChoosePlayer →) the opening story → Calendar → a day → DayResult → Calendar → ... A day won
/// opens the next; a day lost is tried again. After the tenth day of a restaurant the next one's opening story
/// plays at once, and after the last day the closing story, then GameOver. A day left before its end, or cut off
/// by the game's end, starts over the next time: nothing of it is kept but what was saved on the way (finds,
/// memories, trophies).
class CampaignFlow : public Object {
public:
    /// Points a day's best score must grow by for one more credit.
    static constexpr std::int64_t kPointsPerCredit = 10;
    enum class Stage { Menu, ChoosePlayer, Level, Calendar, DayResult, GameOver };

    CampaignFlow(Profiles& profiles, CampaignRules rules);

    Stage stage() const { return stage_; }
    Profiles& profiles() { return profiles_; }
    const CampaignRules& rules() const { return rules_; }
    PlayerProfile* player() { return profiles_.current(); }

    /// Play from the main menu: the player's campaign goes on where it was (ChoosePlayer when there is no player).
    void begin();
    /// The main menu again: a level being played is left, and starts over.
    void toMenu();

    /// Level: the level to play now and what it needs of the player.
    const LevelInfo& level() const { return playing_; }
    LevelProfile levelProfile();
    /// Level: the level has ended. Records the day, adapts the difficulty, pays the credits, saves.
    void finishLevel(const LevelReport& report);
    /// Level: the player leaves the level for the calendar; the day starts over.
    void leaveLevel();
    /// Level: the level cannot be played (the game lacks its file): it is passed over as though it were a story,
    /// and nothing is recorded of it.
    void passOver();

    /// Calendar: the next day of the campaign. False once the game is over.
    bool playNext();
    /// Calendar: a day already opened, played again; its best score stays unless beaten.
    bool replay(int levelNumber);
    /// Calendar (or anywhere): buys an upgrade of a restaurant; saved at once.
    Purchase buy(std::string_view upgrade, int restaurant, std::int64_t price);

    /// DayResult: how the day went.
    const DayOutcome& outcome() const { return outcome_; }
    /// DayResult or GameOver: on to what comes next (the calendar, the next story, or the end).
    void proceed();

    /// The restaurant and day of the level being played, else of the campaign's next level.
    int room() const;
    int shift() const;
    int getMemoryIdx(int room, int shift) const { return rules_.memoryIndex(room, shift); }
    bool hasMemory(int index) const;
    /// A memory's photo was taken, or its moment passed; saved at once.
    void capturedMemory(int index);
    void missedMemory(int index);
    /// The player's memories as the moments and the album ask for them; the photos taken are kept for the run.
    std::shared_ptr<MemoryProfile> memories();

    /// The trophies won since the last call, for the celebration.
    std::vector<int> takeNewTrophies() { return std::exchange(newTrophies_, {}); }
    /// What today has added to the statistics so far (kept only once the day ends).
    const Statistics& today() const { return today_; }

private:
    void play(const LevelInfo& level, bool replay);
    /// After a level of the campaign has ended: the next story, the calendar or the end.
    void afterCampaignLevel();
    void advance();
    void adaptDifficulty(PlayerProfile& player, bool won, const LevelReport& report) const;
    void trophiesWon(const std::vector<int>& trophies);
    void countToday(Statistic statistic, std::int64_t by);
    void comboCheckout(bool threeGroups);
    void checkTrophy(int n);

    Profiles& profiles_;
    CampaignRules rules_;
    Stage stage_ = Stage::Menu;
    LevelInfo playing_;
    bool replaying_ = false;
    DayOutcome outcome_;
    Statistics today_;
    int threeGroupRun_ = 0;
    std::vector<int> newTrophies_;
    std::shared_ptr<MemoryProfile> memories_;
};

} // namespace crumb
