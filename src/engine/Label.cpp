/*
 * Keeps a label's words, style and size in step. Setters and update() lead to refresh(), which
 * works out the words and the style and calls the shaper only when either differs from the last
 * measure. drawSelf() works out the same two again and hands them to the shaped text for drawing.
 * Of text_ and textId_ at most one is filled, since setting either clears the other.
 */
#include "engine/Label.h"

#include "engine/Engine.h"
#include "engine/FontResource.h"
#include "engine/NumberText.h"
#include "engine/TextDisplay.h"
#include "framework/Classes.h"
#include "framework/Numbers.h"

namespace crumb {

namespace {

// An unset colour reads as an empty value, so content can tell it from a colour that is set.
Value colorValue(const std::optional<Color>& c) {
    if (!c)
        return Value();
    return Record::make({{"r", c->r}, {"g", c->g}, {"b", c->b}, {"a", c->a}});
}

std::string_view alignName(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return "center";
    case TextAlign::Right:
        return "right";
    case TextAlign::Left:
        break;
    }
    return "left";
}

// An unknown name gives nothing, and the `align` setter then keeps the alignment it had.
std::optional<TextAlign> alignNamed(std::string_view name) {
    if (name == "left")
        return TextAlign::Left;
    if (name == "center")
        return TextAlign::Center;
    if (name == "right")
        return TextAlign::Right;
    return std::nullopt;
}

/// A setting that changes what the label measures: the label measures again once it is set.
template <class Get, class Set>
void measured(ClassInfo& info, std::string_view name, Get get, Set set) {
    // The casts are to references, so an object that is not a Label throws std::bad_cast instead
    // of being misread.
    info.setAccessors(
        name, [get](const Object& o) { return get(dynamic_cast<const Label&>(o)); },
        [set](Object& o, const Value& v) {
            auto& label = dynamic_cast<Label&>(o);
            set(label, v);
            label.refresh();
        });
}

} // namespace

// Fields that affect the measure go through measured(); `wrapStyle` is bound plainly, as nothing
// here measures by it. "LabelLetters" names "Label" as its base, so it is registered after it.
void Label::bind(Classes& classes) {
    auto b = classes.host<Label>("Label", "Sprite");
    b.field("wrapStyle", &Label::wrapStyle);
    ClassInfo& info = b.info();
    // A number is formatted for display before it is stored, so `text` reads back as a string: 3
    // comes back as words, not as a number.
    measured(
        info, "text", [](const Label& l) { return Value(l.text_); },
        [](Label& l, const Value& v) { l.setText(v.isNumber() ? l.numberText(v.asNumber()) : v.asString()); });
    measured(
        info, "textId", [](const Label& l) { return Value(l.textId_); },
        [](Label& l, const Value& v) { l.setTextId(v.asString()); });
    measured(
        info, "font", [](const Label& l) { return Value(l.font); },
        [](Label& l, const Value& v) { l.font = v.asString(); });
    measured(
        info, "maxWidth", [](const Label& l) { return toValue(l.maxWidth); },
        [](Label& l, const Value& v) { l.maxWidth = fromValue<std::optional<double>>(v); });
    measured(
        info, "fitWidth", [](const Label& l) { return toValue(l.fitWidth); },
        [](Label& l, const Value& v) { l.fitWidth = fromValue<std::optional<double>>(v); });
    measured(
        info, "lineHeight", [](const Label& l) { return toValue(l.lineHeight); },
        [](Label& l, const Value& v) { l.lineHeight = fromValue<std::optional<double>>(v); });
    measured(
        info, "align", [](const Label& l) { return Value(alignName(l.align)); },
        [](Label& l, const Value& v) { l.align = alignNamed(v.asString()).value_or(l.align); });
    measured(
        info, "color0", [](const Label& l) { return colorValue(l.color0); },
        [](Label& l, const Value& v) { l.color0 = Color::from(v); });
    measured(
        info, "color1", [](const Label& l) { return colorValue(l.color1); },
        [](Label& l, const Value& v) { l.color1 = Color::from(v); });
    // A size that is set stays: the measure no longer changes it.
    measured(
        info, "width", [](const Label& l) { return Value(l.width); },
        [](Label& l, const Value& v) {
            l.width = v.asNumber();
            l.fixWidth();
        });
    measured(
        info, "height", [](const Label& l) { return Value(l.height); },
        [](Label& l, const Value& v) {
            l.height = v.asNumber();
            l.fixHeight();
        });
    // A label whose letters a floater animates; it is drawn and measured as a label.
    classes.host<Label>("LabelLetters", "Label");
}

