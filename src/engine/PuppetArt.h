#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Rect.h"

namespace crumb {

class Rasterizer;

/// The drawings of a puppet's parts: SVG elements by id, looked for in a list of files (a character's own
/// first, shared ones after) and recoloured by the character's style sheet. A part is drawn about its joint at
/// the origin, and a part file's viewBox is centred on the origin. Each part's pixels are made on first use at
/// the canvas's scale, cut down to what the part paints, and kept until the scale changes.
class PuppetArt {
public:
    struct Part {
        const Texture* texture = nullptr;
        Rect box; ///< what the part paints, in layout units about its joint
    };

    PuppetArt(std::vector<std::filesystem::path> files, std::string css)
        : files_(std::move(files)), css_(std::move(css)) {}

    const std::vector<std::filesystem::path>& files() const { return files_; }
    const std::string& css() const { return css_; }

    /// The part of an id, or nothing when no file has it (or it paints nothing).
    const Part* part(std::string_view id, Canvas& canvas, Rasterizer& rasterizer) const;

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        Part part;
        bool found = false;
    };

    std::vector<std::filesystem::path> files_;
    std::string css_;
    mutable std::map<std::string, Entry, std::less<>> cache_;
    mutable double scale_ = 0;
};

} // namespace crumb
