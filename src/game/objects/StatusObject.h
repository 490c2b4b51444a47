#pragma once

#include <optional>
#include <string>

#include "game/objects/SpriteExt.h"

namespace crumb {

class IngredientButton;

/// A display beside the sources that list it as a status object: a lamp over the oven, a sign over an empty
/// crate, a pot that steams while the heroine stirs. It follows one group of the sources' states (their
/// availability, their stock, or their work) and shows each state as its descriptor says: `<state>Visible`,
/// `Alpha`, `FadeTime`, `Animation`, `Frame`, `DoAnimation`, `Cycles`, `FrameTime` and `WhenFinished`. Its hooks
/// answer nothing, so that the source's own look plays as well.
class StatusObject : public SpriteExt {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Whether the state belongs to the group that the display follows.
    bool shouldShowState(std::string_view state) const;
    /// Shows the state; at build the display shows its start state whatever its group, and takes its alpha at once.
    void statusUpdate(std::string state, bool atBuild = false);

    // Availability.
    virtual void status_onStartPreparing(IngredientButton& button);
    virtual void status_onBecomeAvailable(IngredientButton& button);
    virtual void status_onDecay(IngredientButton& button);
    virtual void status_onDeactivate(IngredientButton& button);
    // Stock.
    void status_onDisplayStockChange(IngredientButton& button);
    // Work.
    void status_onWorkStart();
    void status_onWorkFinish();

    /// The state shown at build; its group is the one the display follows.
    std::string startState = "inactive";

private:
    /// The group of states that the display follows; nothing when its start state is none of them.
    std::optional<std::size_t> group_;
};

} // namespace crumb
