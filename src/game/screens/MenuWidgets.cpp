/*
 * Implements the controls of the menu dialogs: a slider, a tick box, a text field and a keyboard
 * on the screen. Input by the user changes a control's state and is reported through a callback,
 * while the setters change it silently, so a dialog can fill in its controls without triggering
 * its own handlers. The text field counts characters by their UTF-8 lead bytes, so that limits and
 * rubbing out work on whole characters.
 */
#include "game/screens/MenuWidgets.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"

namespace crumb {

namespace {
constexpr Millis kBlink = 530;
constexpr std::array<std::string_view, 3> kRows = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

// In UTF-8 every byte after the first of a character has the form 10xxxxxx; the mask keeps the top
// two bits to test for that.
bool continues(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !continues(static_cast<unsigned char>(c)); }));
}

// Steps back over the continuation bytes and then drops the lead byte. For "aé" (61 C3 A9) end
// goes from 3 to 2, and the first byte remains. Empty text stays empty.
std::string withoutLastCharacter(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && continues(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

void Slider::bind(Classes& classes) {
    classes.derive<Slider>("Slider", "Button").field("knobImage", &Slider::knobImage).field("margin", &Slider::margin);
}

// The knob is made before setValue(), which places it. Without a knob image the slider still holds
// a value.
void Slider::init(const Record& desc) {
    Button::init(desc);
    if (!knobImage.empty()) {
        auto knob = newChild(Record{{"class", "Sprite"}, {"image", knobImage}, {"anchor", "center"}});
        knob_ = knob.get();
    }
    setValue(desc.get(Key("value")).asNumber(0));
}

// Clamps to 0..1 and maps the value onto the bar between the margins: with width 332 and margin
// 16, a value of 0.5 puts the knob at 16 + 0.5 * 300 = 166.
void Slider::setValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    if (knob_) {
        knob_->x = margin + value_ * (width - 2 * margin);
        knob_->y = height / 2;
    }
}

// The inverse of the mapping in setValue(): at width 332 and margin 16, a pointer at x 91 gives
// (91 - 16) / 300 = 0.25. A bar no wider than its two margins is left alone, which also keeps the
// divisor above zero.
void Slider::follow() {
    const auto local = toLocal(engine().scenes().pointerAt());
    if (!local || width <= 2 * margin)
        return;
    const double v = std::clamp((local->x - margin) / (width - 2 * margin), 0.0, 1.0);
    // A pointer held still gives the same value each frame; stopping here keeps `changed` from
    // being called over and over.
    if (v == value_)
        return;
    setValue(v);
    if (changed)
        changed(value_);
}

// Reads the pointer on the tap itself, so that a tap does not depend on an update() falling within
// the press.
bool Slider::onClick() {
    follow();
    return true;
}

void Slider::update(Millis) {
    if (pressed())
        follow();
}

void CheckBox::bind(Classes& classes) {
    classes.derive<CheckBox>("CheckBox", "Button")
        .field("onSound", &CheckBox::onSound)
        .field("offSound", &CheckBox::offSound);
}

// The sounds in the setup fill in only those still empty, so a box's own sounds win over the
// shared ones.
void CheckBox::init(const Record& desc) {
    Button::init(desc);
    if (const Record* setup = desc.get(Key("setup")).record()) {
        if (onSound.empty())
            onSound = setup->get(Key("onSound")).asString();
        if (offSound.empty())
            offSound = setup->get(Key("offSound")).asString();
    }
    setChecked(desc.get(Key("checked")).truthy());
}

// Frame 1 is the ticked picture. An image with a single frame stays on frame 0, whatever the
// state.
void CheckBox::setChecked(bool on) {
    checked_ = on;
    frame = on && frameCount() > 1 ? 1 : 0;
}

// The state changes first, so both the sound and the callback go by the new one.
bool CheckBox::onClick() {
    setChecked(!checked_);
    engine().sound().playSample(checked_ ? onSound : offSound, {soundSection});
    if (changed)
        changed(checked_);
    return true;
}

void TextField::bind(Classes& classes) {
    classes.derive<TextField>("TextField", "Sprite")
        .field("maxLength", &TextField::maxLength)
        .field("font", &TextField::font);
}

void TextField::init(const Record& desc) {
    Sprite::init(desc);
    auto label = newChild(Record{{"class", "Label"}, {"font", font}, {"x", 18}, {"y", height / 2}, {"anchor", "left"}});
    label_ = dynamic_cast<Label*>(label.get());
    show();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    show();
}

// Takes the typed text whole or not at all: one control character, or too many characters for
// maxLength, refuses all of it. With 19 of 20 characters used, "ab" adds nothing. Setting blink_
// to 0 shows the caret at once after a change.
void TextField::type(std::string_view typed) {
    for (char c : typed)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return; // no control characters in a name
    if (characterCount(text_) + characterCount(typed) > static_cast<std::size_t>(maxLength))
        return;
    text_ += typed;
    blink_ = 0;
    show();
}

void TextField::backspace() {
    text_ = withoutLastCharacter(text_);
    blink_ = 0;
    show();
}

bool TextField::onKey(const KeyEvent& event) {
    if (event.kind == KeyEvent::Kind::Text)
        type(event.text);
    else if (event.kind == KeyEvent::Kind::Backspace)
        backspace();
    else
        return false;
    return true;
}

// One blink lasts 1060 ms: the caret shows for the first 530 and is a space for the rest.
void TextField::update(Millis dt) {
    blink_ = (blink_ + dt) % (2 * kBlink);
    show();
}

void TextField::show() {
    if (label_)
        label_->setText(text_ + (blink_ < kBlink ? "|" : " "));
}

void ScreenKeyboard::bind(Classes& classes) {
    classes.derive<ScreenKeyboard>("ScreenKeyboard", "GameNode")
        .field("keyImage", &ScreenKeyboard::keyImage)
        .field("wideKeyImage", &ScreenKeyboard::wideKeyImage)
        .field("font", &ScreenKeyboard::font)
        .field("keyWidth", &ScreenKeyboard::keyWidth)
        .field("keyGap", &ScreenKeyboard::keyGap);
}

// Lays out the keys from keyWidth and keyGap, with each row centred under the first. At the
// defaults the pitch is 68 and the width 10 * 68 - 6 = 674; the second row is 606 wide, so its
// first key is centred at 34 + 31 = 65. The last row stands at y 3 * 68 + 31 = 235.
void ScreenKeyboard::init(const Record& desc) {
    Node::init(desc);
    const Value setup = desc.get(Key("setup"));
    const double pitch = keyWidth + keyGap;
    width = static_cast<double>(kRows[0].size()) * pitch - keyGap;
    auto addKey = [&](std::string keyName, std::string image, double cx, double cy, std::string words, KeyEvent event) {
        Record key{{"class", "Button"}, {"name", std::move(keyName)}, {"image", std::move(image)}, {"x", cx},
                   {"y", cy},           {"anchor", "center"}};
        if (!setup.isNil())
            key.set(Key("setup"), setup);
        auto node = newChild(key);
        node->newChild(Record{{"class", "Label"},
                              {"text", std::move(words)},
                              {"font", font},
                              {"x", node->width / 2},
                              {"y", node->height / 2},
                              {"anchor", "center"}});
        // The event is captured by value because it must outlive init(), while `typed` is looked
        // up at each tap, so a dialog can set it after the keys are made.
        node->set("onClick", Function::make("typeKey", [this, event](Object*, Args) {
                      if (typed)
                          typed(event);
                      return Value(true);
                  }));
    };
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const double rowWidth = static_cast<double>(kRows[row].size()) * pitch - keyGap;
        const double left = (width - rowWidth) / 2 + keyWidth / 2;
        for (std::size_t i = 0; i < kRows[row].size(); ++i) {
            const std::string letter(1, kRows[row][i]);
            addKey("KEY_" + letter, keyImage, left + static_cast<double>(i) * pitch,
                   static_cast<double>(row) * pitch + keyWidth / 2, letter, {KeyEvent::Kind::Text, letter});
        }
    }
    const double bottom = 3 * pitch + keyWidth / 2;
    addKey("KEY_SPACE", wideKeyImage, width / 2 - 110, bottom, "", {KeyEvent::Kind::Text, " "});
    addKey("KEY_BACKSPACE", wideKeyImage, width / 2 + 110, bottom, "\u2190", {KeyEvent::Kind::Backspace, {}});
    height = 4 * pitch - keyGap;
}

} // namespace crumb
