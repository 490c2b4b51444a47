/*
 * Keeps a table from component names to builder functions and runs a description file's list
 * through it. The constructor registers the engine's own components, so other layers can add to
 * them or replace them before run() is called. run() hands each entry's record to the builder of
 * its name, in list order, and stops at the first entry that it cannot match.
 */
#include "engine/Startup.h"

#include "engine/Engine.h"

namespace crumb {

namespace {

void runFiles(Engine& engine, const Record& settings) {
    const Record* files = settings.get(Key("files")).record();
    if (!files)
        return;
    // Positions count from 1. An entry that is not a record is passed over.
    for (std::size_t i = 1, n = files->length(); i <= n; ++i)
        if (const Record* entry = files->at(i).record())
            engine.env().dofile(entry->get(Key("file")).asString());
}

void loadResourceLists(Engine& engine, const Record& settings) {
    // The order is that of the keys here, whatever order the settings write them in: each file
    // runs after the ones named before it.
    for (const char* key : {"file", "compiledFile", "localizedCompiledFile"})
        if (settings.get(Key(key)).isString())
            engine.env().dofile(settings.get(Key(key)).asString());
}

} // namespace

Startup::Startup(Engine& engine) : engine_(engine) {
    addEngineComponents();
}

void Startup::add(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Startup::addEngineComponents() {
    // These builders capture `this`, so they are valid only while this Startup lives.
    add("ScriptRunner", [this](const Record& s) { runFiles(engine_, s); });
    add("ResourceManager", [this](const Record& s) { loadResourceLists(engine_, s); });
    add("Application", [this](const Record& s) {
        // The language given on the command line or found on the device wins; the list's is the fall-back.
        if (engine_.env().language().empty() && s.get(Key("language")).isString())
            engine_.env().setLanguage(s.get(Key("language")).asString());
    });
    add("Log", [this](const Record& s) {
        static const std::pair<const char*, Log::Level> levels[] = {{"debug", Log::Level::Debug},
                                                                    {"info", Log::Level::Info},
                                                                    {"warning", Log::Level::Warning},
                                                                    {"error", Log::Level::Error}};
        // A priority that matches none of the words leaves the log's level as it was.
        for (const auto& [word, level] : levels)
            if (s.get(Key("priority")).asString() == word)
                engine_.log().setPriority(level);
    });
    // These exist so that the list can name them; the engine does their work elsewhere or has none for them.
    for (const char* name : {"ArchiveManager",  "CheckInstance", "DebugMenu",       "HardwareCheck", "AnimTree",
                             "GameTree",        "Random",        "SettingsManager", "InputHandler",  "SceneManager",
                             "ParticleManager", "BetaMetrics",   "createScenes",    "TaskManager",   "ComponentMover",
                             "CheatManager",    "GameWindow",    "Renderer",        "SoundManager",  "PlayerManager"})
        add(name, [](const Record&) {});
}

void Startup::run(std::string_view path) {
    const Value list = engine_.env().dofile(path, true);
    const Record* components = list.record();
    check(components != nullptr, std::string(path) + " gives no list of components");
    for (std::size_t i = 1, n = components->length(); i <= n; ++i) {
        const Record* entry = components->at(i).record();
        check(entry && entry->get(Key("name")).isString(),
              std::string(path) + ": component " + std::to_string(i) + " has no name");
        const std::string name = entry->get(Key("name")).asString();
        auto it = builders_.find(name);
        check(it != builders_.end(), std::string(path) + ": unknown component '" + name + "'");
        // Components ahead of a bad entry have already been built by the time it is found; the
        // list is not checked beforehand. A name listed twice is built twice.
        it->second(*entry);
        // Recorded after the builder returns, so one that throws is not counted as built, and a
        // builder that reads built() sees only those before it.
        built_.push_back(name);
    }
}

} // namespace crumb
