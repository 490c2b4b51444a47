/*
 * Splits at the last colon: "a:b:c" is "a:b" in section "c". The default section serves only text
 * without a colon.
 */
#include "engine/ResourceId.h"

namespace crumb {

ResourceId ResourceId::parse(std::string_view text, std::string_view defaultSection) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return {std::string(text), std::string(defaultSection)};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

} // namespace crumb
