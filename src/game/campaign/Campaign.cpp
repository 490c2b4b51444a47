/*
 * Looks levels up in the global list `shifts`, which is fetched afresh on each call, so a list
 * replaced at run time takes effect at once. While the global is no record there are no levels:
 * the count is 0 and the lookups give nothing.
 */
#include "game/campaign/Campaign.h"

#include "framework/Environment.h"

namespace crumb {

namespace {
// Every entry is the folder, the level's name and the extension of description files.
constexpr std::string_view kFolder = "script/shifts/";
constexpr std::string_view kExtension = ".desc";
} // namespace

std::size_t Campaign::levelCount() const {
    const Record* list = env_.global("shifts").record();
    return list ? list->length() : 0;
}

std::optional<std::string> Campaign::levelFile(std::size_t number) const {
    const Record* list = env_.global("shifts").record();
    if (!list || number < 1 || number > list->length())
        return std::nullopt;
    return list->at(number).asString();
}

std::optional<std::size_t> Campaign::levelIndexFromFileName(std::string_view fileName) const {
    const Record* list = env_.global("shifts").record();
    if (!list)
        return std::nullopt;
    // The first match wins when a file is listed twice.
    for (std::size_t i = 1, n = list->length(); i <= n; ++i)
        if (list->at(i).asString() == fileName)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> Campaign::levelIndexFromShift(int restaurant, int shift) const {
    // Restaurant 2, shift 3 becomes "script/shifts/shift2_3.desc", which must equal the list entry
    // exactly.
    std::string file(kFolder);
    file += "shift" + std::to_string(restaurant) + "_" + std::to_string(shift);
    file += kExtension;
    return levelIndexFromFileName(file);
}

} // namespace crumb
