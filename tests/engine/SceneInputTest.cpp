/*
 * Sends pointer events through the engine's scene manager and checks which button, node or dialog
 * acts on them. The fixture writes a scene description, runs it, shows the scene and gives three
 * nodes an onClick handler that adds the node's name to one shared list. Each test then taps at
 * fixed points and reads that list. The dialog tests also step time with frame(), because opening
 * and closing run over several frames and a dialog leaves the scene when its fade ends.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Scene.h"
#include "framework/Function.h"

namespace crumb {
namespace {

/// A dialog that notes what reaches it.
struct NoteDialog : Dialog {
    void onShow() override { shown = true; }
    // Returning true marks the press as taken. The point arrives as it was sent, not relative to
    // the dialog.
    bool onMouseLeftDown(Point at) override {
        presses.push_back(at);
        return true;
    }
    // Reached when a button inside the dialog has no action of its own; the command is then the
    // button's name, such as "DONE".
    void handleCommand(const std::string& command, Node&) override { commands.push_back(command); }
    void onClose() override { ++closes; }

    bool shown = false;
    std::vector<Point> presses;
    std::vector<std::string> commands;
    int closes = 0;
};

struct SceneInputTest : ::testing::Test, EngineFixture {
    SceneInputTest() {
        // At y 120, x 150 hits PLAY, x 350 hits QUICK and x 550 hits SIGN, while (700, 500) hits
        // none of them. Moving a node here means changing the points in the tests too.
        write("script/Scenes.desc", R"(scenes = { menu = { class = "Scene", sceneComponents = {
            { class = "Button", name = "PLAY", x = 100, y = 100, width = 100, height = 50 },
            { class = "Button", name = "QUICK", x = 300, y = 100, width = 100, height = 50,
              setup = { fireOnDown = true } },
            { class = "GameNode", name = "SIGN", x = 500, y = 100, width = 100, height = 50, clickable = true },
        } } })");
        engine.env().dofile("script/Scenes");
        engine.scenes().show("menu", "");
        // The handlers keep the name pointer by value, since the loop variable is gone when they
        // run; the string literals it points to last as long as the program.
        for (const char* name : {"PLAY", "QUICK", "SIGN"})
            scene().getChild(name)->set("onClick", Function::make(name, [this, name](Object*, Args) {
                                            clicks.push_back(name);
                                            return Value(true);
                                        }));
    }
    // Dereferences the current scene, so a scene must have been shown first.
    Scene& scene() { return *engine.scenes().current(); }
    void tap(PointerEvent::Phase phase, Point at) { engine.scenes().pointer(PointerEvent{phase, at, true}); }

    std::vector<std::string> clicks;
};

TEST_F(SceneInputTest, AButtonActsWhenReleasedOverItOrOnPressWhenSetSo) {
    tap(PointerEvent::Phase::Down, {150, 120});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(dynamic_cast<Button*>(scene().getChild("PLAY"))->pressed());
    tap(PointerEvent::Phase::Up, {150, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"PLAY"});

    // The count stays at 1 from the first click: a press alone adds nothing, and the release must
    // land on the same button.
    tap(PointerEvent::Phase::Down, {150, 120});
    tap(PointerEvent::Phase::Up, {700, 500}); // slid off: no click
    EXPECT_EQ(clicks.size(), 1u);

    tap(PointerEvent::Phase::Down, {350, 120});
    EXPECT_EQ(clicks.back(), "QUICK");
    tap(PointerEvent::Phase::Up, {350, 120});
    EXPECT_EQ(clicks.size(), 2u) << "a button that acts on press does not act again on release";

    tap(PointerEvent::Phase::Down, {550, 120});
    EXPECT_EQ(clicks.back(), "SIGN") << "any clickable node takes the tap as it lands";
}

TEST_F(SceneInputTest, AFailingHandlerIsReportedAndTheGameGoesOn) {
    // Takes the place of the recording handler from the fixture, so SIGN no longer adds to clicks.
    scene().getChild("SIGN")->set(
        "onClick", Function::make("broken", [](Object*, Args) -> Value { throw ScriptError("the sign fell off"); }));
    tap(PointerEvent::Phase::Down, {550, 120});
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(engine.errors().size(), 1u);
    EXPECT_NE(engine.errors()[0].find("the sign fell off"), std::string::npos);
    tap(PointerEvent::Phase::Down, {150, 120});
    tap(PointerEvent::Phase::Up, {150, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"PLAY"});
}

TEST_F(SceneInputTest, AClosedDialogFadesCallsItsHideHookAndLeaves) {
    // The shared pointer keeps the dialog alive after it has left the scene, so its parent can
    // still be read at the end.
    auto dialog = std::dynamic_pointer_cast<Dialog>(
        scene().newChild(Record{{"class", "Dialog"}, {"autoCenter", true}, {"width", 300}, {"height", 200}}));
    bool hidden = false;
    dialog->set("onHide", Function::make("hidden", [&](Object*, Args) {
                    hidden = true;
                    return Value();
                }));
    dialog->open();
    engine.frame(500);
    EXPECT_EQ(dialog->alpha, 1);
    EXPECT_EQ(dialog->screenPosition(), (Point{512, 384}));
    // Only starts the fade. The hook has not run after 100 ms but has after 200 ms, when the
    // dialog is also out of the tree.
    dialog->close();
    engine.frame(100);
    EXPECT_FALSE(hidden);
    engine.frame(100);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(SceneInputTest, ADescribedDialogOpensOverTheSceneAndTakesEveryTapWhileItIsOpen) {
    // The class must be registered before createDialog meets its name in the description.
    engine.classes().derive<NoteDialog>("NoteDialog", "Dialog");
    engine.env().runText(R"(dialogs = { note = { class = "NoteDialog", autoCenter = true, width = 300, height = 200,
        components = { { class = "Button", name = "DONE", x = 20, y = 20, width = 80, height = 40 } } } })",
                         "dialogs");
    EXPECT_EQ(scene().createDialog("missing"), nullptr);
    auto made = std::dynamic_pointer_cast<NoteDialog>(scene().createDialog("note"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), nullptr) << "made, not shown yet";
    // No frame runs between here and the taps below, so the dialog already takes input before its
    // opening has had any time.
    NoteDialog& note = dynamic_cast<NoteDialog&>(scene().openDialog(made));
    EXPECT_TRUE(note.shown);
    EXPECT_EQ(scene().children().back().get(), &note);

    tap(PointerEvent::Phase::Down, {150, 120}); // on the scene's button, under the dialog
    tap(PointerEvent::Phase::Up, {150, 120});
    EXPECT_TRUE(clicks.empty());
    ASSERT_EQ(note.presses.size(), 1u);
    EXPECT_EQ(note.presses[0], (Point{150, 120}));

    Node* done = note.getChild("DONE");
    // The middle of the 80 by 40 button in its own coordinates, turned into the point that the
    // scene manager expects.
    const Point onDone = done->toWorld({40, 20});
    tap(PointerEvent::Phase::Down, onDone);
    tap(PointerEvent::Phase::Up, onDone);
    EXPECT_EQ(note.commands, std::vector<std::string>{"DONE"}) << "a button without an action is the dialog's";
    // Still 1, from the earlier tap: the button took this press before the dialog's own handler.
    EXPECT_TRUE(note.presses.size() == 1u);

    // The second call comes while the first close is still fading and must not run onClose again.
    note.close();
    note.close();
    EXPECT_EQ(note.closes, 1);
    tap(PointerEvent::Phase::Down, {150, 120});
    EXPECT_TRUE(clicks.empty()) << "a closing dialog still covers the scene";
    // Lets the closing fade end, after which the same point reaches PLAY again.
    engine.frame(200);
    tap(PointerEvent::Phase::Down, {150, 120});
    tap(PointerEvent::Phase::Up, {150, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"PLAY"});
}

} // namespace
} // namespace crumb
