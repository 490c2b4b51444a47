/*
 * The tests follow hints that lead from one to the next: closing a bubble or tapping an object
 * with an arrow places the next arrow or opens the next bubble. The steps meet in the level's
 * hooks onHintClosed, onArrowRemoved and doCompoundArrow, which the tests reach by taps or call
 * directly. What comes next is read from the objects themselves, through properties such as
 * nextObject and hintTable, so a test sets these before it starts a chain. PlayedLevel supplies
 * the level, the things in it and the count of taps each one received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayedLevel.h"
#include "engine/Button.h"
#include "engine/Hooks.h"
#include "framework/ScriptError.h"
#include "game/hints/HintManager.h"

namespace crumb {
namespace {

struct HintChainsTest : PlayedLevel {
    HintManager& hints() { return level->hintManager(); }
    /// The arrows of an id that show anywhere in the level.
    std::vector<const HintArrow*> arrows(std::string_view id) const {
        std::vector<const HintArrow*> found;
        // The whole tree is walked because an arrow may sit in the drag layer or inside the object
        // it points at. Arrows already taken down can still be in the tree and are left out.
        for (const Node* n = level->getNext(level.get()); n; n = n->getNext(level.get()))
            if (const auto* a = dynamic_cast<const HintArrow*>(n); a && a->hintId == id && !a->takenDown())
                found.push_back(a);
        return found;
    }
    /// The one arrow of the id: where it stands and in which node.
    void expectArrow(std::string_view id, const Node& parent, Point at) {
        const auto found = arrows(id);
        // The assertion ends only this helper, not the calling test; it keeps found[0] from being
        // read when there is no arrow.
        ASSERT_EQ(found.size(), 1u) << id;
        EXPECT_EQ(found[0]->parent(), &parent) << id;
        // The position is in the parent's own coordinates, so an arrow on a table is given
        // relative to that table.
        EXPECT_EQ(found[0]->rest(), at) << id;
    }
    // The click wrapper keeps the earlier handler under this key, so its presence tells that the
    // object is wrapped.
    static bool wrapped(const Node& object) { return object.hasOwn("oldHintArrowClick"); }
    static Value ref(Node& node) { return node.shared_from_this(); }
};

TEST_F(HintChainsTest, SendingTheEntertainerLeadsFromTheBubbleToHerAndOnToTheTable) {
    Node& table = thing("table5-2", {500, 400, 120, 80});
    Node& bunny = thing("bunny", {300, 500, 40, 140});
    // The chain finds the entertainer through this property of the level.
    level->set("entertainerId", "bunny");
    HintBubble* bubble =
        hints().openHint(Record{{"hintId", "SendEntertainer"}, {"target", "table5-2"}, {"subject", "table5-2"}});
    ASSERT_NE(bubble, nullptr);
    tap(*bubble->button());
    expectArrow("Entertainer", level->dragLayer(), {300, 500 - 140});
    // The table the hint was about is stored on the entertainer, since her tap has to know where
    // the next arrow goes.
    EXPECT_EQ(bunny.get("hintTable"), ref(table));

    tap(bunny);
    EXPECT_EQ(taps["bunny"], 1) << "her own tap still runs";
    EXPECT_TRUE(arrows("Entertainer").empty());
    // The arrow is a child of the table, at the middle of its top edge: half of 120 is 60.
    expectArrow("EntertainTable", table, {60, 0});
    EXPECT_TRUE(wrapped(table));

    tap(table);
    EXPECT_TRUE(arrows("EntertainTable").empty());
    EXPECT_FALSE(wrapped(table)) << "the table taps as before";
    EXPECT_EQ(taps["table5-2"], 1);
}

TEST_F(HintChainsTest, ClosedHintsPlaceTheirArrowOpenTheirFollowerOrTakeArrowsDown) {
    Node& mushroom = thing("mushroom", {200, 300, 50, 40});
    Node& halvora = thing("halvora", {700, 420, 40, 140});
    // Five arrows are placed although the chain takes down four, so that the last shows nothing
    // more is removed.
    for (int i = 1; i <= 5; ++i)
        hints().placeArrow(ArrowRequest{"AllDecorationsArrow" + std::to_string(i), {}, Point{100.0 * i, 100}, {}});

    level->onHintClosed("EggReady", nullptr);
    // The middle of the mushroom's top edge: 200 + 50 / 2 = 225, at its y of 300.
    expectArrow("Mushroom", level->dragLayer(), {225, 300});
    EXPECT_TRUE(wrapped(mushroom));

    level->onHintClosed("PupNotHere", nullptr);
    const HintBubble* keepSearching = hints().openBubble("KeepSearching");
    ASSERT_NE(keepSearching, nullptr);
    EXPECT_FALSE(keepSearching->request().showButton);
    // With no button to press, a click anywhere has to close this bubble.
    EXPECT_TRUE(keepSearching->request().closeOnClickAnywhere);

    level->onHintClosed("MirethSadBar", nullptr);
    const HintBubble* dance = hints().openBubble("DoLittleDance");
    ASSERT_NE(dance, nullptr);
    EXPECT_FALSE(dance->request().showButton);
    // The follower looks up halvora in the level by name, as no subject was handed in with the
    // closed hint.
    EXPECT_EQ(dance->request().subject.get(), &halvora);
    EXPECT_EQ(dance->request().target.get(), &halvora);

    level->onHintClosed("AllDecorations", nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(arrows("AllDecorationsArrow" + std::to_string(i)).empty()) << i;
    EXPECT_EQ(arrows("AllDecorationsArrow5").size(), 1u) << "only the four arrows of the chain";
}

TEST_F(HintChainsTest, EachStepOfAnOrdersChainPointsAtTheNextSource) {
    struct Case {
        const char* removed;
        const char* next;
    };
    // Each pair is the arrow just removed and the one that must follow it.
    const Case cases[] = {{"CompoundOrdered", "compound_ordered_2"},
                          {"compound_ordered_2", "compound_ordered_3"},
                          {"JamEmpty", "jam_empty_2"},
                          {"PieReady", "pie_2"},
                          {"Pizza", "pizza_2"}};
    Node& from = thing("from", {100, 500, 60, 60});
    Node& to = thing("to", {300, 480, 80, 40});
    from.set("nextObject", ref(to));
    for (const Case& c : cases) {
        level->onArrowRemoved(c.removed, &from);
        // The arrow points at the centre of the next object: 300 + 80 / 2 = 340 and 480 + 40 / 2 =
        // 500.
        expectArrow(c.next, level->dragLayer(), {340, 500});
        EXPECT_TRUE(wrapped(to));
        // The arrow of one case must be gone before the next, since the same two objects serve
        // them all.
        hints().removeArrows("", false);
    }
    // This object has no nextObject, and the id below has no following step; both chains end
    // without an error.
    level->onArrowRemoved("CompoundOrdered", &to);
    level->onArrowRemoved("Mushroom", &from);
    EXPECT_TRUE(arrows("compound_ordered_2").empty()) << "without a next object the chain ends";
    EXPECT_TRUE(engine.errors().empty());
}

TEST_F(HintChainsTest, TappingTheSourcesOfACompoundOrderWalksItsChain) {
    Node& milk = thing("milk", {100, 500, 40, 60});
    Node& bread = thing("bread", {300, 500, 60, 40});
    Node& cheese = thing("cheese", {500, 500, 50, 50});
    // The order of the sources is set by linking each one to the next; the cheese has no link and
    // so ends the chain.
    milk.set("nextObject", ref(bread));
    bread.set("nextObject", ref(cheese));
    level->doCompoundArrow("CompoundOrdered", &milk);
    expectArrow("CompoundOrdered", level->dragLayer(), {120, 530});

    // One tap does three things: it runs the milk's own click, takes its arrow down and places the
    // next arrow on the bread.
    tap(milk);
    EXPECT_TRUE(arrows("CompoundOrdered").empty());
    expectArrow("compound_ordered_2", level->dragLayer(), {330, 520});
    tap(bread);
    expectArrow("compound_ordered_3", level->dragLayer(), {525, 525});
    tap(cheese);
    EXPECT_TRUE(arrows("compound_ordered_3").empty());
    EXPECT_FALSE(wrapped(cheese));
    // One tap for each source shows that the wraps pass the click on and do not run it twice.
    EXPECT_EQ(taps, (std::map<std::string, int>{{"bread", 1}, {"cheese", 1}, {"milk", 1}}));
}

TEST_F(HintChainsTest, ALevelsOwnCompoundArrowIsTheOneTheChainUses) {
    Node& from = thing("from", {100, 500, 60, 60});
    Node& to = thing("to", {300, 480, 80, 40});
    from.set("nextObject", ref(to));
    std::vector<std::string> asked;
    // A function set on the level itself takes the place of the class's method, and the chain must
    // go through it.
    level->set("doCompoundArrow", Function::make("own", [&](Object*, Args args) {
                   asked.push_back(args[0].asString() + " " + dynamic_cast<Node*>(args[1].object().get())->name);
                   return Value();
               }));
    level->onArrowRemoved("JamEmpty", &from);
    EXPECT_EQ(asked, std::vector<std::string>{"jam_empty_2 to"});
    // The replacement places nothing, so an arrow here would mean that the built-in method had run
    // as well.
    EXPECT_TRUE(arrows("jam_empty_2").empty());
}

TEST_F(HintChainsTest, TheHoneyHintFollowsItsArrowOnlyWhileItMayShow) {
    Node& honey = thing("honey", {400, 300, 50, 50});
    level->onArrowRemoved("HoneyOrdered", &honey);
    const HintBubble* ready = hints().openBubble("HoneyReady");
    ASSERT_NE(ready, nullptr);
    // The bubble points 22 to the right of the honey's x and 22 above its y: 400 + 22 and 300 -
    // 22.
    EXPECT_EQ(ready->request().at, (Point{422, 278}));

    // Clicking the panel closes the bubble and marks the hint as seen, which is why the second
    // removal opens nothing.
    ready->panel()->call(hooks::onClick);
    ASSERT_FALSE(hints().profile().mayShowHint("HoneyReady"));
    level->onArrowRemoved("HoneyOrdered", &honey);
    EXPECT_EQ(hints().openBubble("HoneyReady"), nullptr);
}

TEST_F(HintChainsTest, ChainsWhoseObjectsTheLevelLacksEndOrSayWhatIsMissing) {
    // A closed hint whose objects are not in the level ends quietly, as does an id that starts no
    // chain.
    level->onHintClosed("SendEntertainer", nullptr);
    level->onHintClosed("EggReady", nullptr);
    level->onHintClosed("SomethingElse", nullptr);
    EXPECT_TRUE(level->dragLayer().children().empty()) << "no entertainer, no mushroom: no arrow";
    EXPECT_EQ(hints().openBubble("KeepSearching"), nullptr);

    Node& bunny = thing("bunny", {300, 500, 40, 140});
    // The arrow hooks are stricter than the closing of hints: a missing object, or one without the
    // property its step needs, raises a script error.
    EXPECT_THROW(level->onArrowRemoved("Entertainer", nullptr), ScriptError);
    EXPECT_THROW(level->onArrowRemoved("Entertainer", &bunny), ScriptError) << "she has no hintTable";
    EXPECT_THROW(level->doCompoundArrow("CompoundOrdered", nullptr), ScriptError);
}

} // namespace
} // namespace crumb
