/*
 * Moves the player through the campaign as a state machine over stage_, and books what each day
 * brings into the profile. play enters a level, finishLevel, leaveLevel or passOver ends it, and
 * proceed, playNext and replay go on from the result or the calendar; most of these do nothing in
 * the wrong stage. While a level runs, its counts gather in today_ and its trophies in outcome_,
 * and finishLevel merges both into the lasting record. The small adapter classes let a level reach
 * the profile through a weak reference to the flow.
 */
#include "game/campaign/CampaignFlow.h"

#include <algorithm>
#include <map>

namespace crumb {

namespace {

/// The finds of a level, kept in the player's profile.
class PlayerFinds : public FindsProfile {
public:
    // The level holds this adapter, so a strong pointer here would let a level keep the flow
    // alive. Each call locks the flow anew and does nothing, or answers no, when the flow or the
    // player is gone.
    explicit PlayerFinds(std::weak_ptr<CampaignFlow> flow) : flow_(std::move(flow)) {}

    bool hasFoundQuillmereObject(int id) const override {
        const auto flow = flow_.lock();
        const PlayerProfile* p = flow ? flow->player() : nullptr;
        return p && p->hasFoundQuillmereObject(id);
    }
    void foundQuillmereObject(int id) override {
        const auto flow = flow_.lock();
        if (PlayerProfile* p = flow ? flow->player() : nullptr; p && p->foundQuillmereObject(id))
            flow->profiles().save();
    }
    void foundMouse() override {
        const auto flow = flow_.lock();
        if (PlayerProfile* p = flow ? flow->player() : nullptr) {
            ++p->miceFound;
            flow->profiles().save();
        }
    }
    std::optional<int> room() const override {
        const auto flow = flow_.lock();
        const int r = flow ? flow->room() : 0;
        // The flow answers 0 when there is no level to take a restaurant from; that and anything
        // above the last restaurant become nothing.
        return r >= 1 && r <= PlayerProfile::kRestaurants ? std::optional<int>(r) : std::nullopt;
    }

private:
    std::weak_ptr<CampaignFlow> flow_;
};

/// The hints' never-show marks of the player; no hint shows while the settings turn hints off. The marks are
/// kept with the day.
class PlayerHints : public HintProfile {
public:
    explicit PlayerHints(std::weak_ptr<CampaignFlow> flow) : flow_(std::move(flow)) {}

    bool mayShowHint(std::string_view hintId) const override {
        const auto flow = flow_.lock();
        const PlayerProfile* p = flow ? flow->player() : nullptr;
        return p && flow->profiles().settings().showHints && p->mayShowHint(hintId);
    }
    void setNeverShowHint(std::string_view hintId) override {
        if (PlayerProfile* p = player())
            p->setNeverShowHint(hintId);
    }
    void removeNeverShowHint(std::string_view hintId) override {
        if (PlayerProfile* p = player())
            p->removeNeverShowHint(hintId);
    }

private:
    PlayerProfile* player() const {
        const auto flow = flow_.lock();
        return flow ? flow->player() : nullptr;
    }
    std::weak_ptr<CampaignFlow> flow_;
};

/// The memories of the player who plays now. The photos are not saved: the album shows the drawing of a memory
/// whose photo was taken in an earlier run.
class PlayerMemories : public MemoryProfile {
public:
    explicit PlayerMemories(std::weak_ptr<CampaignFlow> flow) : flow_(std::move(flow)) {}

