/*
 * Draws random pictures from one section of the resource list, for use on cards. Entries are first
 * filtered by kind, shape and file, then a partial shuffle picks among those left. The answer is
 * shorter than `count` when too few pass, and empty when no section is found.
 */
#include "game/level/RoomPictures.h"

#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {

const Record* sectionEntries(Engine& engine, const std::string& section) {
    const Record* lists = engine.env().global("resourceList").record();
    return lists && !section.empty() ? lists->get(Key(section)).record() : nullptr;
}

/// Whether a picture still shows what it is on an upright card: no long strip (a counter, a rug). Without a way to
/// draw pictures their sizes are not known, and every picture counts.
bool fitsACard(Engine& engine, const std::string& id) {
    constexpr double kLongest = 2.5;
    Rasterizer* rasterizer = engine.devices().rasterizer;
    const ImageResource* image = rasterizer ? engine.resources().image(id) : nullptr;
    const auto size = image ? image->frameSize(*rasterizer) : std::nullopt;
    if (!size || size->x <= 0 || size->y <= 0)
        return true;
    // Checked both ways: 250 by 100 fits, 260 by 100 or 100 by 260 does not.
    return size->x <= kLongest * size->y && size->y <= kLongest * size->x;
}

std::string roomBackground(const CruLevel& level) {
    const Record* room = level.get("room").record();
    return room ? room->get(Key("background")).asString() : std::string();
}

} // namespace

std::vector<std::shared_ptr<const RoomPicture>> randomRoomPictures(CruLevel& level, int count, int restaurant) {
    Engine& engine = level.engine();
    std::string section = "rest" + std::to_string(restaurant);
    const Record* entries = sectionEntries(engine, section);
    if (!entries) {
        // `section` changes along with `entries`, because the picture ids below are built from it.
        section = level.get("iconSection").asString();
        entries = sectionEntries(engine, section);
    }
    std::vector<std::shared_ptr<const RoomPicture>> pictures;
    if (!entries)
        return pictures;
    const std::string background = roomBackground(level);
    std::set<std::string> files;
    for (const auto& [key, value] : *entries) {
        const Record* entry = value.record();
        if (!key.isString() || !entry || entry->get(Key("class")).asString() != "Image" || key.string() == background ||
            entry->has(Key("slice")))
            continue;
        // Keys that share a file count as one picture, as `insert` refuses the second. The shape
        // is tested first, so a rejected entry does not claim its file.
        if (!fitsACard(engine, key.string() + ":" + section) ||
            !files.insert(entry->get(Key("file")).asString()).second)
            continue;
        pictures.push_back(std::make_shared<const RoomPicture>(RoomPicture{key.string(), key.string(), section}));
    }
    // The first `count` places of a shuffled list.
    Random& random = engine.random();
    const auto n = static_cast<std::int64_t>(pictures.size());
    // Each place swaps with itself or a later one, so places already drawn stay put and no picture
    // comes twice. Taking 3 of 10 needs three draws.
    for (std::int64_t i = 0; i < n && i < count; ++i)
        std::swap(pictures[static_cast<std::size_t>(i)], pictures[static_cast<std::size_t>(random.between(i, n - 1))]);
    // A negative count skips the loop and is raised to 0 here, since the cast would turn it into a
    // huge size.
    if (static_cast<int>(pictures.size()) > count)
        pictures.resize(static_cast<std::size_t>(std::max(count, 0)));
    return pictures;
}

} // namespace crumb
