/*
 * Fills the trophy cabinet from the player's profile and keeps its texts, ring and fireworks
 * button in step with the chosen slot. init wires the two buttons the scene comes with; onEnter
 * rebuilds the slots and ends by choosing the first; a tap on a slot calls select with that slot's
 * number. select keeps the number in selected_, which the fireworks button reads when it is
 * tapped. The profile is looked up at each use, and without one every trophy counts as not won.
 */
#include "game/screens/SceneTrophy.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/campaign/CampaignFlow.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/TapAction.h"

namespace crumb {

namespace {

constexpr int kColumns = 6;
constexpr int kTrophies = 18;

// Null when the engine has no CampaignScreens or the flow has no player, so callers test it before
// use.
const PlayerProfile* playerOf(Engine& engine) {
    CampaignScreens* screens = CampaignScreens::of(engine);
    return screens ? screens->flow().player() : nullptr;
}
// Centre of the first slot and the distance between centres: trophy 8 falls in column 7 % 6 = 1
// and row 7 / 6 = 1, so at x 287, y 320.
constexpr double kLeft = 137, kTop = 170, kStepX = 150, kStepY = 150;

} // namespace

void SceneTrophy::bind(Classes& classes) {
    classes.derive<SceneTrophy>("SceneTrophy", "Scene");
}

void SceneTrophy::init(const Record& desc) {
    Scene::init(desc);
    if (Node* back = getChild("BUTTON_BACK"))
        onTap(*back, [this] {
            if (CampaignScreens* screens = CampaignScreens::of(engine()))
                screens->backToCalendar();
        });
    if (Node* show = getChild("BUTTON_FIREWORKS"))
        onTap(*show, [this] {
            // selected_ is 0 until select has run, and 0 is no trophy. Whether the trophy is won
            // is not asked here: select hides the button for the others.
            if (CampaignScreens* screens = CampaignScreens::of(engine()); screens && selected_ > 0)
                screens->showFireworks(selected_);
        });
}

void SceneTrophy::onEnter() {
    engine().sound().setMusicAndMood("CALENDAR", "", false, {"music"});
    const PlayerProfile* player = playerOf(engine());
    Node* shelf = getChild("TROPHIES");
    if (!shelf)
        return;
    // Emptied first, so that entering again does not double the slots and newly won trophies
    // change their picture.
    shelf->removeAllChildren();
    for (int n = 1; n <= kTrophies; ++n) {
        const bool won = player && player->trophiesWon.contains(n);
        auto slot = shelf->newChild(Record{{"class", "Button"},
                                           {"name", "TROPHY_" + std::to_string(n)},
                                           {"image", won ? "TROPHY:scenetrophy" : "TROPHY_LOCKED:scenetrophy"},
                                           {"frame", won ? n - 1 : 0},
                                           {"x", kLeft + ((n - 1) % kColumns) * kStepX},
                                           {"y", kTop + ((n - 1) / kColumns) * kStepY},
                                           {"anchor", "center"}});
        // The cast is to a reference and throws if the child is not a Button, so the class named
        // in the record above has to stay one.
        auto& button = dynamic_cast<Button&>(*slot);
        button.clickSound = "SOUND_BUTTON";
        button.soundSection = "default";
        onTap(button, [this, n] { select(n); });
    }
    // Comes after the loop because select finds the slot by its name to put the ring on it.
    select(1);
}

void SceneTrophy::select(int n) {
    selected_ = n;
    CampaignScreens* screens = CampaignScreens::of(engine());
    const PlayerProfile* player = screens ? screens->flow().player() : nullptr;
    const bool won = player && player->trophiesWon.contains(n);
    if (auto* title = dynamic_cast<Label*>(getChild("TROPHY_NAME")))
        title->setTextId("TROPHY" + std::to_string(n));
    if (auto* text = dynamic_cast<Label*>(getChild("TROPHY_TEXT")))
        text->setTextId("TROPHY" + std::to_string(n) + "_TEXT");
    if (auto* progress = dynamic_cast<Label*>(getChild("TROPHY_PROGRESS"))) {
        std::string line;
        if (won) {
            line = engine().texts().getString("TEXT_TROPHY_WON").value_or("");
        } else if (player) {
            // How far the player has come, for a trophy that counts more than once.
            const Trophies& trophies = screens->flow().rules().trophies();
            // A trophy that needs only one gets no progress line. The count is capped at what is
            // needed: 12 out of 10 reads as 10 out of 10.
            if (const std::int64_t needed = trophies.needed(n); needed > 1)
                line = engine()
                           .texts()
                           .format("TEXT_TROPHY_PROGRESS",
                                   {static_cast<double>(std::min(trophies.progress(n, *player, {}), needed)),
                                    static_cast<double>(needed)})
                           .value_or("");
        }
        // Set even when empty, which wipes the line of the trophy chosen before.
        progress->setText(line);
    }
    if (Node* show = getChild("BUTTON_FIREWORKS"))
        show->visible = won;
    if (Node* ring = getChild("TROPHY_RING"))
        if (Node* slot = getChild("TROPHY_" + std::to_string(n))) {
            ring->x = slot->x;
            ring->y = slot->y;
        }
}

} // namespace crumb
