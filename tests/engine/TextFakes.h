#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"
#include "engine/TextShaper.h"

namespace crumb::testing {

/// A shaper with a simple, exact metric: every character (code point) is half the font size wide, a line is
/// the line height or 1.25 sizes high, and lines wrap greedily at blanks beyond the maximum width.
class FakeShaper : public TextShaper {
public:
    // Splits at line feeds first and wraps each piece on its own. There is at least one line in
    // the result: an empty text gives one empty line, and "a\n" gives "a" and an empty line.
    static std::vector<std::string> lines(std::string_view utf8, const TextStyle& style) {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = utf8.find('\n', start);
            wrap(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), style, out);
            if (end == std::string_view::npos)
                return out;
            start = end + 1;
        }
    }
    static double widthOf(std::string_view utf8, const TextStyle& style) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so "Café" counts as 4
        // although it has 5 bytes. At size 20 it is 40 wide.
        const auto letters = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return static_cast<double>(letters) * style.size / 2;
    }

    TextMetrics measure(std::string_view utf8, const TextStyle& style) override {
        ++measures;
        lastStyle = style;
        const auto ls = lines(utf8, style);
        double widest = 0;
        for (const auto& l : ls)
            widest = std::max(widest, widthOf(l, style));
        const double lineHeight = style.lineHeight > 0 ? style.lineHeight : style.size * 1.25;
        // The outline is added on both sides, once for the whole block and not per line. Wrapping
        // ignores it, so the width returned can exceed the maximum width by twice the outline.
        return {widest + 2 * style.outline, static_cast<double>(ls.size()) * lineHeight + 2 * style.outline,
                static_cast<int>(ls.size())};
    }
    Pixels render(std::string_view utf8, const TextStyle& style, double scale) override {
        ++renders;
        rendered = std::string(utf8);
        // Goes through measure(), so each render also raises the measure count and replaces
        // lastStyle.
        const TextMetrics m = measure(utf8, style);
        Pixels p;
        p.width = static_cast<int>(std::ceil(m.width * scale));
        p.height = static_cast<int>(std::ceil(m.height * scale));
        p.data.assign(static_cast<std::size_t>(std::max(0, p.width * p.height)), 0xff000000u);
        return p;
    }
    bool hasGlyphs(std::string_view, const TextStyle&) override { return true; }

    int measures = 0;
    int renders = 0;
    std::string rendered;
    TextStyle lastStyle;

private:
    static void wrap(std::string_view paragraph, const TextStyle& style, std::vector<std::string>& out) {
        std::string line;
        std::size_t start = 0;
        // The comparison includes the end, so an empty paragraph or one that ends in a blank still
        // yields a last, empty word.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string_view::npos)
                end = paragraph.size();
            const std::string word(paragraph.substr(start, end - start));
            const std::string longer = line.empty() ? word : line + " " + word;
            // A line must hold something before it can break, so a word wider than the maximum
            // stands alone instead of looping or being cut. With size 20 and maximum 50, "ab cd
            // ef" gives "ab cd" (exactly 50, which still fits) and "ef".
            if (!line.empty() && style.maxWidth && widthOf(longer, style) > *style.maxWidth) {
                out.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        out.push_back(line);
    }
};

class FakeTexture : public Texture {
public:
    FakeTexture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

private:
    int w_, h_;
};

/// A canvas that keeps what it was asked to draw.
class FakeCanvas : public Canvas {
public:
    struct Draw {
        // Not owned: valid only while the caller keeps the texture that was drawn.
        const Texture* texture;
        Rect source;
        Affine transform;
        double width, height;
        Color tint;
    };

    double pixelScale() const override { return scale; }
    Rect viewport() const override { return {0, 0, 1024 * scale, 768 * scale}; }
    std::unique_ptr<Texture> upload(const Pixels& pixels) override {
        ++uploads;
        return std::make_unique<FakeTexture>(pixels.width, pixels.height);
    }
    void clear(Color) override {}
    void drawTexture(const Texture& texture, const Rect& source, const Affine& transform, double width, double height,
                     Color tint, BlendMode) override {
        draws.push_back({&texture, source, transform, width, height, tint});
    }
    void fillRect(const Affine&, double, double, Color, BlendMode) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void present() override {}
    Pixels readPixels() override { return {}; }

    double scale = 1;
    int uploads = 0;
    std::vector<Draw> draws;
};

} // namespace crumb::testing
