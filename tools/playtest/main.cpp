// The test rig: runs and inspects the game without a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "AlbumCommand.h"
#include "BenchCommand.h"
#include "DumpCommand.h"
#include "FormatCommand.h"
#include "KillTestCommand.h"
#include "LintCommand.h"
#include "PlayCommand.h"
#include "RigOptions.h"
#include "ScreensCommand.h"
#include "SheetCommand.h"

using namespace crumb::playtest;

// Registers every subcommand, parses once, then runs the one that was chosen. The parser fills the
// variables declared here, so they have to exist before the parse and last through it.
int main(int argc, char** argv) {
    CLI::App app{"Runs and inspects the game without a window."};
    // Exactly one subcommand must be given; the last return relies on this.
    app.require_subcommand(1);
    RigOptions options;

    std::string dumpFile, dumpName, dumpLevelName;
    CLI::App* dump = app.add_subcommand("dump", "prints what the game's descriptions set, as JSON");
    auto* levelOption = dump->add_option("LEVEL", dumpLevelName, "a level under script/shifts/");
    auto* fileOption = dump->add_option("--file", dumpFile, "one description file, run alone");
    auto* globalOption = dump->add_option("--global", dumpName, "a global after start-up");
    // The parser refuses two of LEVEL, --file and --global together, but accepts none of them;
    // that case is caught after the parse.
    fileOption->excludes(globalOption);
    levelOption->excludes(fileOption)->excludes(globalOption);
    addRigOptions(*dump, options);

    std::vector<std::string> sceneFiles;
    CLI::App* format = app.add_subcommand("format", "rewrites scene files in their fixed layout");
    format->add_option("FILE", sceneFiles, "scene files to rewrite in place")->required();
    addRigOptions(*format, options);

    CLI::App* lintCommand = addLintCommand(app, options);

    PlayRequest playRequest;
    CLI::App* playCommand = addPlayCommand(app, options, playRequest);

    std::string benchLevel;
    CLI::App* benchCommand = addBenchCommand(app, options, benchLevel);

    AlbumRequest albumRequest;
    CLI::App* albumCommand = addAlbumCommand(app, options, albumRequest);
    KillTestRequest killRequest;
    CLI::App* killCommand = addKillTestCommand(app, killRequest);

    SheetRequest sheetRequest;
    CLI::App* sheet = addSheetCommand(app, options, sheetRequest);

    std::filesystem::path screensOut;
    CLI::App* screensCommand = addScreensCommand(app, options, screensOut);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as an exception; `exit` prints the text and returns 0
        // for it, while a real parse error becomes `inputUnreadable`.
        return app.exit(e) == 0 ? ok : inputUnreadable;
    }
    // Must come before the dispatch, as the commands receive `options` with the data folder filled
    // in.
    if (options.data.empty())
        options.data = defaultDataFolder();
    // A subcommand converts to true when it was on the command line.
    if (*screensCommand)
        return screens(options, screensOut);
    if (*benchCommand)
        return bench(options, benchLevel);
    if (*killCommand)
        return killTest(killRequest);
    if (*playCommand)
        return play(options, playRequest);
    if (*albumCommand)
        return showAlbum(options, albumRequest);
    if (*sheet)
        return drawSheet(options, sheetRequest);
    if (*lintCommand)
        return lint(options);
    if (*dump) {
        if (!dumpLevelName.empty())
            return dumpLevel(options, dumpLevelName);
        // Both names are empty when nothing was given; with one of them set the two sides differ
        // and the dump goes ahead.
        if (dumpName.empty() == dumpFile.empty()) {
            std::cerr << "dump: give LEVEL, --file PATH or --global NAME\n";
            return inputUnreadable;
        }
        return dumpName.empty() ? dumpDescriptionFile(options, dumpFile) : dumpGlobal(options, dumpName);
    }
    // Only `format` is left here, since every other subcommand has returned above.
    return formatSceneFiles(options, {sceneFiles.begin(), sceneFiles.end()});
}
