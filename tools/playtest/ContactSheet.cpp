/*
 * Lays out a labelled sheet of either one animation set or one resource section on the engine's
 * canvas. The entry point at the end picks the kind of sheet; each kind first counts what it has
 * to show, derives its cell size from that, and then fills the cells from left to right and top to
 * bottom. People on both kinds go through drawFigure, which poses a single puppet again for each
 * cell, while Sheet holds the drawing helpers they share.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "engine/Puppet.h"
#include "engine/Rasterizer.h"
#include "engine/TextShaper.h"

namespace crumb::playtest {

namespace {

constexpr double kWidth = 1024, kHeight = 768;
constexpr Color kPaper = Color::rgb(0xf7efdf), kBand = Color::rgb(0xefe3cb), kInk = Color::rgb(0x4a2c1d);
constexpr Color kTable = Color::rgb(0xd99a58), kTableEdge = Color::rgb(0x4a2c1d), kCloth = Color::rgb(0xf3d9a4);

// Holds references only, so it must not outlive the engine or the canvas. Its helpers take sheet
// coordinates, with y growing downwards.
struct Sheet {
    Engine& engine;
    Canvas& canvas;

    // The text is shaped at the canvas's pixel scale to stay sharp, and its size is divided back
    // into sheet units: at scale 2, a picture 100 pixels wide covers 50 units, so centred on x =
    // 200 it starts at 175. Without a text shaper the sheet is drawn without labels.
    void label(const std::string& text, double x, double y, double size, TextAlign align = TextAlign::Left,
               int weight = 700) const {
        TextShaper* shaper = engine.devices().text;
        if (!shaper || text.empty())
            return;
        TextStyle style;
        style.size = size;
        style.weight = weight;
        style.color = kInk;
        const double scale = canvas.pixelScale();
        const Pixels pixels = shaper->render(text, style, scale);
        if (pixels.empty())
            return;
        auto texture = canvas.upload(pixels);
        const double w = pixels.width / scale, h = pixels.height / scale;
        const double left = align == TextAlign::Center ? x - w / 2 : align == TextAlign::Right ? x - w : x;
        canvas.drawTexture(*texture, Rect{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)},
                           Affine::translation(left, y), w, h, Color::white(), BlendMode::Normal);
    }

    void band(double y, double h, Color c) const {
        canvas.fillRect(Affine::translation(0, y), kWidth, h, c, BlendMode::Normal);
    }

    /// The soft shadow that people stand on, when the lists have it.
    void shadow(double x, double y, double scale) const {
        // The shadow is optional: without the image, its texture or a rasterizer, the figure is
        // drawn without one.
        const ImageResource* image = engine.resources().image("CHARACTER_SHADOW:characters");
        Rasterizer* rasterizer = engine.devices().rasterizer;
        if (!image || !rasterizer)
            return;
        const Texture* texture = image->texture(canvas, *rasterizer);
        const auto size = image->frameSize(*rasterizer);
        if (!texture || !size)
            return;
        const double w = size->x * scale, h = size->y * scale;
        canvas.drawTexture(*texture, image->frameSource(0), Affine::translation(x - w / 2, y - h / 2), w, h,
                           Color::white(), BlendMode::Normal);
    }
};

struct Figure {
    std::string direction;
    std::string animation;
    double frame = 0;
    std::string emotion;
    bool sitting = false;
};

// The puppet is shared between cells and keeps its state, so direction, emotion, sitting,
// animation, frame, scale and place are all set again each time. `ground` is the y of the feet,
// and x the middle of the figure.
void drawFigure(Sheet& sheet, const std::shared_ptr<Puppet>& puppet, const Figure& f, double x, double ground,
                double scale) {
    puppet->direction = f.direction;
    puppet->emotion = f.emotion;
    puppet->setSitting(f.sitting);
    // Seated figures are cut where a table of their own size would hide them.
    puppet->tableClipHeight = 0.42 * puppet->puppetSet()->skeleton().build().height;
    puppet->playAnimation(f.animation, -1, 0, Puppet::WhenFinished::Stay, false);
    // The frame is set after the animation has been chosen, since it is a position within that
    // animation.
    puppet->setFrame(f.frame);
    puppet->scaleX = puppet->scaleY = scale;
    puppet->x = x;
    puppet->y = ground;
    if (!f.sitting)
        sheet.shadow(x, ground, scale);
    puppet->render(sheet.canvas, Affine{}, 1);
    if (f.sitting) {
        // The table that a seated figure sits behind: its top where the figure is cut, a cloth hanging in front.
        const double top = ground - puppet->tableClipHeight * scale, w = 76 * scale, lip = 9 * scale;
        auto box = [&](double left, double y0, double width, double h, Color c) {
            sheet.canvas.fillRect(Affine::translation(left, y0), width, h, c, BlendMode::Normal);
        };
        // Each edge box is drawn first and reaches one unit past the box painted over it, which
        // leaves a thin outline. The cloth's edge has no extra unit at the top, where it meets the
        // table.
        box(x - w / 2 - 1, top - 1, w + 2, lip + 2, kTableEdge);
        box(x - w / 2, top, w, lip, kTable);
        box(x - w / 2 + 4 * scale - 1, top + lip, w - 8 * scale + 2, ground - top - lip - 6 * scale + 1, kTableEdge);
        box(x - w / 2 + 4 * scale, top + lip, w - 8 * scale, ground - top - lip - 6 * scale, kCloth);
    }
}

bool drawPuppetSheet(Engine& engine, const std::string& id) {
    auto set = engine.resources().puppet(id);
    if (!set)
        return false;
    Sheet sheet{engine, *engine.devices().canvas};
    auto puppet = std::dynamic_pointer_cast<Puppet>(engine.build(Record{{"class", "Puppet"}}));
    puppet->setPuppetSet(set);

    const std::vector<std::string> names = set->animationNames();
    // The empty name stands for the face without an emotion, and comes first so that it is always
    // shown.
    std::vector<std::string> emotions{""};
    for (const auto& [name, face] : set->emotions())
        emotions.push_back(name);
    const char* directions[] = {"down", "right", "up", "left"};
    const char* viewLabels[] = {"front", "right", "back", "left"};
    constexpr int kFrames = 3, kPerRow = 4 * kFrames;
    const double labelColumn = 128, cell = (kWidth - labelColumn) / kPerRow, header = 30;
    // Each emotion takes two cells, and the division rounds up: 8 emotions need 16 cells, which
    // makes 2 rows of 12.
    const int emotionRows = static_cast<int>((emotions.size() * 2 + kPerRow - 1) / kPerRow);
    const int rows = static_cast<int>(names.size()) + emotionRows;
    // One scale for every set, so that sheets show who is taller; smaller when there are many rows.
    const double rowHeight = std::min(118.0, (kHeight - header) / std::max(1, rows));
    // Of the row height, 18 units are kept free around the figure. With 10 rows, a row is 73.8
    // high and the scale is 55.8 / 146, about 0.38.
    const double scale = std::min(0.7, (rowHeight - 18) / 146);

    sheet.canvas.clear(kPaper);
    sheet.label(set->name(), 12, 6, 15);
    for (int v = 0; v < 4; ++v)
        sheet.label(viewLabels[v], labelColumn + (v + 0.5) * kFrames * cell, 8, 12, TextAlign::Center, 600);
    double y = header;
    int row = 0;
    for (const auto& name : names) {
        const PuppetAnimation* animation = set->animation(name);
        if (row++ % 2 == 0)
            sheet.band(y, rowHeight, kBand);
        sheet.label(name, 12, y + rowHeight / 2 - 16, 13);
        const int count = animation->frameCount();
        sheet.label(std::to_string(count) + (count == 1 ? " frame, " : " frames, ") +
                        std::to_string(static_cast<int>(animation->frameTime())) + " ms",
                    12, y + rowHeight / 2 + 2, 9, TextAlign::Left, 400);
        for (int v = 0; v < 4; ++v)
            for (int k = 0; k < kFrames; ++k) {
                // The samples are spread evenly from the start and leave out the end: 8 frames
                // give 0, 2.67 and 5.33. An animation of one frame gives 0, 0.33 and 0.67, all
                // within that frame.
                const double frame = animation->frameCount() * static_cast<double>(k) / kFrames;
                const double x = labelColumn + (v * kFrames + k + 0.5) * cell;
                drawFigure(sheet, puppet, {directions[v], name, frame, "", name == "SIT"}, x, y + rowHeight - 10,
                           scale);
            }
        y += rowHeight;
    }
    // `row` now equals the number of animations, so the striping carries on; the emotion rows
    // share one band, however many they are.
    if (row % 2 == 0)
        sheet.band(y, rowHeight * emotionRows, kBand);
    sheet.label("emotions", 12, y + rowHeight / 2 - 8, 13);
    // Even cells show the front view and odd ones the right view of the same emotion. Since a row
    // holds an even number of cells, a pair is never split, and its label can sit on the border
    // between the two.
    for (std::size_t i = 0; i < emotions.size() * 2; ++i) {
        const auto& emotion = emotions[i / 2];
        const int column = static_cast<int>(i % kPerRow);
        const double rowTop = y + rowHeight * static_cast<double>(i / kPerRow);
        const double x = labelColumn + (column + 0.5) * cell;
        drawFigure(sheet, puppet, {i % 2 ? "right" : "down", "", 0, emotion, false}, x, rowTop + rowHeight - 18, scale);
        if (i % 2 == 0)
            sheet.label(emotion.empty() ? "neutral" : emotion, x + cell / 2, rowTop + rowHeight - 15, 9,
                        TextAlign::Center, 600);
    }
    return true;
}

bool drawSectionSheet(Engine& engine, const std::string& section) {
    const Record* list = engine.env().global("resourceList").record();
    const Record* entries = list ? list->get(Key(section)).record() : nullptr;
    if (!entries)
        return false;
    Sheet sheet{engine, *engine.devices().canvas};
    Rasterizer* rasterizer = engine.devices().rasterizer;
    std::vector<std::string> names;
    // Pictures and people; fonts and sounds have nothing to show.
    for (const auto& [key, value] : *entries)
        if (const Record* entry = value.record(); key.isString() && entry)
            if (const std::string& kind = entry->get(Key("class")).asString(); kind == "Image" || kind == "Puppet")
                names.push_back(key.string());
    // Sorting makes the layout independent of the order in which the record yields its entries.
    std::sort(names.begin(), names.end());
    const double header = 30;
    // The factor gives more columns than rows: 40 names make ceil(sqrt(56)) = 8 columns, 128 wide,
    // and 5 rows. The lower limits on columns and rows keep the divisions valid for an empty
    // section.
    const int columns = std::max(4, static_cast<int>(std::ceil(std::sqrt(names.size() * 1.4))));
    const double cellW = kWidth / columns;
    const int rowCount = std::max(1, static_cast<int>((names.size() + columns - 1) / columns));
    const double cellH = std::min(cellW * 1.1, (kHeight - header) / rowCount);
    sheet.canvas.clear(kPaper);
    sheet.label(section, 12, 6, 15);
    auto puppet = std::dynamic_pointer_cast<Puppet>(engine.build(Record{{"class", "Puppet"}}));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const double x = (i % columns) * cellW, y = header + (i / columns) * cellH;
        // Resources are looked up by name and section together, joined by a colon.
        const std::string id = names[i] + ":" + section;
        const std::string kind = entries->get(Key(names[i])).record()->get(Key("class")).asString();
        const double boxW = cellW - 12, boxH = cellH - 26;
        if (kind == "Puppet") {
            if (auto set = engine.resources().puppet(id)) {
                puppet->setPuppetSet(set);
                // A figure is shrunk to fit its cell but never enlarged; the 8 added to its height
                // leave some room above the head.
                drawFigure(sheet, puppet, {"down", "", 0, "", false}, x + cellW / 2, y + cellH - 22,
                           std::min(1.0, boxH / (set->skeleton().build().height + 8)));
            }
        } else if (const ImageResource* image = kind == "Image" ? engine.resources().image(id) : nullptr) {
            const Texture* texture = rasterizer ? image->texture(sheet.canvas, *rasterizer) : nullptr;
            const auto size = rasterizer ? image->frameSize(*rasterizer) : std::nullopt;
            if (texture && size) {
                // The smallest ratio wins, so the picture keeps its proportions: 400 by 100 in a
                // box of 116 by 114 is scaled by 0.29 to 116 by 29. The limit of 1 keeps small
                // pictures at their own size.
                const double fit = std::min({1.0, boxW / size->x, boxH / size->y});
                const double w = size->x * fit, h = size->y * fit;
                sheet.canvas.drawTexture(*texture, image->frameSource(0),
                                         Affine::translation(x + (cellW - w) / 2, y + 6 + (boxH - h) / 2), w, h,
                                         Color::white(), BlendMode::Normal);
            }
        }
        // The name is written even when nothing could be drawn above it, so a missing picture
        // shows up as an empty, labelled cell.
        sheet.label(names[i], x + cellW / 2, y + cellH - 18, 10, TextAlign::Center, 600);
    }
    return true;
}

} // namespace

bool drawContactSheet(Engine& engine, const std::string& name) {
    if (!engine.devices().canvas)
        return false;
    const Record* list = engine.env().global("resourceList").record();
    // Sections are tried first, so a name that is both a section and an animation set gives the
    // section's sheet.
    if (list && list->get(Key(name)).record())
        return drawSectionSheet(engine, name);
    return drawPuppetSheet(engine, name);
}

} // namespace crumb::playtest