    int room() const override {
        const auto f = flow_.lock();
        return f ? f->room() : 0;
    }
    int shift() const override {
        const auto f = flow_.lock();
        return f ? f->shift() : 0;
    }
    int getMemoryIdx(int room, int shift) const override {
        const auto f = flow_.lock();
        return f ? f->getMemoryIdx(room, shift) : 0;
    }
    bool hasMemory(int index) const override {
        const auto f = flow_.lock();
        return f && f->hasMemory(index);
    }
    void missedMemory(int index) override {
        if (const auto f = flow_.lock())
            f->missedMemory(index);
    }
    void capturedMemory(int index) override {
        if (const auto f = flow_.lock())
            f->capturedMemory(index);
    }
    void keepPhoto(int index, Pixels photo) override {
        // The key joins the player's name and the memory's index, so players do not see each
        // other's photos. An index below 1 or an empty picture is dropped; a second photo of the
        // same memory replaces the first.
        if (const PlayerProfile* p = player(); p && index >= 1 && !photo.empty())
            photos_[{p->name, index}] = std::move(photo);
    }
    const Pixels* photo(int index) const override {
        const PlayerProfile* p = player();
        auto it = p ? photos_.find({p->name, index}) : photos_.end();
        // The pointer leads into the map, where entries stay in place as others are added, but a
        // new photo under the same key changes what it points to.
        return it == photos_.end() ? nullptr : &it->second;
    }

private:
    const PlayerProfile* player() const {
        const auto f = flow_.lock();
        return f ? f->player() : nullptr;
    }
    std::weak_ptr<CampaignFlow> flow_;
    std::map<std::pair<std::string, int>, Pixels> photos_;
};

} // namespace

CampaignFlow::CampaignFlow(Profiles& profiles, CampaignRules rules) : profiles_(profiles), rules_(std::move(rules)) {}

void CampaignFlow::begin() {
    const PlayerProfile* p = player();
    if (!p) {
        stage_ = Stage::ChoosePlayer;
        return;
    }
    const LevelInfo* next = rules_.level(p->currentLevel);
    // No level under the player's number means the campaign is through. A story level starts at
    // once, without a stop at the calendar.
    if (!next)
        stage_ = Stage::GameOver;
    else if (next->story)
        play(*next, false);
    else
        stage_ = Stage::Calendar;
}

void CampaignFlow::toMenu() {
    today_ = {};
    stage_ = Stage::Menu;
}

void CampaignFlow::play(const LevelInfo& level, bool replay) {
    playing_ = level;
    replaying_ = replay;
    // The outcome, the day's counts and the run of three-group checkouts start from nothing, so
    // what an abandoned level left behind cannot slip into this one.
    outcome_ = {};
    today_ = {};
    threeGroupRun_ = 0;
    stage_ = Stage::Level;
}

// Bundles what a level needs from the player. The difficulty and the restaurant are read once,
// here, so it has to be called after play has set the level; upgrades, finds, hints and memories
// are looked up at each call. The flow must be owned by a shared pointer, or shared_from_this
// throws.
LevelProfile CampaignFlow::levelProfile() {
    LevelProfile out;
    const std::weak_ptr<CampaignFlow> self = std::static_pointer_cast<CampaignFlow>(shared_from_this());
    if (const PlayerProfile* p = player())
        out.difficulty = p->difficultyFractions();
    const int restaurant = playing_.restaurant;
    out.hasUpgrade = [self, restaurant](std::string_view upgrade) {
        const auto flow = self.lock();
        const PlayerProfile* p = flow ? flow->player() : nullptr;
        return p && p->isObjectBought(upgrade, restaurant);
    };
    out.finds = std::make_shared<PlayerFinds>(self);
    out.hints = std::make_shared<PlayerHints>(self);
    out.memories = memories();
    // Wraps an action so that it locks the flow when it is called and does nothing once the flow
    // is gone.
    auto withFlow = [self](auto action) {
        return [self, action](auto... args) {
            if (const auto flow = self.lock())
                action(*flow, args...);
        };
    };
    out.trophies.checkTrophyGoalReached = withFlow([](CampaignFlow& f, int n) { f.checkTrophy(n); });
    out.trophies.setComboTrophy = withFlow([](CampaignFlow& f, bool three) { f.comboCheckout(three); });
    out.trophies.incGrowProducts = withFlow([](CampaignFlow& f) { f.countToday(Statistic::ProductsGrown, 1); });
    out.trophies.incTimesNotSpilled = withFlow([](CampaignFlow& f) { f.countToday(Statistic::TimesNotSpilled, 1); });
    return out;
}

void CampaignFlow::trophiesWon(const std::vector<int>& trophies) {
    if (trophies.empty())
        return;
    // The list of new trophies runs on from level to level, while the outcome's list is emptied by
    // play and so holds this day's alone.
    newTrophies_.insert(newTrophies_.end(), trophies.begin(), trophies.end());
    outcome_.trophies.insert(outcome_.trophies.end(), trophies.begin(), trophies.end());
    profiles_.save();
}

void CampaignFlow::checkTrophy(int n) {
    if (PlayerProfile* p = player(); p && rules_.trophies().reach(n, *p, today_))
        trophiesWon({n});
}

void CampaignFlow::countToday(Statistic statistic, std::int64_t by) {
    today_.add(statistic, by);
    // The day's counts are not in the player's statistics until the level is finished, so they are
    // passed along beside the player.
    if (PlayerProfile* p = player())
        trophiesWon(rules_.trophies().award(*p, today_));
}

void CampaignFlow::comboCheckout(bool threeGroups) {
    threeGroupRun_ = threeGroups ? threeGroupRun_ + 1 : 0;
    // The run grows by one at a time, so adding 1 brings the day's best level with it. Two such
    // checkouts raise the best to 1 and then 2; after a break the next run passes it again at its
    // third.
    if (threeGroupRun_ > today_.get(Statistic::BestThreeGroupRun))
        countToday(Statistic::BestThreeGroupRun, 1);
}

// Shifts the fine-tuning after enough equal results in a row; limits in the level's report go
// before those of the rules. With 3 wins needed, the third win in a row raises it one step and
// starts the count again, so the next step takes three more. One loss in between puts the wins
// back to 0.
void CampaignFlow::adaptDifficulty(PlayerProfile& p, bool won, const LevelReport& report) const {
    const int wins = report.levelsWonForHigherDifficulty.value_or(rules_.levelsWonForHigherDifficulty);
    const int losses = report.levelsLostForLowerDifficulty.value_or(rules_.levelsLostForLowerDifficulty);
    int& run = won ? p.daysWonInARow : p.daysLostInARow;
    (won ? p.daysLostInARow : p.daysWonInARow) = 0;
    ++run;
    // A key of 0 or less never moves the fine-tuning that way.
    const int needed = won ? wins : losses;
    if (needed > 0 && run >= needed) {
        const double step = won ? PlayerProfile::kFineTuningStep : -PlayerProfile::kFineTuningStep;
        p.fineTuning = std::clamp(p.fineTuning + step, 0.0, 1.0);
        run = 0;
    }
}

void CampaignFlow::advance() {
    PlayerProfile* p = player();
    // A replay, or a level that is not the player's current one, leaves the progress alone.
    if (!p || replaying_ || playing_.number != p->currentLevel)
        return;
    p->currentLevel = playing_.number + 1;
    // The furthest level does not fall: it bounds what the calendar lets the player replay.
    p->furthestLevel = std::max(p->furthestLevel, p->currentLevel);
}

void CampaignFlow::finishLevel(const LevelReport& report) {
    PlayerProfile* p = player();
    // A finished day sets the stage to DayResult, so a second report for it stops here and cannot
    // be booked twice.
    if (stage_ != Stage::Level || !p)
        return;
    // A level without gameplay is neither scored nor counted; it moves the player on and goes
    // straight to what follows.
    if (!report.gameplay || playing_.story) {
        advance();
        profiles_.save();
        afterCampaignLevel();
        return;
    }
    DayOutcome out;
    out.level = playing_;
    out.score = std::max<std::int64_t>(report.score, 0);
    out.target = report.target;
    out.expert = report.expert;
    // A day without a target is won whatever its score.
    out.won = !report.target || out.score >= *report.target;
    out.expertReached = report.expert && out.score >= *report.expert;
    out.replay = replaying_;
    // The trophies won during play are taken over now, because the whole outcome is replaced
    // further down.
    out.trophies = std::move(outcome_.trophies);

    DayResult& day = p->days[playing_.file];
    const std::int64_t oldBest = day.best;
    day.best = std::max(day.best, out.score);
    out.best = day.best;
    out.newBest = day.best > oldBest;
    // Credits are paid for the rise of the day's best score, won or lost. If a credit took 1000
    // points, going from a best of 2000 to 5000 would pay 5 - 2 = 3, and a later 4000 would pay
    // nothing.
    out.creditsEarned = day.best / kPointsPerCredit - oldBest / kPointsPerCredit;
    p->credits += out.creditsEarned;
    // These marks stay once earned; a worse repeat of the day does not take them away.
    day.won = day.won || out.won;
    day.expert = day.expert || out.expertReached;
    day.noneLost = day.noneLost || (out.won && report.groupsLost == 0);
    day.eventWon = day.eventWon || report.eventWon.value_or(false);

    today_.add(Statistic::GroupsServed, report.groupsServed);
    today_.add(Statistic::TwoGroupCheckouts, report.twoGroupCheckouts);
    today_.add(Statistic::ThreeGroupCheckouts, report.threeGroupCheckouts);
    today_.add(Statistic::PointsScored, out.score);
    p->statistics.merge(today_);
    // Emptied right after the merge, so the award below does not count the day a second time on
    // top of the statistics.
    today_ = {};
    // Replayed days count towards the difficulty too, though they do not advance the campaign.
    adaptDifficulty(*p, out.won, report);
    if (out.won)
        advance();
    outcome_ = std::move(out);
    const auto won = rules_.trophies().award(*p, today_);
    newTrophies_.insert(newTrophies_.end(), won.begin(), won.end());
    outcome_.trophies.insert(outcome_.trophies.end(), won.begin(), won.end());
    // One save at the end covers the score, credits, statistics, difficulty, progress and trophies
    // together.
    profiles_.save();
    stage_ = Stage::DayResult;
}

void CampaignFlow::leaveLevel() {
    if (stage_ != Stage::Level)
        return;
    // The day's counts are dropped without reaching the statistics, and the player stays on the
    // same level. Trophies won before leaving are already saved in the profile.
    today_ = {};
    outcome_ = {};
    if (playing_.story)
        stage_ = Stage::Menu;
    else
        stage_ = Stage::Calendar;
}

void CampaignFlow::passOver() {
    if (stage_ != Stage::Level)
        return;
    today_ = {};
    // Moves on as a win would, but books no score, no statistics and no day result.
    advance();
    profiles_.save();
    afterCampaignLevel();
}

void CampaignFlow::afterCampaignLevel() {
    const PlayerProfile* p = player();
    // After a replay there is no next level to look for, so the flow returns to the calendar.
    // After a lost day the player's number is unchanged and the calendar offers the same level
    // again. With 10 levels, winning the last makes the number 11, which is past the count and
    // ends the game.
    const LevelInfo* next = p && !replaying_ ? rules_.level(p->currentLevel) : nullptr;
    if (p && !replaying_ && !next && p->currentLevel > rules_.levelCount())
        stage_ = Stage::GameOver;
    else if (next && next->story)
        play(*next, false);
    else
        stage_ = Stage::Calendar;
}

void CampaignFlow::proceed() {
    if (stage_ == Stage::DayResult)
        afterCampaignLevel();
    else if (stage_ == Stage::GameOver)
        stage_ = Stage::Calendar;
}

bool CampaignFlow::playNext() {
    const PlayerProfile* p = player();
    const LevelInfo* next = p ? rules_.level(p->currentLevel) : nullptr;
    if (stage_ != Stage::Calendar || !next)
        return false;
    play(*next, false);
    return true;
}

bool CampaignFlow::replay(int levelNumber) {
    const PlayerProfile* p = player();
    const LevelInfo* level = rules_.level(levelNumber);
    if (stage_ != Stage::Calendar || !p || !level || level->story || levelNumber > p->furthestLevel)
        return false;
    // Picking the current level is no replay, so winning it advances. With the player on level 7,
    // choosing 3 is a replay and choosing 7 is not.
    play(*level, levelNumber != p->currentLevel);
    return true;
}

Purchase CampaignFlow::buy(std::string_view upgrade, int restaurant, std::int64_t price) {
    PlayerProfile* p = player();
    // Without a player nothing can be paid, and the answer is the same as for too few credits.
    if (!p)
        return Purchase::TooExpensive;
    const Purchase result = p->buy(upgrade, restaurant, price);
    if (result == Purchase::Bought)
        profiles_.save();
    return result;
}

// During a level this is the restaurant being played, which in a replay may differ from the
// player's current one; in other stages it is that of the current level, or 0 when there is none.
int CampaignFlow::room() const {
    if (stage_ == Stage::Level)
        return playing_.restaurant;
    const PlayerProfile* p = profiles_.current();
    const LevelInfo* next = p ? rules_.level(p->currentLevel) : nullptr;
    return next ? next->restaurant : 0;
}

int CampaignFlow::shift() const {
    if (stage_ == Stage::Level)
        return playing_.day;
    const PlayerProfile* p = profiles_.current();
    const LevelInfo* next = p ? rules_.level(p->currentLevel) : nullptr;
    return next ? next->day : 0;
}

bool CampaignFlow::hasMemory(int index) const {
    const PlayerProfile* p = profiles_.current();
    return p && p->hasMemory(index);
}

void CampaignFlow::capturedMemory(int index) {
    if (PlayerProfile* p = player(); p && p->capturedMemory(index))
        profiles_.save();
}

std::shared_ptr<MemoryProfile> CampaignFlow::memories() {
    // Made on first use and then kept, so the photos last from one level to the next. It refers
    // back to the flow weakly; a strong pointer would make the two keep each other alive.
    if (!memories_)
        memories_ = std::make_shared<PlayerMemories>(std::static_pointer_cast<CampaignFlow>(shared_from_this()));
    return memories_;
}

void CampaignFlow::missedMemory(int index) {
    // Saves when the profile answers true, as capturedMemory does.
    if (PlayerProfile* p = player(); p && p->missedMemory(index))
        profiles_.save();
}

} // namespace crumb
