/*
 * Turns the campaign's list of level files into numbered levels with a restaurant and day, and
 * gathers the difficulty and memory settings beside them. `from` reads the environment's globals
 * and hands the file list to the constructor, which runs `describe` on each name; the remaining
 * settings are then filled into the finished object. Lookups afterwards work on those stored lists
 * alone, with numbers counted from 1.
 */
#include "game/campaign/CampaignRules.h"

#include <charconv>

#include "framework/Environment.h"
#include "game/campaign/Campaign.h"

namespace crumb {

namespace {

constexpr int kMemoriesPerRestaurant = 5;
/// The closing story comes after the last day of the last restaurant.
constexpr int kLastRestaurant = 5;
constexpr int kClosingDay = 11;

std::string baseName(const std::string& file) {
    std::string name = file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.resize(dot);
    return name;
}

} // namespace

LevelInfo CampaignRules::describe(int number, const std::string& file) {
    LevelInfo info{number, file, baseName(file)};
    const std::string& name = info.name;
    if (name == "intro") {
        info.restaurant = 1;
        info.story = true;
    } else if (name == "outro") {
        info.restaurant = kLastRestaurant;
        info.day = kClosingDay;
        info.story = true;
    } else if (name.starts_with("shift")) {
        const char* end = name.data() + name.size();
        int r = 0, d = 0;
        // For "shift2_7" the first parse gives r = 2 and stops at the underscore, and the second
        // gives d = 7 and must reach the end of the name. With trailing characters, as in
        // "shift2_7b", restaurant and day stay 0 and the level is no story.
        auto parsed = std::from_chars(name.data() + 5, end, r);
        if (parsed.ec == std::errc() && parsed.ptr < end && *parsed.ptr == '_' &&
            std::from_chars(parsed.ptr + 1, end, d).ptr == end) {
            info.restaurant = r;
            info.day = d;
            info.story = d == 0;
        }
    }
    return info;
}

CampaignRules::CampaignRules(const std::vector<std::string>& files, Trophies trophies)
    : trophies_(std::move(trophies)) {
    for (std::size_t i = 0; i < files.size(); ++i)
        levels_.push_back(describe(static_cast<int>(i) + 1, files[i]));
}

CampaignRules CampaignRules::from(const Environment& env) {
    const Campaign campaign(env);
    std::vector<std::string> files;
    // A level without a file still takes its slot, so the numbers of the levels after it do not
    // shift.
    for (std::size_t n = 1; n <= campaign.levelCount(); ++n)
        files.push_back(campaign.levelFile(n).value_or(""));
    CampaignRules rules(files, Trophies::from(env.global("trophyDesc").record()));
    if (const Record* defaults = env.global("levelDesc").record()) {
        if (const Value won = defaults->get(Key("levelsWonForHigherDifficulty")); won.isNumber())
            rules.levelsWonForHigherDifficulty = static_cast<int>(won.asNumber());
        if (const Value lost = defaults->get(Key("levelsLostForLowerDifficulty")); lost.isNumber())
            rules.levelsLostForLowerDifficulty = static_cast<int>(lost.asNumber());
    }
    if (const Record* memories = env.global("memoriesConfig").record())
        for (std::size_t i = 1, n = memories->length(); i <= n; ++i) {
            const Record* entry = memories->at(i).record();
            const Value day = entry ? entry->get(Key("shift")) : Value();
            // The restaurant follows from the position, five entries each: entry 7 gives (7 - 1) /
            // 5 + 1 = 2. An entry without a numeric day is kept with day -1, so that later
            // memories keep their numbers.
            rules.memoryDays.emplace_back(static_cast<int>((i - 1) / kMemoriesPerRestaurant) + 1,
                                          day.isNumber() ? static_cast<int>(day.asNumber()) : -1);
        }
    return rules;
}

// The pointer refers into this object's own list and must not outlive it.
const LevelInfo* CampaignRules::level(int number) const {
    return number >= 1 && number <= levelCount() ? &levels_[static_cast<std::size_t>(number - 1)] : nullptr;
}

int CampaignRules::memoryIndex(int restaurant, int day) const {
    for (std::size_t i = 0; i < memoryDays.size(); ++i)
        if (memoryDays[i] == std::pair{restaurant, day})
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace crumb
