#pragma once

#include <optional>
#include <string>

#include "engine/ShapedText.h"
#include "engine/Sprite.h"
#include "engine/TextShaper.h"

namespace crumb {

class FontResource;

/// Words on the screen: a literal `text`, or a `textId` that is looked up each time the label is shown, set in
/// a `font` of the resource lists. `color0` and `color1` replace the font's fill and outline colours;
/// `maxWidth` wraps at words ("word" is the only `wrapStyle` there is), `align` places the lines and
/// `lineHeight` spaces them; a text wider than `fitWidth` is drawn smaller, all of it alike, so that it fits
/// (a caption in a box of its own). The label's size is the text's measure, except a width or height that is given;
/// in a box larger than the text, the text stands at the top, placed across by `align`.
class Label : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void update(Millis dt) override;

    /// A number as this label shows it: whole numbers in the language's digit groups, others with two places.
    std::string numberText(double value) const;
    /// Shows these words (and no text id any more).
    void setText(std::string text);
    /// Shows the text of this id (and no literal text any more).
    void setTextId(std::string id);
    const std::string& text() const { return text_; }
    const std::string& textId() const { return textId_; }
    /// The words shown now: the text of `textId` when one is set (nothing when the table has none, which is
    /// reported as missing), else `text`.
    std::string shownText() const;
    /// The font's style with the label's own settings over it.
    TextStyle style() const;
    /// Measures again when the words or the style have changed since the last measure.
    void refresh();
    /// Marks the width or height as given, so that the measure no longer sets it.
    void fixWidth() { fixedWidth_ = true; }
    void fixHeight() { fixedHeight_ = true; }

    std::string font;
    std::optional<double> maxWidth;
    std::optional<double> fitWidth;
    std::string wrapStyle = "word";
    TextAlign align = TextAlign::Left;
    std::optional<double> lineHeight;
    std::optional<Color> color0; ///< fill
    std::optional<Color> color1; ///< outline

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    const FontResource* fontResource() const;

    std::string text_;
    std::string textId_;
    bool initialised_ = false;
    bool fixedWidth_ = false;
    bool fixedHeight_ = false;
    bool measured_ = false;
    double measuredWidth_ = 0;
    std::string measuredText_;
    TextStyle measuredStyle_;
    mutable std::string resolvedFont_;
    mutable const FontResource* fontResource_ = nullptr;
    mutable ShapedText shaped_;
};

} // namespace crumb