void Label::init(const Record& desc) {
    Sprite::init(desc);
    // Set only after Sprite::init, so a setter that runs during it measures nothing. The refresh()
    // below then measures once, with the whole descriptor in place.
    initialised_ = true;
    refresh();
}

void Label::update(Millis) {
    // A text id is looked up again every frame, so that a text that changes shows at once.
    refresh();
}

// The id must be cleared as well, because shownText() prefers it and would go on showing the old
// text.
void Label::setText(std::string text) {
    text_ = std::move(text);
    textId_.clear();
    refresh();
}

void Label::setTextId(std::string id) {
    textId_ = std::move(id);
    text_.clear();
    refresh();
}

// 12 is shown without decimals, 2.5 with two places. A label without an engine has no language to
// ask and uses the plain formatter with default marks.
std::string Label::numberText(double value) const {
    // Scores and counts are whole; anything else keeps two places.
    const int decimals = isInteger(value) ? 0 : 2;
    return hasEngine() ? engine().texts().number(value, decimals) : crumb::numberText(value, {}, decimals);
}

std::string Label::shownText() const {
    // Only literal text passes through displayText(); a text found by its id is returned as the
    // table gives it.
    if (textId_.empty())
        return displayText(text_);
    if (!hasEngine())
        return {};
    if (auto found = engine().texts().getString(textId_))
        return *found;
    engine().resources().reportMissing("text", textId_);
    return {};
}

// The lookup is repeated only when `font` differs from the name last resolved. A lookup that gave
// nullptr is kept in the same way, until the name changes.
const FontResource* Label::fontResource() const {
    if (font.empty() || !hasEngine())
        return nullptr;
    if (resolvedFont_ != font) {
        fontResource_ = engine().resources().font(font, {section});
        resolvedFont_ = font;
    }
    return fontResource_;
}

// Width limit and alignment always come from the label, even when unset or left at their defaults;
// line height and colours replace the font's only when the label has them. Without a font the base
// is a default TextStyle.
TextStyle Label::style() const {
    const FontResource* f = fontResource();
    TextStyle s = f ? f->style() : TextStyle{};
    s.maxWidth = maxWidth;
    s.align = align;
    if (lineHeight)
        s.lineHeight = *lineHeight;
    if (color0)
        s.color = *color0;
    if (color1)
        s.outlineColor = *color1;
    return s;
}

void Label::refresh() {
    if (!initialised_ || !hasEngine())
        return;
    // Without a shaper the size and scale stay as they are.
    TextShaper* shaper = engine().devices().text;
    if (!shaper)
        return;
    std::string words = shownText();
    TextStyle s = style();
    // The measured_ flag is needed for the first pass: an empty text in the default style would
    // equal the initial members and look already measured.
    if (!measured_ || words != measuredText_ || s != measuredStyle_) {
        const TextMetrics m = words.empty() ? TextMetrics{} : shaper->measure(words, s);
        if (!fixedWidth_)
            width = m.width;
        if (!fixedHeight_)
            height = m.height;
        // Kept apart from `width`, which may be a given box; fitting has to compare the text
        // itself.
        measuredWidth_ = m.width;
        measuredText_ = std::move(words);
        measuredStyle_ = std::move(s);
        measured_ = true;
    }
    // Outside the block above, because `fitWidth` is no part of the style and may change alone. A
    // text 200 wide with a `fitWidth` of 150 is scaled to 0.75, one 100 wide to 1. While it is
    // set, the result overwrites any scale given to the label, on each refresh.
    if (fitWidth && *fitWidth > 0)
        scaleX = scaleY = measuredWidth_ > *fitWidth ? *fitWidth / measuredWidth_ : 1.0;
}

void Label::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    // The picture goes first, so that the words lie on top of it.
    if (!image().empty())
        Sprite::drawSelf(canvas, transform, opacity);
    TextShaper* shaper = hasEngine() ? engine().devices().text : nullptr;
    if (!shaper || !shaped_.prepare(canvas, *shaper, shownText(), style()))
        return;
    // In a box 200 wide a text of 120 leaves 80 spare: centred it starts at 40, right-aligned at
    // 80. In a given width of 100 the spare is -20, so centred text starts at -10 and sticks out
    // equally on both sides.
    const double spare = width - shaped_.size().x;
    const double across = align == TextAlign::Center ? spare / 2 : (align == TextAlign::Right ? spare : 0);
    shaped_.draw(canvas, transform, {across, 0}, tint(opacity), blend);
}

} // namespace crumb
