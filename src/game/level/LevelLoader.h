#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/Record.h"
#include "game/level/LevelProfile.h"
#include "game/level/TuningValues.h"

namespace crumb {

class CruLevel;
class Engine;

/// Builds a level from its file. Every level starts from a fresh copy of the level description's defaults and
/// an empty `animationsDesc`, since level files and story files only add to them. The room's objects of the day
/// are built into the game layer; then every object resolves the names in its descriptor.
class LevelLoader {
public:
    /// Whether an upgrade of the current restaurant has been bought.
    using HasUpgrade = std::function<bool(std::string_view upgrade)>;

    /// Keeps the defaults that start-up left in `levelDesc`.
    explicit LevelLoader(Engine& engine);

    /// Runs the level file on a fresh copy of the defaults and an empty `animationsDesc`, and answers the level
    /// description that it leaves.
    RecordPtr run(std::string_view levelFile);
    /// Runs the level file (a path under the data folder) and builds the level it describes.
    std::shared_ptr<CruLevel> load(std::string_view levelFile, Difficulty difficulty = {},
                                   const HasUpgrade& hasUpgrade = {});
    /// The same for the player: their difficulty and upgrades, and the level uses their profile.
    std::shared_ptr<CruLevel> load(std::string_view levelFile, const LevelProfile& player);

    /// The day of a level named "shift<restaurant>_<day>", or nothing for a story level.
    static std::optional<int> dayOf(std::string_view levelName);
    /// Whether a room object is in the room on that day and with those upgrades.
    static bool presentOn(const Record& object, std::optional<int> day, const HasUpgrade& hasUpgrade);
    /// The objects that stay out of the room with the head of their group: each of the level's `controllers`
    /// lists a tree first and then its plants, which are in the room only when their tree is.
    static std::set<std::string, std::less<>> leftOutWithTheirTree(const Record& levelDesc, std::optional<int> day,
                                                                   const HasUpgrade& hasUpgrade);

private:
    Engine& engine_;
    RecordPtr defaults_;
};

} // namespace crumb
