#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/KeyEvent.h"

namespace crumb {

class Label;

/// A bar with a knob that the pointer drags or puts down anywhere along it: a value from 0 to 1.
class Slider : public Button {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    bool onClick() override;
    void update(Millis dt) override;

    double value() const { return value_; }
    void setValue(double value);
    std::function<void(double)> changed;

    std::string knobImage;
    double margin = 16; ///< the ends of the bar that the knob's centre does not pass

private:
    void follow();
    Node* knob_ = nullptr;
    double value_ = 0;
};

/// A box that is ticked or not; a tap changes it and plays the setup's `onSound` or `offSound`.
class CheckBox : public Button {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    bool onClick() override;

    bool checked() const { return checked_; }
    void setChecked(bool on);
    std::function<void(bool)> changed;

    std::string onSound;
    std::string offSound;

private:
    bool checked_ = false;
};

/// A line of text that the player types: with the keyboard, or with the keys on the screen. A caret blinks at its
/// end. It keeps at most `maxLength` characters.
class TextField : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void type(std::string_view typed);
    void backspace();
    /// Types, rubs out or answers nothing; true when the key was the field's.
    bool onKey(const KeyEvent& event);

    int maxLength = 20;
    std::string font;

private:
    void show();
    Label* label_ = nullptr;
    std::string text_;
    Millis blink_ = 0;
};

/// The keys of a keyboard on the screen, in three rows of letters and a row with space and rub-out: each sends
/// what it types to `typed`.
class ScreenKeyboard : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    std::function<void(const KeyEvent&)> typed;
    std::string keyImage;
    std::string wideKeyImage;
    std::string font;
    double keyWidth = 62;
    double keyGap = 6;
};

/// The number of characters, not bytes, of a UTF-8 text.
std::size_t characterCount(std::string_view text);
/// The text without its last character.
std::string withoutLastCharacter(std::string_view text);

} // namespace crumb
