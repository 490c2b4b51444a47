#pragma once

#include "engine/Scene.h"

namespace crumb {

/// The trophy cabinet: the eighteen trophies, those won in colour and the others as shadows. A tapped trophy
/// tells its name, what it asks and how far the player has come; a won one can have its fireworks again.
class SceneTrophy : public Scene {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onEnter() override;
    /// Shows what trophy n is about.
    void select(int n);
    int selected() const { return selected_; }

private:
    int selected_ = 0;
};

} // namespace crumb
