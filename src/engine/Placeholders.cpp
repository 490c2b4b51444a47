/*
 * Counts and fills "%d" marks with a left-to-right search that resumes behind each mark, so a word
 * put in for a mark is never searched itself.
 */
#include "engine/Placeholders.h"

namespace crumb {

namespace {
constexpr std::string_view kPlaceholder = "%d";
}

std::size_t countPlaceholders(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find(kPlaceholder); at != std::string_view::npos;
         at = text.find(kPlaceholder, at + kPlaceholder.size()))
        ++count;
    return count;
}

std::string fillPlaceholders(std::string_view text, std::span<const std::string> words) {
    std::string out;
    out.reserve(text.size() + 8 * words.size());
    std::size_t next = 0;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(kPlaceholder, from);
        out.append(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return out;
        if (next < words.size())
            out += words[next];
        // Counts on past the last word, so later marks vanish: "%d/%d" with the single word "3"
        // gives "3/".
        ++next;
        from = at + kPlaceholder.size();
    }
}

} // namespace crumb
