/*
 * Prints script values as JSON on standard output, taken from one file run alone, from the game
 * after its start, or from a level's file run on top of that start. The first way needs just an
 * Environment; the other two build a headless game and start it before reading any global.
 * Messages go to standard error, and the exit code tells a description error (inputUnreadable)
 * from a script error (contentAtFault).
 */
#include "DumpCommand.h"

#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "TextFile.h"
#include "framework/DescriptionError.h"
#include "framework/Environment.h"
#include "framework/ScriptError.h"
#include "game/level/LevelLoader.h"

namespace crumb::playtest {

int dumpDescriptionFile(const RigOptions& options, const std::filesystem::path& file) {
    std::string error;
    auto text = readTextFile(file, error);
    if (!text) {
        reportUnreadable(file, error);
        return inputUnreadable;
    }
    Log log;
    // Nothing is started here, so the file sees none of the globals that the game's start-up
    // scripts would set.
    Environment env(log, {options.data, options.language});
    try {
        Value result = env.runText(*text, file.string());
        nlohmann::ordered_json globals = dumpJson(env.globalsPtr());
        // The globals are a map of names even when there are none.
        if (globals.empty())
            globals = nlohmann::ordered_json::object();
        std::cout << dumpLine({{"result", dumpJson(result)}, {"globals", globals}}) << "\n";
        return ok;
    } catch (const DescriptionError& e) {
        std::cerr << e.what() << "\n";
        return inputUnreadable;
    } catch (const ScriptError& e) {
        std::cerr << file.string() << ": " << e.what() << "\n";
        return contentAtFault;
    }
}

int dumpGlobal(const RigOptions& options, const std::string& name) {
    RecordingLog log;
    log.setPriority(Log::Level::Warning);
    try {
        HeadlessGame headless(log, options);
        headless.game().start();
        std::cout << dumpLine({{name, dumpJson(headless.engine().env().global(name))}}) << "\n";
        // Errors that the engine collected without throwing still fail the command, though the
        // value has already been printed.
        return headless.engine().errors().empty() ? ok : contentAtFault;
    } catch (const DescriptionError& e) {
        std::cerr << e.what() << "\n";
        return inputUnreadable;
    } catch (const ScriptError& e) {
        std::cerr << "start-up: " << e.what() << "\n";
        return contentAtFault;
    }
}

int dumpLevel(const RigOptions& options, const std::string& level) {
    RecordingLog log;
    log.setPriority(Log::Level::Warning);
    try {
        HeadlessGame headless(log, options);
        headless.game().start();
        Environment& env = headless.engine().env();
        // This has to follow start() and come before the globals are read, because the level's
        // file changes the same environment that `env` refers to.
        LevelLoader(headless.engine()).run("script/shifts/" + level);
        std::cout << dumpLine({{"levelDesc", dumpJson(env.global("levelDesc"))},
                               {"animationsDesc", dumpJson(env.global("animationsDesc"))}})
                  << "\n";
        return headless.engine().errors().empty() ? ok : contentAtFault;
    } catch (const DescriptionError& e) {
        std::cerr << e.what() << "\n";
        return inputUnreadable;
    } catch (const ScriptError& e) {
        std::cerr << level << ": " << e.what() << "\n";
        return contentAtFault;
    }
}

} // namespace crumb::playtest
