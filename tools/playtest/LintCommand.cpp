/*
 * Checks the content once for each language, in a newly started game each time, and prints every
 * fault as a JSON line. A Linter checks the resource list and the text table itself; the level and
 * scene line checks report to it through a callback, so their faults are printed and counted in
 * the same way. The sum over the languages decides the exit value. A ScriptError ends the checks
 * of one language only, a DescriptionError ends the whole run.
 */
#include "LintCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "LevelLint.h"
#include "SceneLines.h"
#include "engine/FontResource.h"
#include "engine/Languages.h"
#include "engine/Placeholders.h"
#include "engine/Rasterizer.h"
#include "engine/TextShaper.h"
#include "engine/Texts.h"
#include "framework/DescriptionError.h"
#include "framework/ScriptError.h"

namespace crumb::playtest {

namespace {

// Prints and counts the faults of one language. It holds a reference to the game and must not
// outlive it.
class Linter {
public:
    Linter(HeadlessGame& headless, std::string language) : game_(headless), language_(std::move(language)) {}

    // Printing and counting happen together here, so the checks must report through this method
    // for the exit value to agree with the output.
    void fault(const std::string& kind, const std::string& where, const std::string& what) {
        std::cout << dumpLine({{"language", language_}, {"fault", kind}, {"where", where}, {"what", what}}) << "\n";
        ++faults_;
    }
    int faults() const { return faults_; }

    void resources() {
        Engine& engine = game_.engine();
        const Record* sections = engine.env().global("resourceList").record();
        if (!sections)
            return fault("resources", "resourceList", "no resource list");
        // The list has two levels, section and then name, and the id puts the name first:
        // FONT_TEXT in the section default becomes "FONT_TEXT:default", the form in which texts()
        // asks for its font.
        for (const auto& [section, entries] : *sections) {
            const Record* list = entries.record();
            if (!list)
                continue;
            for (const auto& [name, entry] : *list)
                if (const Record* e = entry.record())
                    resource(name.string() + ":" + section.string(), *e);
        }
    }

    void texts() {
        Engine& engine = game_.engine();
        const Record* all = engine.env().global("texts").record();
        if (!all)
            return fault("text", "texts", "no text table");
        TextShaper* shaper = engine.devices().text;
        const FontResource* body = engine.resources().font("FONT_TEXT:default");
        for (const auto& [id, value] : *all) {
            // The table gives only the ids; the glyphs are checked on the string the game would
            // show. An id that gives no string is passed over.
            auto shown = engine.texts().getString(id.string());
            if (!shown)
                continue;
            // Without a text shaper or the body font there is nothing to compare with, and the
            // check is left out.
            if (shaper && body && !shaper->hasGlyphs(*shown, body->style()))
                fault("glyphs", id.string(), "the body font lacks a glyph of this text");
        }
    }

private:
    void resource(const std::string& id, const Record& entry) {
        Engine& engine = game_.engine();
        const std::string cls = entry.get(Key("class")).asString();
        // Gives nullopt in two cases: the entry has no such path, which is no fault, or the file
        // is not there, which has been reported by then. Callers therefore need not report it
        // again.
        auto file = [&](const char* key) -> std::optional<std::filesystem::path> {
            const Value path = entry.get(Key(key));
            if (!path.isString())
                return std::nullopt;
            auto resolved = engine.resources().dataFile(path.asString());
            if (!resolved || !std::filesystem::is_regular_file(*resolved)) {
                fault("file", id, "no file " + path.asString());
                return std::nullopt;
            }
            return resolved;
        };
        if (cls == "Image") {
            // The drawing is read only when its file exists, so a missing file gives one fault and
            // not two.
            if (auto svg = file("file"); svg && !game_.rasterizer().svgSize(*svg))
                fault("image", id, "the drawing cannot be read");
            if (entry.get(Key("textId")).isString() && !engine.texts().getString(entry.get(Key("textId")).asString()))
                fault("text", id, "no text " + entry.get(Key("textId")).asString());
            if (entry.get(Key("font")).isString() && !engine.resources().font(entry.get(Key("font")).asString()))
                fault("font", id, "no font " + entry.get(Key("font")).asString());
        } else if (cls == "Sound") {
            // Called only for the fault it may report; the path is not needed.
            file("file");
        } else if (cls == "Music") {
            file("file");
            if (const Record* moods = entry.get(Key("moods")).record())
                for (const auto& [mood, path] : *moods)
                    if (auto p = engine.resources().dataFile(path.asString());
                        !p || !std::filesystem::is_regular_file(*p))
                        fault("file", id, "no file for the mood " + mood.string());
        } else if (cls == "Puppet") {
            if (!engine.resources().puppet(id))
                fault("puppet", id, "the animation set cannot be read");
        } else if (cls != "Font" && cls != "Particles") {
            // Font and Particles are known classes with no check of their own here; any other name
            // ends up as a fault.
            fault("resource", id, "unknown class '" + cls + "'");
        }
    }

    HeadlessGame& game_;
    std::string language_;
    int faults_ = 0;
};

} // namespace

CLI::App* addLintCommand(CLI::App& app, RigOptions& options) {
    CLI::App* command = app.add_subcommand("lint", "checks the game's content in every language");
    addRigOptions(*command, options);
    return command;
}

int lint(const RigOptions& options) {
    int faults = 0;
    for (const auto& language : kLanguages) {
        // A language named "en" would need the folder en.lproj in the data folder.
        if (!std::filesystem::is_directory(options.data / (std::string(language.name) + ".lproj")))
            continue; // a language whose texts are not written yet
        // The options are copied so that each language starts from the caller's and changes only
        // its own name.
        RigOptions one = options;
        one.language = std::string(language.name);
        // Declared outside the try block, so the log is still there while the game that was given
        // it is destroyed.
        RecordingLog log;
        log.setPriority(Log::Level::Warning);
        try {
            HeadlessGame headless(log, one);
            headless.game().start();
            // Copied before any level is loaded. The engine's list grows with the levels, and
            // lintLevels reports those errors itself under the level's file; reading the list
            // afterwards would report them twice.
            const std::vector<std::string> startErrors = headless.engine().errors();
            Linter linter(headless, one.language);
            linter.resources();
            linter.texts();
            const LintFault fault = [&](const std::string& kind, const std::string& where, const std::string& what) {
                linter.fault(kind, where, what);
            };
            lintLevels(headless.engine(), fault);
            lintSceneLines(headless.engine(), one, fault);
            for (const std::string& error : startErrors)
                linter.fault("error", "start-up", error);
            faults += linter.faults();
        } catch (const DescriptionError& e) {
            std::cerr << e.what() << "\n";
            // Returns at once, without trying the remaining languages.
            return inputUnreadable;
        } catch (const ScriptError& e) {
            std::cout << dumpLine({{"language", one.language}, {"fault", "start-up"}, {"what", e.what()}}) << "\n";
            // The linter's own count is added only at the end of the try block, so this one is
            // what keeps the result from being ok.
            ++faults;
        }
    }
    return faults == 0 ? ok : contentAtFault;
}

} // namespace crumb::playtest
