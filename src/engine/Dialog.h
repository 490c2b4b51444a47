#pragma once

#include <string>

#include "engine/KeyEvent.h"
#include "engine/Sprite.h"

namespace crumb {

/// A window over a scene: a background picture or a painted frame, and its components. A modal dialog takes
/// every tap while it is open; `doDarkenBackground` dims the screen behind it. It pops in when opened and
/// fades out when closed, and leaves the scene once it has faded. A button of its own that has no handler of
/// its own sends its name to the dialog as a command.
class Dialog : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Shows the dialog (called when the scene opens it).
    virtual void open();
    /// Starts to fade the dialog out (once): `onClose` now, `onHide` and the removal when it has faded.
    virtual void close();
    bool isOpen() const { return open_ && !closing_; }
    bool closing() const { return closing_; }

    /// The dialog has come on screen (the scene opened it).
    virtual void onShow() {}
    /// A press on the dialog itself, not on a button of it, at a screen point; true when it was used.
    virtual bool onMouseLeftDown(Point /*at*/) { return false; }
    /// A button of the dialog was clicked and did not handle it itself: its name is the command.
    virtual void handleCommand(const std::string& /*command*/, Node& /*sender*/) {}
    /// A key while the dialog is the topmost one open; true when it was used.
    virtual bool onKey(const KeyEvent& /*event*/) { return false; }
    /// The dialog has begun to close.
    virtual void onClose() {}
    /// A modal dialog that is open takes a tap anywhere on the screen.
    bool hitTest(Point local) const override;

    bool autoCenter = false;
    bool doDarkenBackground = false;
    bool modal = true;
    std::string dialogName;

    void update(Millis dt) override;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    Millis shown_ = 0;
    bool open_ = false;
    bool closing_ = false;
    Millis closingFor_ = 0;
};

/// A frame painted from nine pictures: corners as they are, edges stretched along, the middle filled.
class FramePainter : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    std::string section;
    Color centerColor = Color::white();
    double sideOffsetX = 50;
    double sideOffsetY = 50;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    std::string images_[9];
};

} // namespace crumb
