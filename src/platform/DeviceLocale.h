#pragma once

#include <string>

namespace crumb {

/// The device's preferred locale ("de_DE", "pt-BR"), or empty when it tells none.
std::string deviceLocale();

} // namespace crumb
