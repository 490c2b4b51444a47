#include "game/screens/SceneTrophy.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/career/CampaignFlow.h"
#include "game/career/TrophyRules.h"
#include "game/screens/TapAction.h"

namespace crumb {

namespace {

constexpr int kColumns = 6;
constexpr double kLeft = 137, kTop = 170, kStepX = 150, kStepY = 150;

} // namespace

void SceneTrophy::bind(Classes& classes) {
    classes.derive<SceneTrophy>("SceneTrophy", "Scene");
}

void SceneTrophy::init(const Record& desc) {
    Scene::init(desc);
    if (Node* back = getChild("BUTTON_BACK"))
        onTap(*back, [this] {
            if (CampaignFlow* flow = CampaignFlow::of(engine()))
                flow->backToCalendar();
        });
    if (Node* show = getChild("BUTTON_FIREWORKS"))
        onTap(*show, [this] {
            if (CampaignFlow* flow = CampaignFlow::of(engine()); flow && selected_ > 0)
                flow->showFireworks(selected_);
        });
}

void SceneTrophy::onEnter() {
    engine().sound().setMusicAndMood("CALENDAR", "", false, {"music"});
    CampaignFlow* flow = CampaignFlow::of(engine());
    Node* shelf = getChild("TROPHIES");
    if (!shelf)
        return;
    shelf->removeAllChildren();
    for (int n = 1; n <= kTrophyCount; ++n) {
        const bool won = flow && flow->progress().trophiesWon().contains(n);
        auto slot = shelf->newChild(Record{{"class", "Button"},
                                           {"name", "TROPHY_" + std::to_string(n)},
                                           {"image", won ? "TROPHY:scenetrophy" : "TROPHY_LOCKED:scenetrophy"},
                                           {"frame", won ? n - 1 : 0},
                                           {"x", kLeft + ((n - 1) % kColumns) * kStepX},
                                           {"y", kTop + ((n - 1) / kColumns) * kStepY},
                                           {"anchor", "center"}});
        auto& button = dynamic_cast<Button&>(*slot);
        button.clickSound = "SOUND_BUTTON";
        button.soundSection = "default";
        onTap(button, [this, n] { select(n); });
    }
    select(1);
}

void SceneTrophy::select(int n) {
    selected_ = n;
    CampaignFlow* flow = CampaignFlow::of(engine());
    const bool won = flow && flow->progress().trophiesWon().contains(n);
    if (auto* title = dynamic_cast<Label*>(getChild("TROPHY_NAME")))
        title->setTextId("TROPHY" + std::to_string(n));
    if (auto* text = dynamic_cast<Label*>(getChild("TROPHY_TEXT")))
        text->setTextId("TROPHY" + std::to_string(n) + "_TEXT");
    if (auto* progress = dynamic_cast<Label*>(getChild("TROPHY_PROGRESS"))) {
        std::string line;
        if (won) {
            line = engine().texts().getString("TEXT_TROPHY_WON").value_or("");
        } else if (flow) {
            const auto goals = trophyGoals(engine().env());
            const auto count = trophyCount(n, flow->progress().totals(), flow->progress().dayCounts());
            const std::int64_t goal = n <= static_cast<int>(goals.size()) ? goals[n - 1].goal : 0;
            if (count && trophyNeeded(n, goal) > 1)
                line = engine()
                           .texts()
                           .format("TEXT_TROPHY_PROGRESS",
                                   {static_cast<double>(*count), static_cast<double>(trophyNeeded(n, goal))})
                           .value_or("");
        }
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
