#pragma once

#include <string>

namespace crumb {

/// A key pressed on a keyboard, or text typed with it. Letters and digits arrive as text; the keys that edit or
/// answer arrive as their own kind.
struct KeyEvent {
    enum class Kind { Text, Backspace, Enter, Escape };
    Kind kind = Kind::Text;
    std::string text; ///< UTF-8, for Text
};

} // namespace crumb
