#pragma once

#include <memory>
#include <string>

#include "engine/Millis.h"
#include "framework/Point.h"

namespace crumb {

class Affine;
class Canvas;
class Engine;
class Label;
class Node;

/// The tooltip of what the pointer rests on: a node with a `tooltip` (a text id), or one inside it, shows that
/// text in a box beside the pointer once the pointer has rested there a moment; a move away hides it.
class Tooltips {
public:
    static constexpr Millis kDelay = 650;

    /// Once a frame, with the screen the tooltips are for.
    void update(Engine& engine, Node& screen, Millis dt);
    void draw(Canvas& canvas) const;
    /// The text id shown now, or nothing.
    const std::string& shown() const { return shown_; }

private:
    std::string under_;
    std::string shown_;
    Millis resting_ = 0;
    Point at_;
    std::shared_ptr<Node> box_;
    Label* label_ = nullptr;
};

} // namespace crumb
