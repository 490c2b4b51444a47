#include "game/screens/CampaignScreens.h"

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "game/Game.h"
#include "game/campaign/LevelReport.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuDialog.h"
#include "game/screens/MenuSettings.h"

namespace crumb {

namespace {

using Stage = CampaignFlow::Stage;

/// The closed restaurant stays on the screen for a moment before what comes next.
constexpr double kAfterDay = 1500;
/// More steps without a screen than the campaign has levels would be a flow that goes round.
constexpr int kMostSteps = 256;

bool described(Engine& engine, std::string_view scene) {
    const Record* scenes = engine.env().global("scenes").record();
    return scenes && scenes->get(Key(scene)).record();
}

/// Switches to the scene unless it is the one shown already.
void showScene(Engine& engine, std::string_view scene, std::string_view transition = "defaultTransition") {
    SceneManager& scenes = engine.scenes();
    if (scenes.currentName() == scene && !scenes.inTransition())
        return;
    scenes.show(scene, described(engine, transition) ? transition : "defaultTransition");
}

bool hasFile(Engine& engine, const std::string& file) {
    const auto found = engine.resources().dataFile(file);
    return found && std::filesystem::is_regular_file(*found);
}

void dayEnded(Engine& engine, CruLevel& level) {
    CampaignFlow* flow = campaignOf(engine);
    if (!flow || flow->stage() != Stage::Level)
        return;
    flow->finishLevel(reportOf(level));
    Scene* scene = Scene::of(level);
    if (!scene)
        return;
    doEvery(*scene, kAfterDay, [&engine, scene] {
        // The player may have left the day through its menu meanwhile.
        if (engine.scenes().current() == scene && !engine.scenes().inTransition())
            showProfileNotices(*scene, [&engine] { showCampaign(engine); });
        return Repeat::stop();
    });
}

void startLevel(Engine& engine, CampaignFlow& flow) {
    // Each day gets a scene of its own, so that the one before fades out whole.
    engine.scenes().show("game", "gameTransition");
    auto* scene = dynamic_cast<GameScene*>(engine.scenes().incoming());
    if (!scene)
        return;
    bool loaded = false;
    engine.guard("loading " + flow.level().name, [&] {
        scene->play(flow.level().file, flow.levelProfile());
        loaded = true;
    });
    if (loaded)
        scene->whenFinished = [&engine](CruLevel& level) { dayEnded(engine, level); };
    else
        leaveDayForMenu(engine); // the fault is logged; the player is not left before an empty room
}

void notice(Scene& scene, std::shared_ptr<std::vector<ProfileMessage>> messages, std::size_t next,
            std::function<void()> then) {
    auto* dialog = next < messages->size() ? dynamic_cast<DialogNotice*>(openMenuDialog(scene, "notice")) : nullptr;
    if (!dialog) {
        if (then)
            then();
        return;
    }
    const ProfileMessage& m = (*messages)[next];
    scene.engine().log().warning("profile: " + m.text + ": " + m.detail);
    dialog->put(m.header, m.text);
    dialog->whenClosed = [&scene, messages, next, then = std::move(then)] { notice(scene, messages, next + 1, then); };
}

} // namespace

bool playCampaign(Engine& engine) {
    CampaignFlow* flow = campaignOf(engine);
    if (!flow)
        return true;
    flow->begin();
    if (flow->stage() == Stage::ChoosePlayer)
        return false;
    // The game is over: what is left are the days to play again, on the calendar.
    if (flow->stage() == Stage::GameOver)
        flow->proceed();
    showCampaign(engine);
    return true;
}

void showCampaign(Engine& engine) {
    CampaignFlow* flow = campaignOf(engine);
    for (int step = 0; flow && step < kMostSteps; ++step) {
        switch (flow->stage()) {
        case Stage::Level:
            if (hasFile(engine, flow->level().file)) {
                startLevel(engine, *flow);
                return;
            }
            engine.log().info("campaign: passed over " + flow->level().name + ", a level the game lacks");
            flow->passOver();
            break;
        case Stage::DayResult:
            flow->proceed();
            break;
        case Stage::Calendar:
            if (described(engine, "interstitial")) {
                showScene(engine, "interstitial");
                return;
            }
            if (!flow->playNext()) {
                showScene(engine, "selection");
                return;
            }
            break;
        case Stage::GameOver:
            showScene(engine, "selection", "endGameTransition");
            return;
        case Stage::Menu:
        case Stage::ChoosePlayer:
            showScene(engine, "selection");
            return;
        }
    }
}

void leaveDayForCalendar(Engine& engine) {
    CampaignFlow* flow = campaignOf(engine);
    if (!flow) {
        showScene(engine, "selection");
        return;
    }
    flow->leaveLevel();
    if (flow->stage() == Stage::DayResult)
        flow->proceed();
    showScene(engine,
              flow->stage() == Stage::Calendar && described(engine, "interstitial") ? "interstitial" : "selection");
}

void leaveDayForMenu(Engine& engine) {
    if (CampaignFlow* flow = campaignOf(engine)) {
        flow->leaveLevel();
        flow->toMenu();
    }
    showScene(engine, "selection");
}

void showProfileNotices(Scene& scene, std::function<void()> then) {
    Profiles* profiles = profilesOf(scene.engine());
    auto messages = std::make_shared<std::vector<ProfileMessage>>();
    if (profiles)
        *messages = profiles->takeMessages();
    notice(scene, std::move(messages), 0, std::move(then));
}

} // namespace crumb
