#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/StatusObject.h"

namespace crumb {

class IngredientButton;
class Task;

/// A pan, an oven, a pot: the notify object of its input sources. What the heroine makes at a source is cooked
/// (its id, ".", and `productAppend`: "#pie#melon" gives "#pie#melon.ready") and lands on the first free one of
/// the cooker's output buttons (`button1` to `button20`), which prepares it, holds it ready and lets it decay like
/// any source. As a display it shows the availability of the buttons that list it, telling its
/// `overlayObject` first.
class Cooker : public StatusObject {
public:
    static void bind(Classes& classes);
    void onLevelInitialized() override;

    /// The first output button that is inactive, or nullptr when all are busy.
    IngredientButton* getAvailableButton();
    std::string getNewProductName(std::string product);

    std::optional<bool> notify_onWorkStart(IngredientButton& source, Task& work);
    std::optional<bool> notify_onCommit(IngredientButton& source, std::string product, double atX, double atY);

    void status_onStartPreparing(IngredientButton& button) override;
    void status_onBecomeAvailable(IngredientButton& button) override;
    void status_onDecay(IngredientButton& button) override;
    void status_onDeactivate(IngredientButton& button) override;

    /// The suffix of what it cooks; the level's menu takes it from this field of any object.
    std::string productAppend = "ready";
    /// The overlay display: its name until the level starts, then the display itself.
    Value overlayObject;

    static constexpr int kMostButtons = 20;

private:
    /// The cooked product flies from the tray's point to its output button.
    void flyIn(IngredientButton& button, Point from);
    void tellOverlay(std::string_view hook, IngredientButton& button);

    std::vector<Ref<IngredientButton>> buttons_;
};

} // namespace crumb
