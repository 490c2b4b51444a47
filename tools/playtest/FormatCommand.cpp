/*
 * Runs a scene file as a script, writes the scenes it built back as text, and replaces the file
 * only when that text differs. Before that, the new text is run too and its scenes compared with
 * the first ones, so a file that would lose something is refused. Each refusal travels as a
 * `Fault` up to the loop over the files, which reports it and goes on with the next.
 */
#include "FormatCommand.h"

#include <algorithm>
#include <iostream>

#include "DumpJson.h"
#include "TextFile.h"
#include "framework/DescriptionError.h"
#include "framework/Environment.h"
#include "framework/ReplaceFile.h"
#include "framework/SameTree.h"
#include "framework/ScriptError.h"
#include "framework/Serialize.h"
#include "framework/TextForm.h"

namespace crumb::playtest {

namespace {

constexpr const char* scenesName = "animationsDesc";
// Entries and their lists are expanded; task descriptors and tree items, at this level, go in braces.
constexpr int descriptorLevel = 4;

// Carries the exit code along with the message, because the code also decides how the message is
// printed.
struct Fault {
    Exit exit;
    std::string message;
};

/// The scenes the file builds, run alone; what else it sets or gives back would be lost by the layout.
Value runScenes(const RigOptions& options, const std::string& text, const std::filesystem::path& file) {
    // Every run gets its own environment, so globals from one file, or from the text before its
    // layout, cannot leak into the next check.
    Log log;
    Environment env(log, {options.data, options.language});
    Value result = env.runText(text, file.string());
    if (!result.isNil())
        throw Fault{contentAtFault, "gives back a value; a scene file only sets " + std::string(scenesName)};
    for (const auto& [key, value] : env.globals())
        if (!(key.isString() && key.string() == scenesName))
            throw Fault{contentAtFault,
                        "sets '" + textForm(key.toValue()) + "'; a scene file only sets " + std::string(scenesName)};
    Value scenes = env.global(scenesName);
    if (!scenes.isRecord())
        throw Fault{contentAtFault, "sets no " + std::string(scenesName)};
    return scenes;
}

// Any line the serializer logs counts as a refusal, and the first one becomes the message.
std::string layout(const RigOptions& options, const Value& scenes, const std::filesystem::path& file) {
    RecordingLog log;
    std::string text = serialize(log, Record(), scenesName, scenes, descriptorLevel);
    if (!log.lines.empty())
        throw Fault{contentAtFault, log.lines.front().text};
    // Sharing, functions and the like do not survive the layout; then the file stays as it is.
    if (!sameTree(runScenes(options, text, file), scenes))
        throw Fault{contentAtFault, "holds what the fixed layout cannot keep (a shared record or a hook)"};
    return text;
}

/// Gives whether the file changed.
bool formatOne(const RigOptions& options, const std::filesystem::path& file) {
    std::string error;
    auto text = readTextFile(file, error);
    if (!text)
        throw Fault{inputUnreadable, file.string() + ":1:1: " + error};
    std::string formatted;
    try {
        // The file is run here and its new text once more inside `layout`. Both happen before
        // `replaceFile`, so an error in either leaves the file untouched.
        formatted = layout(options, runScenes(options, *text, file), file);
    } catch (const DescriptionError& e) {
        throw Fault{inputUnreadable, e.what()};
    } catch (const ScriptError& e) {
        throw Fault{contentAtFault, e.what()};
    }
    // An unchanged file is not written at all.
    if (formatted == *text)
        return false;
    if (auto failed = replaceFile(file, formatted))
        throw Fault{inputUnreadable, file.string() + ":1:1: " + *failed};
    return true;
}

} // namespace

int formatSceneFiles(const RigOptions& options, const std::vector<std::filesystem::path>& files) {
    int status = ok;
    for (const auto& file : files) {
        try {
            bool changed = formatOne(options, file);
            std::cout << dumpLine({{"file", file.string()}, {"changed", changed}}) << "\n";
        } catch (const Fault& fault) {
            // Faults in reading or writing already begin with the path and a position; the others
            // get the path put in front here.
            const bool placed = fault.exit == inputUnreadable;
            std::cerr << (placed ? "" : file.string() + ": ") << fault.message << "\n";
            // The highest code wins, so a good file after a bad one does not reset the result.
            status = std::max(status, static_cast<int>(fault.exit));
        }
    }
    return status;
}

} // namespace crumb::playtest
