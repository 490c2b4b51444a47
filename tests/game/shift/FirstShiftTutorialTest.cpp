/*
 * Leads the first day's tutorial from its question to its end and checks that what it locked is
 * given back. The fixture puts the shift1_1 hooks on the level, builds the room and fetches the
 * tutorial from it. From then on the test taps an object or clicks a balloon, and runs frames
 * until the tutorial's state number shows the next step. That order matters, since the tour
 * unlocks its objects step by step.
 */
#include "SmallRoom.h"

#include "framework/Environment.h"
#include "game/customers/Customer.h"
#include "game/hints/HintManager.h"
#include "game/shifts/FirstShiftTutorial.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

using testing::SmallRoom;

/// The first day's guided tour in a small room with what it points at: the sunflower, the two lemonades, the
/// register, the father who leads it.
struct FirstShiftTutorialTest : SmallRoom {
    void SetUp() override {
        registerShiftHooks(engine.env());
        // All three share one place, which does no harm because the tests tap by name and not by
        // position.
        for (const char* source : {"sunflower", "lemonade", "glasslemonade"})
            objects.push_back(Record{{"class", "IngredientButton"},
                                     {"name", source},
                                     {"ingredientName", std::string("#") + source},
                                     {"x", 200},
                                     {"y", 600},
                                     {"width", 48},
                                     {"height", 48},
                                     {"workDuration", 300}});
        objects.push_back(Record{{"class", "CruCharacter"}, {"name", "bramwel"}, {"x", 560}, {"y", 650}});
        // These entries replace the small room's defaults whole. The heroine's record is still
        // added, but bramwel is the hero, and "#milk" has to be listed again to stay among the
        // products.
        Record extra{{"heroId", "bramwel"},
                     {"heroPosition", Record::make({{"x", 560}, {"y", 650}})},
                     {"extraProducts", Record::list({"#sunflower", "#lemonade", "#glasslemonade", "#milk"})}};
        for (const char* h :
             {"onLevelInitialized", "onMessageClick", "handleTrigger", "onCustomerGroupStateEnter", "onWorkFinish"})
            extra.set(Key(h), engine.env().findHook(std::string("shift1_1.") + h));
        build(extra);
        // Must follow the build, since it asks the finished level. A failed assertion in SetUp
        // keeps the test body from running with a null tutorial.
        tutorial = FirstShiftTutorial::of(*level);
        ASSERT_NE(tutorial, nullptr);
    }

    /// Waits for the tutor's balloon of that text, which needs a click, and clicks it.
    void clickBalloon(const std::string& textId) {
        // The text must be the latest line shown and the tutor must still hold a message. Either
        // alone could let the click come when no balloon is waiting for it.
        ASSERT_TRUE(runUntil(
            [&] {
                const auto& lines = level->linesShown();
                return !lines.empty() && lines.back() == textId && !tutorial->tutor()->messages.empty();
            },
            20000))
            << textId;
        run(300);
        level->tasks().clickStory();
        run(100);
    }
    void waitFor(int state, Millis most = 60000) {
        // A fatal assertion leaves only this helper and the test goes on, so the state reached is
        // printed to tell the first stop from those that follow.
        ASSERT_TRUE(runUntil([&] { return tutorial->state() == state; }, most)) << "stuck at " << tutorial->state();
    }
    // Walks the whole tree under the game layer, nested nodes too, and lists names in walking
    // order. Two lists are therefore equal only if the same objects are clickable in the same
    // order.
    std::vector<std::string> clickableObjects() {
        std::vector<std::string> names;
        Node& layer = level->gameLayer();
        for (Node* n = layer.getNext(&layer); n; n = n->getNext(&layer))
            if (auto* o = dynamic_cast<LevelObject*>(n); o && o->clickable)
                names.push_back(o->name);
        return names;
    }
    // For guests, who are reached by pointer and not by name.
    void clickNode(LevelObject& o) { o.call(Hook<bool()>{"onClick"}); }

    FirstShiftTutorial* tutorial = nullptr;
};

TEST_F(FirstShiftTutorialTest, DecliningLeavesEverythingAsItWas) {
    const auto before = clickableObjects();
    // The answer goes straight to the tutorial, so the question need not be on show.
    tutorial->onMessageClick("no", "DO_TUTORIAL");
    EXPECT_EQ(tutorial->state(), FirstShiftTutorial::kNotStarted);
    EXPECT_EQ(clickableObjects(), before);
    tutorial->onMessageClick("yes", "SOMETHING_ELSE");
    EXPECT_EQ(tutorial->state(), FirstShiftTutorial::kNotStarted) << "only the tutorial's own question starts it";
}

TEST_F(FirstShiftTutorialTest, TheTourLeadsThroughACounterAndATableOrderThenGivesEverythingBack) {
    object("milk")->clickable = false; // something that was locked before the tour stays locked after it
    const auto before = clickableObjects();
    level->startStory(); // the morning's story asks the question; the tour's first words end it
    tutorial->onMessageClick("yes", "DO_TUTORIAL");
    EXPECT_EQ(tutorial->state(), 0);
    EXPECT_TRUE(clickableObjects().empty()) << "everything is locked while the father talks";
    EXPECT_FALSE(level->isGamePlayLevel);
    EXPECT_FALSE(level->tray().clickable);

    clickBalloon("TUTORIAL_1"); // the counter guest comes at once
    ASSERT_NE(group(1), nullptr);
    waitFor(1);
    EXPECT_EQ(clickableObjects(), std::vector<std::string>{"sunflower"}) << "only the arrowed object takes a click";
    EXPECT_TRUE(level->hintManager().hasArrow(""));

    click("sunflower");
    waitFor(2);
    EXPECT_FALSE(object("sunflower")->clickable) << "its click is given back, then locked again";
    // The state alone does not tell that the flower has reached the tray, so the guest is tapped
    // only when it is there.
    ASSERT_TRUE(runUntil([&] { return trayProducts() == std::vector<std::string>{"#sunflower"}; }, 10000));
    clickNode(*group(1)->main());
    waitFor(3);
    click("register");
    clickBalloon("TUTORIAL_5"); // the table pair comes at once
    waitFor(4);
    ASSERT_NE(group(2), nullptr);
    waitFor(5);
    click("lemonade");
    waitFor(6);
    click("glasslemonade");
    waitFor(7);
    // Only the number is checked: which lemonade lands first is left open.
    ASSERT_TRUE(runUntil([&] { return trayProducts().size() == 2; }, 10000));
    click("table1");
    waitFor(8);
    click("register");
    clickBalloon("TUTORIAL_8");
    waitFor(9);
    click("table1"); // the dirty table: cleaning it is the last step
    waitFor(10);
    // Clicks TUTORIAL_10, TUTORIAL_11 and TUTORIAL_12 in turn; the tour counts as finished only
    // after the last.
    for (int line = 10; line <= 12; ++line)
        clickBalloon("TUTORIAL_" + std::to_string(line));
    waitFor(FirstShiftTutorial::kFinished);
    EXPECT_EQ(clickableObjects(), before);
    EXPECT_TRUE(level->isGamePlayLevel);
    EXPECT_TRUE(level->tray().clickable);
    // The counter guest and the table pair.
    EXPECT_EQ(level->service().served(), 2);
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
