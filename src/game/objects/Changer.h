#pragma once

#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/IngredientButton.h"

namespace crumb {

/// A source that runs through up to twenty ingredients, its stages, while the heroine works at it, showing the
/// current one on a display. A tap during the work takes the ingredient shown at that moment; a work that runs
/// out without a tap gives nothing.
class Changer : public IngredientButton {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    std::vector<std::string> listPossibleIngredients() override;
    bool allowWork(Character* actor) override;
    /// The stage of that number (from 1) becomes the one given and shown.
    void setCurrentIngredientName(int stageNumber);
    bool onWorkStart(Task& work) override;
    bool onWorkClick(Task& work) override;
    bool onWorkUpdate(Task& work, Millis dt) override;
    void onWorkFinish(Task& work) override;

    /// The display's name until the level starts, then the display.
    Value stage;
    /// The stages' art names, in number order.
    std::vector<std::string> stages;
    bool clicked = false;

private:
    SpriteExt* display() const;
};

} // namespace crumb
