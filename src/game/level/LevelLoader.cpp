/*
 * Turns a level file into a running level. The loader keeps a copy of the default description;
 * each load runs the file over a fresh copy of it, builds the level from the result, lends it the
 * player's profile, and then adds the objects that the day and the bought upgrades allow. The
 * level's start hook comes last, when the whole room stands. Level files speak through the
 * environment's globals, so loads share that state and each one resets it first.
 */
#include "game/level/LevelLoader.h"

#include <charconv>

#include "engine/Engine.h"
#include "framework/RecordHelpers.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelHooks.h"

namespace crumb {

namespace {
/// The level description as the start-up left it, put aside by the first loader: a loader made after a level has
/// run must not take that level's description for the defaults.
constexpr std::string_view kDefaults = "levelDescDefaults";
} // namespace

// Only the first loader in an environment reads `levelDesc`; later ones find the saved defaults.
// With no description at all the defaults are an empty record.
LevelLoader::LevelLoader(Engine& engine) : engine_(engine) {
    Environment& env = engine.env();
    if (!env.global(kDefaults).isRecord()) {
        const Record* desc = env.global("levelDesc").record();
        env.setGlobal(kDefaults, desc ? copy(*desc, kEveryLevel) : Record::make());
    }
    defaults_ = copy(*env.global(kDefaults).record(), kEveryLevel);
}

// Reads the number after the first underscore of the file's own name: "script/shifts/shift5_0"
// gives 0 and "shift2_7.x" gives 7. "intro", "shift2_" and "shift2_7b" give nothing, as the digits
// must run to the end or to a dot.
std::optional<int> LevelLoader::dayOf(std::string_view levelName) {
    const auto slash = levelName.find_last_of('/');
    if (slash != std::string_view::npos)
        levelName.remove_prefix(slash + 1);
    if (levelName.substr(0, 5) != "shift")
        return std::nullopt;
    const auto underscore = levelName.find('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    int day = 0;
    const auto digits = levelName.substr(underscore + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), day);
    if (error != std::errc() || (end != digits.data() + digits.size() && *end != '.'))
        return std::nullopt;
    return day;
}

// Every condition that the object states must hold. Without a known day the day conditions are
// passed over, and only the upgrades decide.
bool LevelLoader::presentOn(const Record& object, std::optional<int> day, const HasUpgrade& hasUpgrade) {
    if (day) {
        if (const Record* days = object.get(Key("days")).record()) {
            bool listed = false;
            // Records used as lists count from 1. An entry that is no number reads as -1, so it
            // does not match a day such as 0.
            for (std::size_t i = 1, n = days->length(); i <= n; ++i)
                listed = listed || days->at(i).asNumber(-1) == *day;
            if (!listed)
                return false;
        }
        // Both bounds are inclusive: with `fromDay` 3 and `untilDay` 5 the object is there on days
        // 3, 4 and 5.
        if (object.get(Key("fromDay")).isNumber() && *day < object.get(Key("fromDay")).asNumber())
            return false;
        if (object.get(Key("untilDay")).isNumber() && *day > object.get(Key("untilDay")).asNumber())
            return false;
    }
    auto bought = [&](const Value& upgrade) { return hasUpgrade && hasUpgrade(upgrade.asString()); };
    const Value with = object.get(Key("upgrade")), without = object.get(Key("withoutUpgrade"));
    if (with.isString() && !bought(with))
        return false;
    return !(without.isString() && bought(without));
}

// The first name in a controller group is its head. When the head is not described or not present,
// the names after it are left out too, whatever their own conditions say. The head itself is not
// listed here, since load tests it directly.
std::set<std::string, std::less<>> LevelLoader::leftOutWithTheirTree(const Record& levelDesc, std::optional<int> day,
                                                                     const HasUpgrade& hasUpgrade) {
    std::set<std::string, std::less<>> out;
    const Record* groups = levelDesc.get(Key("controllers")).record();
    const Record* objects = levelDesc.get(Key("objects")).record();
    if (!groups || !objects)
        return out;
    for (std::size_t g = 1, n = groups->length(); g <= n; ++g) {
        const Record* group = groups->at(g).record();
        const Record* names = group ? group->get(Key("objects")).record() : nullptr;
        if (!names || names->length() == 0)
            continue;
        const Record* head = objects->get(Key(names->at(1).asString())).record();
        if (head && presentOn(*head, day, hasUpgrade))
            continue;
        for (std::size_t i = 2, m = names->length(); i <= m; ++i)
            out.insert(names->at(i).asString());
    }
    return out;
}

RecordPtr LevelLoader::run(std::string_view levelFile) {
    Environment& env = engine_.env();
    // The file changes these globals in place, so it gets a copy; otherwise one level's changes
    // would reach the next through the defaults.
    env.setGlobal("levelDesc", copy(*defaults_, kEveryLevel));
    env.setGlobal("animationsDesc", Record::make());
    env.dofile(levelFile, true);
    RecordPtr desc = env.global("levelDesc").recordPtr();
    check(desc != nullptr, std::string(levelFile) + " leaves no level description");
    return desc;
}

std::shared_ptr<CruLevel> LevelLoader::load(std::string_view levelFile, Difficulty difficulty,
                                            const HasUpgrade& hasUpgrade) {
    LevelProfile player;
    player.difficulty = difficulty;
    player.hasUpgrade = hasUpgrade;
    return load(levelFile, player);
}

std::shared_ptr<CruLevel> LevelLoader::load(std::string_view levelFile, const LevelProfile& player) {
    const HasUpgrade& hasUpgrade = player.hasUpgrade;
    const RecordPtr desc = run(levelFile);

    // The class and file name go into a copy; the objects below are still read from the
    // description as the file left it.
    Record levelDesc = *desc;
    levelDesc.set(Key("class"), "CruLevel");
    levelDesc.set(Key("levelFile"), std::string(levelFile));
    auto level = std::dynamic_pointer_cast<CruLevel>(engine_.build(levelDesc));
    check(level != nullptr, "a level description must build a level");
    level->usePlayer(player);

    // The level's own name wins over the file's: one named "intro" has no day even when loaded
    // from "shift5_0", so its objects are not filtered by day.
    const std::optional<int> day =
        dayOf(levelDesc.get(Key("name")).isString() ? levelDesc.get(Key("name")).asString() : std::string(levelFile));
    const auto withoutTree = leftOutWithTheirTree(*desc, day, hasUpgrade);
    if (const Record* objects = desc->get(Key("objects")).record())
        for (const auto& [key, value] : *objects) {
            const Record* objectDesc = value.record();
            if (!objectDesc || !presentOn(*objectDesc, day, hasUpgrade) ||
                (key.isString() && withoutTree.contains(key.string())))
                continue;
            // An object without a name takes its key. The name matters below, where the footprint
            // is filed under it: a second object of the same name would move the first one's
            // footprint.
            Record built = *objectDesc;
            if (!built.get(Key("name")).isString() && key.isString())
                built.set(Key("name"), key.string());
            // A character of the room is built from its type, as the ones that stories make are.
            Node* made = built.get(Key("base")).isString() ? dynamic_cast<Node*>(level->createCharacter(built))
                                                           : level->gameLayer().newChild(built).get();
            level->settleLook(made);
            if (made)
                if (auto footprint = Rect::from(built.get(Key("footprint"))))
                    level->floorPlan().setFootprint(made->name, *footprint);
        }

    // Runs once all objects are in the room, because they look each other up by name here.
    engine_.guard("the level's start", [&] { level->call(hooks::onLevelInitialized); });
    return level;
}

} // namespace crumb
