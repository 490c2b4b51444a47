/*
 * Measures the words of message tasks in the scene files against the room in their balloons.
 * lintSceneLines lists the .desc files, runs each in an Environment of its own and hands the
 * records of its animationsDesc table to lintEntry, which asks the engine's text shaper for a line
 * count. Faults go out through the callback: "scene" for a script that fails, "fit" for words that
 * need too many lines.
 */
#include "SceneLines.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/FontResource.h"
#include "engine/Resources.h"
#include "engine/TextShaper.h"
#include "engine/Texts.h"
#include "framework/Environment.h"
#include "framework/Log.h"
#include "framework/ScriptError.h"

namespace crumb::playtest {

namespace {

// What a balloon takes when its message leaves these out.
constexpr double kLabelWidth = 200;
constexpr int kMaxLineCount = 4;
constexpr const char* kBalloonFont = "FONT_TEXT:default";

void lintEntry(Engine& engine, const Record& entry, const std::string& where, const LintFault& fault) {
    const Record* tasks = entry.get(Key("list")).record();
    TextShaper* shaper = engine.devices().text;
    const FontResource* font = engine.resources().font(kBalloonFont);
    if (!tasks || !shaper || !font)
        return;
    for (const auto& [number, value] : *tasks) {
        const Record* task = value.record();
        if (!task || task->get(Key("class")).asString() != "MessageTask" || !task->get(Key("textId")).isString())
            continue;
        const std::string id = task->get(Key("textId")).asString();
        const auto words = engine.texts().getString(id);
        if (!words)
            continue; // a missing text is the level lint's to report
        TextStyle style = font->style();
        // The width must be set before measuring, since it decides where the lines break. When
        // maxLineCount is left out too, 4 lines pass and a fifth is a fault.
        style.maxWidth = task->get(Key("labelWidth")).asNumber(kLabelWidth);
        const int room = static_cast<int>(task->get(Key("maxLineCount")).asNumber(kMaxLineCount));
        const int lines = shaper->measure(*words, style).lines;
        if (lines > room)
            fault("fit", where + " " + entry.get(Key("id")).asString(),
                  id + " takes " + std::to_string(lines) + " lines; its balloon holds " + std::to_string(room));
    }
}

} // namespace

void lintSceneLines(Engine& engine, const RigOptions& options, const LintFault& fault) {
    const std::filesystem::path folder = options.data / "script" / "animations";
    if (!std::filesystem::is_directory(folder))
        return;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.path().extension() == ".desc")
            files.push_back(item.path());
    // A directory iterator promises no order; sorting keeps the faults in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string where = "script/animations/" + file.stem().string();
        // Each file alone, as its level would load it: the game's own scenes stay as they are.
        RecordingLog log;
        Environment env(log, {options.data, options.language});
        try {
            env.dofile(where, true);
        } catch (const ScriptError& e) {
            // A script that fails costs only its own scenes: the files after it are still read.
            fault("scene", where, e.what());
            continue;
        }
        if (const Record* scenes = env.global("animationsDesc").record())
            for (const auto& [index, entry] : *scenes)
                if (const Record* e = entry.record())
                    lintEntry(engine, *e, where, fault);
    }
}

} // namespace crumb::playtest
