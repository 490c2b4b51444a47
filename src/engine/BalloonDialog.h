#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/BalloonShape.h"
#include "engine/Node.h"
#include "framework/Ref.h"

namespace crumb {

class Label;

/// A speech balloon over a speaker. Its box is the frame: the words of its child "message" (a Label, wrapped at
/// words and cut to at most `maxLineCount` lines) at the top, the `content` node under them, both centred inside
/// the paddings. A tail reaches from the frame's bottom edge to the tip, which `setTipPosition` puts on a point of
/// the parent; the frame may then be moved sideways (to keep it on the screen) while the tail still ends there.
/// It pops in when shown and shrinks away when hidden; once hidden it leaves the scene and says so to whoever
/// asked with `whenGone`.
class BalloonDialog : public Node {
public:
    enum class TipType { Point, Bubble };
    enum class TipSide { Center, Left, Right };

    static void bind(Classes& classes);
    /// Builds the words (`children`) and then the `content` descriptor's node.
    void init(const Record& desc) override;
    void update(Millis dt) override;

    void onShow();
    /// Shrinks and fades out over `ms`, then leaves the scene. Asked again while it hides, it goes on as it was.
    void onHide(Millis ms);
    bool hiding() const { return hiding_; }
    /// Puts the end of the tail on this point of the parent; the frame stands above it.
    void setTipPosition(double tipX, double tipY);
    /// Called once, as the balloon leaves the scene after hiding.
    void whenGone(std::function<void(BalloonDialog&)> fn) { gone_ = std::move(fn); }

    Label* message() const;
    Node* content() const { return content_.get(); }
    /// The frame and tail as they are drawn now, in the balloon's units.
    BalloonShape shape() const;

    Value dialogId;
    std::string textId;
    TipType tipType = TipType::Point;
    TipSide tipSide = TipSide::Center;
    int maxLineCount = 4;
    double topPadding = 18;
    double sidePadding = 20;
    double bottomPadding = 18;
    bool restrictScreenPosition = true;
    /// How far the tip lies from the point that the speaker gives.
    Point offset;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    /// Sizes the frame to the words and the content and places them; the anchor is the tail's end.
    void layout();
    /// Cuts the words at the last one that keeps them within `maxLineCount` lines.
    void fitWords(Label& words);
    Point restingTip() const;
    double tailBase(double tipX) const;
    void leave();

    Ref<Node> content_;
    Point contentOffset_;
    Point tip_;
    bool tipPlaced_ = false;
    std::string fittedWords_;

    bool showing_ = false;
    Millis shownFor_ = 0;
    bool hiding_ = false;
    Millis hideTime_ = 0;
    Millis hiddenFor_ = 0;
    double hideFromAlpha_ = 1;
    double hideFromScale_ = 1;
    std::function<void(BalloonDialog&)> gone_;

    mutable std::unique_ptr<Texture> picture_;
    mutable BalloonShape paintedShape_;
    mutable Point paintedOrigin_;
    mutable double paintedScale_ = 0;
    mutable const Canvas* paintedOn_ = nullptr;
};

} // namespace crumb
