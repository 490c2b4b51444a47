#pragma once

#include <string>

#include "framework/Ref.h"
#include "game/tasks/Task.h"

namespace crumb {

class Node;

/// Covers the screen with a sprite on the level's top layer, which fades in, stays, fades out and (unless
/// `remove` is false) goes. Holds its place for the three times together unless `wait` is false.
class FadeScreenTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;
    void skip() override;

    Millis fadeIn = 0;
    Millis fadeDelay = 0;
    Millis fadeOut = 0;
    std::string image;
    std::string section;
    Value color;
    Value draw;
    double x = 0;
    double y = 0;
    double width = 1024;
    double height = 768;
    Value remove; ///< only false keeps the cover

private:
    Ref<Node> cover_;
};

} // namespace crumb
