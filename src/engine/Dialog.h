#pragma once

#include <string>

#include "engine/Sprite.h"

namespace crumb {

/// A window over a scene: a background picture or a painted frame, and its components. A modal dialog takes
/// every tap while it is open; `doDarkenBackground` dims the screen behind it. It pops in when opened and
/// fades out when closed, and leaves the scene once it has faded.
class Dialog : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Shows the dialog (called when the scene opens it).
    virtual void open();
    /// Fades the dialog out, calls its `onHide` and removes it.
    virtual void close();
    bool isOpen() const { return open_ && !closing_; }
    bool closing() const { return closing_; }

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
