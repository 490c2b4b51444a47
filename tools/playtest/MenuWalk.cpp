/*
 * Drives the whole game through its menus and levels as a script of taps, keys and waits, all in
 * frames of fixed game time. The methods that act let frames run afterwards, so that the screen
 * has time to change before the next call looks at it. What does not come about is passed to fail,
 * mostly with the scene and dialog it happened on.
 */
#include "MenuWalk.h"

#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "RoomView.h"
#include "engine/Dialog.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {
constexpr Millis kStep = 16;
}

MenuWalk::MenuWalk(HeadlessGame& game, std::filesystem::path out)
    : game_(game), hands_(game.game()), menu_(game.engine(), hands_), out_(std::move(out)) {}

// Runs whole frames only, so a wait is rounded up: 300 ms become 19 frames, or 304 ms. Zero runs
// none.
void MenuWalk::run(Millis ms) {
    for (Millis t = 0; t < ms; t += kStep)
        game_.game().frame(kStep);
}

bool MenuWalk::reach(const std::string& scene, Millis most) {
    for (Millis t = 0; t < most; t += kStep) {
        auto& scenes = game_.engine().scenes();
        // A scene still in transition does not count, because MenuHands finds no control until the
        // transition is over.
        if (scenes.currentName() == scene && !scenes.inTransition())
            return true;
        game_.game().frame(kStep);
    }
    fail("never reached the scene " + scene);
    return false;
}

GameScene* MenuWalk::reachLevel(Millis most) {
    for (Millis t = 0; t < most; t += kStep) {
        auto& scenes = game_.engine().scenes();
        auto* scene = dynamic_cast<GameScene*>(scenes.current());
        // A finished level is not accepted, so one left over in the scene is not taken for the
        // level being waited for.
        if (scene && !scenes.inTransition() && scene->level() && !scene->level()->finished())
            return scene;
        game_.game().frame(kStep);
    }
    fail("no level came into the game scene");
    return nullptr;
}

void MenuWalk::playThrough(GameScene& scene, const std::string& player, const std::function<bool(CruLevel&)>& until,
                           Millis most) {
    // The seed is fixed at 1 so that each walk gives the player the same start; stories are
    // skipped, card games solved and the tour declined.
    auto person = Player::make(player, 1, true, CardPlay::Way::Solve, false);
    CruLevel* level = scene.level();
    if (!person || !level)
        return;
    RoomView view(scene, *level);
    Millis now = 0;
    // Without a condition of the caller's, the level has to finish.
    auto done = [&] { return until ? until(*level) : level->finished(); };
    for (; !done() && now < most; now += kStep) {
        person->step(now, view, hands_);
        game_.game().frame(kStep);
    }
    // Asked again after the loop, since the loop also ends when the time is up.
    if (!done())
        fail("a level did not come as far as the walk wanted on " + where());
}

bool MenuWalk::tap(const std::string& name, Millis after) {
    if (!menu_.tap(name)) {
        fail("could not tap " + name + " on " + where());
        return false;
    }
    run(after);
    return true;
}

void MenuWalk::type(const std::string& word) {
    if (!menu_.typeOnScreen(word))
        fail("could not type " + word);
    run(300);
}

void MenuWalk::key(KeyEvent event, Millis after) {
    game_.game().key(event);
    run(after);
}

// An empty string means that no dialog is open, or that there is no scene.
std::string MenuWalk::topDialog() const {
    Scene* scene = game_.engine().scenes().current();
    Dialog* top = scene ? scene->topDialog() : nullptr;
    return top ? top->dialogName : std::string();
}

void MenuWalk::expectDialog(const std::string& name) {
    if (topDialog() != name)
        fail("expected the dialog " + name + " on " + where());
}

// Closes notices one after another, since a new one may show once the last is gone, and returns
// their text ids in the order seen.
std::vector<std::string> MenuWalk::closeNotices() {
    std::vector<std::string> seen;
    while (topDialog() == "notice") {
        Scene* scene = game_.engine().scenes().current();
        const auto* text = dynamic_cast<const Label*>(scene->topDialog()->getChild("TEXT"));
        seen.push_back(text ? text->textId() : std::string());
        // A notice that cannot be closed would stay on top and keep the loop going for ever. Its
        // id is in the list by then.
        if (!tap("BUTTON_OK"))
            break;
    }
    return seen;
}

void MenuWalk::shot(const std::string& name) {
    if (out_.empty())
        return;
    game_.game().render();
    // The number goes up only for shots really taken and starts at 1, so the first shot named
    // "map" becomes 1-map.png.
    std::filesystem::create_directories(out_);
    const auto file = out_ / (std::to_string(++shots_) + "-" + name + ".png");
    game_.rasterizer().writePng(game_.canvas().readPixels(), file);
    nlohmann::ordered_json line;
    line["screen"] = name;
    line["scene"] = game_.engine().scenes().currentName();
    line["file"] = file.string();
    std::cout << dumpLine(line) << std::endl;
}

void MenuWalk::hover(const std::string& name, Millis ms) {
    // A control that is not found is no failure here; the time passes all the same.
    if (Node* node = menu_.find(name))
        hands_.moveTo(node->toWorld({node->width / 2, node->height / 2}));
    run(ms);
}

// Gives "map" for a bare scene of that name and "map/notice" with that dialog on top.
std::string MenuWalk::where() const {
    const std::string top = topDialog();
    return game_.engine().scenes().currentName() + (top.empty() ? "" : "/" + top);
}

} // namespace crumb::playtest
