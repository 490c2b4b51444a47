/*
 * Loads each level file into the game scene, checks the tables it sets against what the engine and
 * the level can resolve, then plays a few seconds of it. The checks read the globals
 * animationsDesc and levelDesc, so they have to come after the load of the level they speak of and
 * before the next load. Whatever does not resolve goes out through the fault callback. Engine
 * errors and missing resources are found by comparing the engine's lists with their state before
 * the load.
 */
#include "LevelLint.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Texts.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

/// The moment of each level that is played, in game time.
constexpr Millis kMoment = 3000;
// The loop takes a whole step while the time is below kMoment, so 3000 ms become 188 frames, or
// 3008 ms.
constexpr Millis kStep = 16;

/// The level files: the campaign's that exist, then any other under script/shifts/ that names a level.
std::vector<std::string> levelFiles(Engine& engine) {
    std::vector<std::string> files;
    std::set<std::string> seen;
    // Brings both spellings of a path to one form before looking it up: "a/b.desc" and "a/b" both
    // become "a/b", so the second is dropped as seen. A name without a file adds nothing and is no
    // fault.
    auto add = [&](std::string path) {
        if (path.ends_with(".desc"))
            path.resize(path.size() - 5);
        const auto found = engine.resources().dataFile(path + ".desc");
        if (found && std::filesystem::exists(*found) && seen.insert(path).second)
            files.push_back(path);
    };
    // Records count from 1, hence the inclusive bound; the campaign goes first and keeps its own
    // order.
    if (const Record* campaign = engine.env().global("shifts").record())
        for (std::size_t i = 1, n = campaign->length(); i <= n; ++i)
            add(campaign->at(i).asString());
    if (auto folder = engine.resources().dataFile("script/shifts")) {
        std::vector<std::string> others;
        for (const auto& entry : std::filesystem::directory_iterator(*folder))
            if (entry.path().extension() == ".desc")
                others.push_back(entry.path().stem().string());
        // A directory is listed in no particular order; sorting gives the same order of levels,
        // and so of faults, on every machine.
        std::sort(others.begin(), others.end());
        for (const std::string& name : others) {
            // A file that sets no level's name is a part that levels load (their customers).
            std::string text;
            if (std::ifstream in(*folder / (name + ".desc")); in)
                text.assign(std::istreambuf_iterator<char>(in), {});
            // The raw text is searched rather than run, so nothing in the file takes effect before
            // the level's turn. A file that cannot be opened leaves the text empty and is passed
            // over.
            if (text.find("levelDesc.name") != std::string::npos)
                add("script/shifts/" + name);
        }
    }
    return files;
}

/// The names under which a scene's tasks may name one of its actors: the string itself and, for a descriptor, the
/// name of the character it makes (its `name`, else its `base`), which exists only once the scene has begun.
std::vector<std::string> actorNames(Engine& engine, const std::string& actor) {
    std::vector<std::string> names{actor};
    // A string that does not parse to a record stands only for itself. A descriptor with name
    // "ann" and base "guest" gives its own text and "ann"; "guest" would count only if there were
    // no name.
    if (const Value parsed = engine.env().tryParse(actor); const Record* desc = parsed.record()) {
        const Value named = desc->has(Key("name")) ? desc->get(Key("name")) : desc->get(Key("base"));
        if (named.isString())
            names.push_back(named.asString());
    }
    return names;
}

