#pragma once

#include <string>
#include <string_view>

#include "Players.h"

namespace crumb {
class Engine;
class Node;
} // namespace crumb

namespace crumb::playtest {

/// A finger on the menus: finds a control by its name on the screen shown and taps it where it shows.
class MenuHands {
public:
    MenuHands(Engine& engine, Hands& hands) : engine_(engine), hands_(hands) {}

    /// The control of that name on the screen, topmost dialog first, while it shows; nullptr when none.
    Node* find(std::string_view name) const;
    /// Taps it; false when it is not there to tap.
    bool tap(std::string_view name);
    /// Types a word on the keys on the screen.
    bool typeOnScreen(std::string_view word);

private:
    Engine& engine_;
    Hands& hands_;
};

} // namespace crumb::playtest
