/*
 * The tests cover the hint manager's two kinds of help: bubbles, opened by openHint, and arrows,
 * set by placeArrow. Both are asked for with a record that names a hintId and either an object or
 * a point. For bubbles they check how often one opens, what closes it and where it points; the
 * profile remembers which hints may no longer show. For arrows they check that a repeated request
 * makes no second one and that removal tells whether there was anything to remove. Time passes
 * only through run(), which fades and the following of a target depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayedLevel.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "game/hints/HintManager.h"

namespace crumb {
namespace {

struct HintManagerTest : PlayedLevel {
    HintManagerTest() {
        // The level hears of every bubble that closes, as a level description's hook would.
        level->set("onHintClosed", Function::make("heard", [this](Object*, Args args) {
                       // A hint need not have a subject; the cast then gives null and the id alone
                       // is noted.
                       const auto* about = dynamic_cast<const Node*>(args[1].object().get());
                       closed.push_back(args[0].asString() + (about ? " " + about->name : ""));
                       return Value();
                   }));
    }
    HintManager& hints() { return level->hintManager(); }
    std::size_t bubblesShown() const {
        const auto& layer = level->topLayer().children();
        // The layer may hold other nodes, so the cast picks out the bubbles, and those already
        // removed are not counted.
        return static_cast<std::size_t>(std::count_if(layer.begin(), layer.end(), [](const auto& n) {
            return dynamic_cast<const HintBubble*>(n.get()) && !n->isRemoved();
        }));
    }
    /// Where the bubble's tail points, on the screen.
    static Point tip(const HintBubble& bubble) {
        const Node* tail = bubble.getChild("tail");
        // The anchor is converted to world coordinates, so it can be compared with the place of a
        // target in the room.
        return tail->toWorld(tail->anchorPoint());
    }
    std::vector<std::string> closed;
};

TEST_F(HintManagerTest, AskedEveryFrameAHintShowsOnceAndNotAgainOnceClosed) {
    thing("table", {400, 400, 120, 80});
    const Record hint{{"hintId", "SendEntertainer"}, {"target", "table"}, {"subject", "table"}};
    // Game code may ask for the same hint in each frame; as long as its bubble is open, no second
    // one may appear.
    for (int frame = 0; frame < 5; ++frame) {
        hints().openHint(hint);
        run(16);
    }
    EXPECT_EQ(bubblesShown(), 1u);
    HintBubble* bubble = hints().openBubble("SendEntertainer");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->button(), nullptr) << "a bubble has its button unless told otherwise";

    tap(*bubble->button());
    EXPECT_EQ(closed, std::vector<std::string>{"SendEntertainer table"}) << "the level hears what the hint was about";
    EXPECT_FALSE(hints().profile().mayShowHint("SendEntertainer"));
    // Thirty frames of 16 ms give the closed bubble 480 ms to fade, while the continued requests
    // must not bring it back.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(hints().openHint(hint), nullptr);
        run(16);
    }
    EXPECT_EQ(bubblesShown(), 0u) << "the closed bubble has faded and gone";
    EXPECT_EQ(closed.size(), 1u);

    // Closing the bubble set the mark in the profile, so lifting the mark is enough to let the
    // hint open again.
    hints().profile().removeNeverShowHint("SendEntertainer");
    EXPECT_NE(hints().openHint(hint), nullptr) << "a hint made showable again opens again";
}

TEST_F(HintManagerTest, TheProfileDecidesWhetherAHintMayShow) {
    hints().profile().setNeverShowHint("EggReady");
    EXPECT_EQ(hints().openHint(Record{{"hintId", "EggReady"}, {"x", 300}, {"y", 300}}), nullptr);
    // The mark counts for one id; another hint at the same point still opens.
    EXPECT_NE(hints().openHint(Record{{"hintId", "PieReady"}, {"x", 300}, {"y", 300}}), nullptr);
    EXPECT_EQ(bubblesShown(), 1u);
}

TEST_F(HintManagerTest, TheButtonThePanelTheSubjectOrAnyTapWhenAskedCloseABubble) {
    thing("table", {100, 400, 120, 80});
    const Node& stool = thing("stool", {800, 600, 60, 60});
    // Where the tap lands: on the bubble's button, on its panel, on an unrelated object or on the
    // hint's subject.
    enum class Tap { Button, Panel, Stool, Table };
    struct Case {
        const char* hintId;
        Record settings;
        Tap where;
        bool closes;
        const char* heardBy; ///< the thing of the room that the tap reached, if any
    };
    // Closing and blocking are independent. With both set, a tap on the stool closes the bubble
    // but does not reach the stool; with blocking alone it does neither. A tap on the subject
    // closes the bubble and still reaches the table.
    const Case cases[] = {
        {"Ok", {}, Tap::Button, true, nullptr},
        {"PanelOnly", {{"showButton", false}}, Tap::Panel, true, nullptr},
        {"Elsewhere", {}, Tap::Stool, false, "stool"},
        {"Anywhere", {{"closeOnClickAnywhere", true}}, Tap::Stool, true, "stool"},
        {"AnywhereBlocked", {{"closeOnClickAnywhere", true}, {"blockInputToLevel", true}}, Tap::Stool, true, nullptr},
        {"Blocked", {{"blockInputToLevel", true}}, Tap::Stool, false, nullptr},
        {"OnItsSubject", {}, Tap::Table, true, "table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hintId);
        taps.clear();
        closed.clear();
        // A copy, as the cases are const and each needs its own id, target and subject.
        Record hint = c.settings;
        hint.set(Key("hintId"), c.hintId);
        hint.set(Key("target"), "table");
        hint.set(Key("subject"), "table");
        HintBubble* bubble = hints().openHint(hint);
        ASSERT_NE(bubble, nullptr);
        run(200);
        switch (c.where) {
        case Tap::Button:
            tap(*bubble->button());
            break;
        case Tap::Panel:
            tap(*bubble->panel());
            break;
        case Tap::Stool:
            tap(stool);
            break;
        case Tap::Table:
            // Near the table's bottom edge, which lies at 480, and away from the top edge where
            // the bubble's tail points.
            tap(Point{160, 470});
            break;
        }
        EXPECT_EQ(closed.size(), c.closes ? 1u : 0u);
        // A closed bubble no longer counts as open at once, before any time has passed for its
        // fade.
        EXPECT_EQ(hints().openBubble(c.hintId) == nullptr, c.closes);
        // The sum over all things shows that the tap reached nothing besides the expected object.
        int reached = 0;
        for (const auto& [name, count] : taps)
            reached += count;
        EXPECT_EQ(reached, c.heardBy ? 1 : 0);
        if (c.heardBy) {
            EXPECT_EQ(taps[c.heardBy], 1);
        }
        // A bubble that the tap left open is closed by hand, or it would still be there in the
        // next case.
        if (!c.closes)
            bubble->close();
        run(300);
    }
    EXPECT_EQ(bubblesShown(), 0u);
}

TEST_F(HintManagerTest, ABubblePointsAtItsTargetFromAboveOrBelowAndFollowsIt) {
    Node& table = thing("table", {400, 400, 120, 80});
    // The shelf's top is only 10 below the screen's edge, too little for a bubble above it.
    Node& shelf = thing("shelf", {600, 10, 100, 40});
    HintBubble* onTable = hints().openHint(Record{{"hintId", "Table"}, {"target", "table"}});
    HintBubble* onShelf = hints().openHint(Record{{"hintId", "Shelf"}, {"target", "shelf"}});
    // The offset is added to the point: 300 + 10 and 600 - 20 give the tip at (310, 580).
    HintBubble* atPoint = hints().openHint(
        Record{{"hintId", "Point"}, {"x", 300}, {"y", 600}, {"offset", Record::make({{"x", 10}, {"y", -20}})}});
    run(16);
    EXPECT_EQ(tip(*onTable), (Point{460, 400})) << "the middle of the target's top";
    EXPECT_LE(onTable->panel()->y + onTable->panel()->height, 400);
    // The shelf's middle is 600 + 100 / 2 = 650, and its bottom is 10 + 40 = 50.
    EXPECT_EQ(tip(*onShelf), (Point{650, 50})) << "no room above: from below, at the middle of its bottom";
    EXPECT_GE(onShelf->panel()->y, 50);
    EXPECT_EQ(tip(*atPoint), (Point{310, 580}));

    const double shelfPanelY = onShelf->panel()->y;
    // Moving the table 200 to the left moves the tip by the same amount, from 460 to 260.
    table.x = 200;
    shelf.removeFromParent();
    run(32);
    EXPECT_EQ(tip(*onTable), (Point{260, 400})) << "the bubble follows its target";
    EXPECT_EQ(onShelf->panel()->y, shelfPanelY) << "and stays where it was when its target has gone";
    EXPECT_TRUE(onShelf->getChild("tail")->visible);
}

TEST_F(HintManagerTest, RemovingArrowsAnswersWhetherThereWasOne) {
    Node& jar = thing("jar", {100, 100, 40, 60});
    HintArrow* onJar = hints().placeArrow(Record{{"hintId", "JamEmpty"}, {"parent", "jar"}});
    ASSERT_NE(onJar, nullptr);
    EXPECT_EQ(onJar->parent(), &jar);
    EXPECT_EQ(onJar->rest(), (Point{20, 0})) << "without a position: the middle of the parent's top edge";

    const Record pizza{{"hintId", "Pizza"}, {"x", 300}, {"y", 200}, {"type", "left"}};
    HintArrow* first = hints().placeArrow(pizza);
    EXPECT_EQ(first->parent(), &level->dragLayer()) << "without a parent: the drag layer";
    // The same id at the same place returns the arrow already there, so a request may be repeated
    // in each frame.
    EXPECT_EQ(hints().placeArrow(pizza), first) << "one arrow for one id at one place";
    hints().placeArrow(Record{{"hintId", "Pizza"}, {"x", 500}, {"y", 200}});
    // The same id at another place is a second arrow.
    EXPECT_EQ(level->dragLayer().children().size(), 2u);

    EXPECT_FALSE(hints().removeArrows("Mushroom"));
    // One call takes down both arrows of the id.
    EXPECT_TRUE(hints().removeArrows("Pizza"));
    EXPECT_FALSE(hints().hasArrow("Pizza")) << "an arrow that fades is no longer showing";
    // Both are already on their way out, so there is nothing left to remove, although they are
    // still children of the layer.
    EXPECT_FALSE(hints().removeArrows("Pizza"));
    run(16);
    EXPECT_EQ(level->dragLayer().children().size(), 2u) << "they fade first";
    run(400);
    EXPECT_TRUE(level->dragLayer().children().empty());

    EXPECT_TRUE(hints().hasArrow("JamEmpty"));
    // The second argument turns the fade off. A repeated call finds the arrow already taken down
    // and answers false.
    EXPECT_TRUE(hints().removeArrow(*onJar, false));
    EXPECT_FALSE(hints().removeArrow(*onJar, false));
    run(16);
    EXPECT_TRUE(jar.children().empty()) << "taken down without its fade, it goes at the end of the frame";

    hints().placeArrow(Record{{"hintId", "CompoundOrdered"}, {"parent", "jar"}});
    hints().placeArrow(Record{{"hintId", "HoneyOrdered"}, {"x", 10}, {"y", 10}});
    EXPECT_TRUE(hints().removeArrows(""));
    EXPECT_FALSE(hints().removeArrows(""));

    // The earlier arrows are gone, so this new one alone decides the answer below.
    hints().placeArrow(Record{{"hintId", "CompoundOrdered"}, {"parent", "jar"}});
    jar.removeFromParent();
    EXPECT_FALSE(hints().hasArrow("CompoundOrdered")) << "an arrow on an object that leaves goes with it";
}

} // namespace
} // namespace crumb
