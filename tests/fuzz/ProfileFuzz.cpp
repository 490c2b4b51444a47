// Feeds arbitrary bytes to the saved game's reader: the JSON reader, then the book's checks. Whatever is read must
// write and read back as the same, and nothing may crash, hang or throw.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/JsonDocument.h"
#include "game/profile/ProfileBook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = crumb::readJson(text);
    if (!json)
        return 0;
    const std::string written = crumb::writeJson(*json);
    const auto again = crumb::readJson(written);
    if (!again || crumb::writeJson(*again) != written)
        std::abort();
    if (const auto book = crumb::bookFromJson(*json, {})) {
        const std::string saved = crumb::writeJson(crumb::bookToJson(*book, "11.1"));
        const auto reread = crumb::readJson(saved);
        const auto bookAgain = reread ? crumb::bookFromJson(*reread, {}) : std::nullopt;
        if (!bookAgain || crumb::writeJson(crumb::bookToJson(*bookAgain, "11.1")) != saved)
            std::abort();
    }
    return 0;
}
