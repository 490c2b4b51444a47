/*
 * Asks SDL for the preferred locales and takes the first, then falls back on the environment
 * variables in their usual order of precedence.
 */
#include "platform/DeviceLocale.h"

#include <SDL.h>

#include <cstdlib>

namespace crumb {

std::string deviceLocale() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string first;
        if (locales[0].language) {
            first = locales[0].language;
            if (locales[0].country)
                first += std::string("_") + locales[0].country;
        }
        // Frees the whole list, strings included, so the first locale had to be copied before.
        SDL_free(locales);
        if (!first.empty())
            return first;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace crumb
