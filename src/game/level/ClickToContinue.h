#pragma once

#include "engine/Millis.h"
#include "framework/Ref.h"

namespace crumb {

class Node;

/// The line that asks the player to click on when a story waits for it: it fades in near the bottom of the screen
/// after a delay, so that a quick reader never sees it, and pulses until it is taken away.
class ClickToContinue {
public:
    /// Shows it on the layer after `delay` ms, in place of one shown before.
    void show(Node& layer, Millis delay);
    void hide();
    bool shown() const { return static_cast<bool>(prompt_); }

private:
    Ref<Node> prompt_;
};

} // namespace crumb
