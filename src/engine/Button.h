#pragma once

#include <string>

#include "engine/Sprite.h"

namespace crumb {

/// A picture that acts when tapped. Its `setup` (a record of button settings) may make it flash, show a
/// feedback particle, play a click sound and act when pressed rather than released. Without a handler of its
/// own, a button in a dialog gives its name to the dialog as a command. A picture of two or
/// more frames shows frame 1 while pressed; one of a single frame darkens and shrinks a little instead.
class Button : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// What a tap does; the default does nothing and answers false, so that a hook can give it its action.
    virtual bool onClick() { return false; }

    void press();
    /// The pointer went up: over the button it clicks (unless it clicked on press already).
    void release(bool over);
    bool pressed() const { return pressed_; }

    bool fireOnDown = false;
    bool flash = false;
    std::string clickSound;
    std::string soundSection;
    std::string feedback; ///< a particle resource shown where the button is pressed
    bool enabled = true;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    void click();
    void sparkle();
    void applySetup(const Record& setup);

    bool pressed_ = false;
    Millis flashUntil_ = 0;
};

} // namespace crumb
