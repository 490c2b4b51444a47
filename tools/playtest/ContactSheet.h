#pragma once

#include <string>

namespace crumb {
class Engine;
}

namespace crumb::playtest {

/// Draws a labelled contact sheet on the engine's canvas, using its rasterizer and, for the labels, its text
/// shaper. A sheet of an animation set shows each animation in each view at a few frames, and each emotion;
/// a sheet of a resource section shows each of its pictures with its name. Gives false when the lists name
/// no such set or section; what the sheet asks for and does not find goes to the missing resources.
bool drawContactSheet(Engine& engine, const std::string& name);

} // namespace crumb::playtest