// Works in two passes over the entries: the first gathers the characters they make, the second
// checks the tasks. One pass would not do, because a task may name a character that a later entry
// in the table makes.
void lintScenes(Engine& engine, CruLevel& level, const std::string& where, const LintFault& fault) {
    const Record* scenes = engine.env().global("animationsDesc").record();
    if (!scenes)
        return;
    // A character that another entry of the level makes is found again by name by the entries played after it
    // (a closing scene names the guests whom the event's opening scene brought in).
    std::set<std::string> madeByScenes;
    for (const auto& [index, value] : *scenes)
        if (const Record* entry = value.record())
            if (const Record* list = entry->get(Key("actors")).record())
                for (const auto& [k, a] : *list)
                    if (a.isString() && engine.env().tryParse(a.asString()).record())
                        for (std::string& named : actorNames(engine, a.asString()))
                            madeByScenes.insert(std::move(named));
    for (const auto& [index, value] : *scenes) {
        const Record* entry = value.record();
        if (!entry)
            continue;
        const std::string scene = where + " " + entry->get(Key("id")).asString();
        // Starts from a fresh copy for each entry, so that the plain names added below do not leak
        // into the next one.
        std::set<std::string> actors = madeByScenes;
        if (const Record* list = entry->get(Key("actors")).record())
            for (const auto& [k, a] : *list)
                if (a.isString())
                    for (std::string& named : actorNames(engine, a.asString()))
                        actors.insert(std::move(named));
        const Record* tasks = entry->get(Key("list")).record();
        if (!tasks)
            continue;
        for (const auto& [number, taskValue] : *tasks) {
            const Record* task = taskValue.record();
            if (!task)
                continue;
            const std::string cls = task->get(Key("class")).asString();
            if (!engine.classes().getClass(cls))
                fault("class", scene, "no task class '" + cls + "'");
            const Value actor = task->get(Key("actor"));
            // An actor is at fault only when all three lookups fail: the names gathered above, the
            // level's sprites, and a value the level can resolve. A missing or empty actor is not
            // checked.
            if (actor.isString() && !actor.asString().empty() && !actors.contains(actor.asString()) &&
                !level.getSpriteExt(actor.asString()) && level.resolveValue(actor.asString()).isNil())
                fault("actor", scene, "no actor '" + actor.asString() + "'");
            if (cls == "SitTask" && !level.getSpriteExt(task->get(Key("chair")).asString()))
                fault("chair", scene, "no chair '" + task->get(Key("chair")).asString() + "'");
            if (cls == "MessageTask" && task->get(Key("textId")).isString() &&
                !engine.texts().getString(task->get(Key("textId")).asString()))
                fault("text", scene, "no text " + task->get(Key("textId")).asString());
            for (const char* key : {"sound", "loopSound"})
                if (const Value sound = task->get(Key(key));
                    sound.isString() && !sound.asString().empty() && !engine.resources().has(sound.asString()))
                    fault("sound", scene, "no sound " + task->get(Key(key)).asString());
        }
    }
}

// Follows trigger.triggers[i].order.steps[s][k] down to each product name and looks it up among
// the products the day can make. Records without an order or steps are passed over. The number in
// a report is the record's place, counted from 1.
void lintOrders(const Record& levelDesc, CruLevel& level, const std::string& where, const LintFault& fault) {
    const Record* trigger = levelDesc.get(Key("trigger")).record();
    const Record* records = trigger ? trigger->get(Key("triggers")).record() : nullptr;
    if (!records)
        return;
    const ProductCatalogue& menu = level.products();
    const auto& possible = menu.possibleProducts();
    for (std::size_t i = 1, n = records->length(); i <= n; ++i) {
        const Record* r = records->at(i).record();
        const Record* order = r ? r->get(Key("order")).record() : nullptr;
        const Record* steps = order ? order->get(Key("steps")).record() : nullptr;
        if (!steps)
            continue;
        for (std::size_t s = 1; s <= steps->length(); ++s)
            if (const Record* step = steps->at(s).record())
                for (std::size_t k = 1; k <= step->length(); ++k) {
                    const std::string product = step->at(k).asString();
                    if (std::find(possible.begin(), possible.end(), product) == possible.end())
                        fault("product", where + " trigger " + std::to_string(i), "the day cannot make " + product);
                }
    }
}

} // namespace

void lintLevels(Engine& engine, const LintFault& fault) {
    for (const std::string& file : levelFiles(engine)) {
        // For errors a count is enough, since new ones are read from that index on. The missing
        // resources are a set, where a new id can land anywhere, so the whole set is copied to
        // tell old from new.
        const std::size_t errorsBefore = engine.errors().size();
        const std::size_t missingBefore = engine.resources().missing().size();
        std::set<std::string> missingThen = engine.resources().missing();
        engine.scenes().show("game", "");
        auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
        if (!scene)
            return fault("scene", "scenes.game", "no game scene");
        CruLevel* level = nullptr;
        // The pointer stays null when play does not return a level. The checks and frames are then
        // skipped, but the errors and missing resources of the attempt are still reported below.
        engine.guard(file, [&] { level = &scene->play(file); });
        if (level) {
            const RecordPtr desc = engine.env().global("levelDesc").recordPtr();
            lintScenes(engine, *level, file, fault);
            if (desc)
                lintOrders(*desc, *level, file, fault);
            for (Millis t = 0; t < kMoment; t += kStep) {
                engine.frame(kStep);
                // Drawing is part of the moment, so that resources asked for only while drawing
                // show up as well.
                engine.render();
            }
        }
        for (std::size_t i = errorsBefore; i < engine.errors().size(); ++i)
            fault("error", file, engine.errors()[i]);
        // Equal sizes mean nothing new, as long as ids are only added. With {A} before and {A, B}
        // now, only B is reported, under this level and not again under the next.
        if (engine.resources().missing().size() != missingBefore)
            for (const std::string& id : engine.resources().missing())
                if (!missingThen.contains(id))
                    fault("missing", file, id);
    }
}

} // namespace crumb::playtest
