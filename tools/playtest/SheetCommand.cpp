/*
 * Draws one resource section or animation set on an offscreen canvas and writes it as a PNG. The
 * engine first gets its drawing devices, then runs the resource script, and only then can the
 * sheet be looked up by name. A failing script ends the command at once; a failed drawing or
 * writing still leads to the JSON line, with null as its file.
 */
#include "SheetCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "ContactSheet.h"
#include "engine/Engine.h"
#include "platform/PangoTextShaper.h"
#include "platform/RsvgRasterizer.h"
#include "platform/SdlCanvas.h"

namespace crumb::playtest {

CLI::App* addSheetCommand(CLI::App& app, RigOptions& options, SheetRequest& request) {
    CLI::App* sheet =
        app.add_subcommand("sheet", "draws a labelled contact sheet of a resource section or an animation set");
    sheet->add_option("NAME", request.name, "the resource section or animation set")->required();
    sheet->add_option("--out", request.out, "the PNG file to write")->required();
    addRigOptions(*sheet, options);
    return sheet;
}

int drawSheet(const RigOptions& options, const SheetRequest& request) {
    RecordingLog log;
    Engine engine(log, Environment::Options{options.data, options.language, true});
    // Twice the layout's size, so that the small figures keep their lines.
    auto canvas = SdlCanvas::offscreen(2048, 1536);
    // `Devices` takes plain addresses, so the canvas, the rasterizer and the shaper stay owned by
    // this function.
    RsvgRasterizer rasterizer;
    PangoTextShaper text;
    Devices devices;
    devices.canvas = canvas.get();
    devices.rasterizer = &rasterizer;
    devices.text = &text;
    engine.setDevices(devices);
    try {
        engine.env().dofile("script/Resources", true);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return inputUnreadable;
    }
    const bool drawn = canvas && drawContactSheet(engine, request.name);
    if (!drawn)
        std::cerr << "sheet: the resource lists have no section or animation set '" << request.name << "'\n";
    // Pixels are read only after a successful drawing, so a null canvas is never reached here.
    const bool written = drawn && rasterizer.writePng(canvas->readPixels(), request.out);
    if (drawn && !written)
        std::cerr << "sheet: cannot write " << request.out.string() << "\n";
    // Made an array explicitly, because a default JSON value would print as null, not as [], when
    // nothing is missing.
    nlohmann::json missing = nlohmann::json::array();
    for (const auto& m : engine.resources().missing())
        missing.push_back(m);
    std::cout << nlohmann::json{{"sheet", request.name},
                                {"out", written ? nlohmann::json(request.out.string()) : nlohmann::json()},
                                {"missing", missing}}
                     .dump()
              << "\n";
    // A sheet that was written still counts as at fault when a resource was missing.
    return written && missing.empty() ? ok : contentAtFault;
}

} // namespace crumb::playtest
