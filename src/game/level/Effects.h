#pragma once

#include <string>

#include "engine/Millis.h"

namespace crumb {

class Label;
class Node;

/// The level's passing effects: texts that float up from where something happened.
class Effects {
public:
    /// A text that pops up at (x, y) of the layer after `delay` ms, rises, fades and leaves the layer.
    Label* createFloater(Node& layer, const std::string& text, double x, double y, Millis delay = 0) const;
    /// The same for points scored: the text already holds them ("Big egg bonus +40"); without a text it is
    /// "+" and the points.
    Label* createScoreFloater(Node& layer, const std::string& text, double x, double y, double points,
                              Millis delay = 0) const;
};

} // namespace crumb
