#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Node.h"
#include "framework/Ref.h"

namespace crumb {

class Button;
class Sprite;

/// What a hint bubble shows and where it points.
struct HintRequest {
    std::string hintId;
    std::optional<Point> at; ///< the point it points at when it has no target, in layout units
    Ref<Node> target;        ///< what it points at: the middle of its top edge, or of its bottom edge from below
    Ref<Node> subject;       ///< what the hint is about; the level hears of it when the bubble closes
    Point offset;            ///< moves the point pointed at
    bool showButton = true;
    bool closeOnClickAnywhere = false;
    bool blockInputToLevel = false;
};

/// A hint on a storybook panel: the text "HINT_" and the hint id, with an OK button unless told otherwise, and
/// a tail pointing at its target, its subject or its point, which it follows while that moves. It stands over the
/// whole level so that it sees every tap there: a tap on the panel or the button closes it, and so does one on its
/// target or subject, or any tap with `closeOnClickAnywhere`. Other taps reach the level, unless it has
/// `blockInputToLevel`.
class HintBubble : public Node {
public:
    static void bind(Classes& classes);

    /// Builds the panel and shows it over its parent, a layer of `level`, to which the taps that it lets through
    /// go on. `onClosed` runs once, when the bubble closes.
    void show(HintRequest request, Node& level, std::function<void(HintBubble&)> onClosed);
    void update(Millis dt) override;
    bool hitTest(Point local) const override;
    /// A tap on the level outside the panel.
    bool onClick();

    /// Fades out and leaves; the level hears of it.
    void close();
    bool closed() const { return closed_; }

    const HintRequest& request() const { return request_; }
    Sprite* panel() const { return panel_; }
    Button* button() const { return button_; }

private:
    void buildPanel();
    void place();
    /// Where the tail points from above and from below: the top and bottom of what it points at.
    std::optional<std::pair<Point, Point>> pointedAt() const;
    bool concerns(const Node& tapped) const;

    HintRequest request_;
    Ref<Node> level_;
    std::function<void(HintBubble&)> onClosed_;
    Sprite* panel_ = nullptr;
    Sprite* tail_ = nullptr;
    Button* button_ = nullptr;
    bool closed_ = false;
    mutable Point lastTap_;
};

} // namespace crumb
