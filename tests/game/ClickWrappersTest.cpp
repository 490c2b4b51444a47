/*
 * The tests wrap an object's onClick or groupLeave with the hint wrappers, call it and check both
 * the effects and what handler is left behind. HintServices is a set of callbacks, which the
 * fixture fills with fakes that write to a diary and answer from a set of showing arrows. The
 * order of the wrappers' requests can thus be compared as plain text, without a hint manager.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/hints/ClickWrappers.h"

namespace crumb {
namespace {

class Clickable : public Object {
public:
    // Bound by name so that a handler set on the object itself can take the place of the class's
    // method, which is what the wrappers rely on.
    static void bind(Classes& classes) { classes.host<Clickable>("Clickable").method("onClick", &Clickable::onClick); }
    virtual bool onClick() {
        ++clicks;
        return true;
    }
    int clicks = 0;
};

const Hook<bool()> onClick{"onClick"};

struct ClickWrappersTest : ::testing::Test {
    ClickWrappersTest() {
        Clickable::bind(classes);
        object = classes.build<Clickable>(Record{{"class", "Clickable"}});
        hints.hasArrow = [this](std::string_view id) { return showing.count(std::string(id)) > 0; };
        // The request is noted even when no arrow shows, and the answer tells whether one did.
        // Erasing the id makes a repeated removal answer false.
        hints.removeArrows = [this](std::string_view id, bool) {
            diary.push_back("remove " + std::string(id));
            return showing.erase(std::string(id)) > 0;
        };
        hints.setNeverShowHint = [this](std::string_view id) { diary.push_back("never " + std::string(id)); };
        hints.removeNeverShowHint = [this](std::string_view id) { diary.push_back("again " + std::string(id)); };
        hints.onArrowRemoved = [this](std::string_view id, Object&) { diary.push_back("next " + std::string(id)); };
    }
    RecordingLog log;
    Classes classes{log};
    std::shared_ptr<Clickable> object;
    HintServices hints;
    std::set<std::string> showing;
    std::vector<std::string> diary;
};

TEST_F(ClickWrappersTest, ANeverShowWrapActsOnceAndLeavesTheObjectAsItWas) {
    switchNeverShowHintClick(*object, "EggOrdered", hints);
    EXPECT_TRUE(object->call(onClick));
    // The second call is a plain click: the count reaches 2 while the diary keeps its single
    // entry.
    EXPECT_TRUE(object->call(onClick));
    EXPECT_EQ(object->clicks, 2);
    EXPECT_EQ(diary, std::vector<std::string>{"never EggOrdered"});
    EXPECT_FALSE(object->hasOwn("onClick")) << "the class's click is in force again";
    EXPECT_FALSE(object->hasOwn("oldShowHintClick"));
}

TEST_F(ClickWrappersTest, ASecondArrowWrapReplacesTheFirstAndOnlyAShowingArrowGoesOn) {
    showing = {"CompoundOrdered", "compound_ordered_2"};
    switchHintArrowClick(*object, "CompoundOrdered", hints);
    // The first wrap is replaced rather than nested, or the click would also remove the arrow of
    // CompoundOrdered, which is showing too.
    switchHintArrowClick(*object, "compound_ordered_2", hints);
    object->call(onClick);
    EXPECT_EQ(diary, (std::vector<std::string>{"remove compound_ordered_2", "next compound_ordered_2"}));
    EXPECT_FALSE(object->hasOwn("onClick"));

    diary.clear();
    switchHintArrowClick(*object, "gone", hints);
    object->call(onClick);
    EXPECT_EQ(diary, std::vector<std::string>{"remove gone"}) << "no arrow was showing: the chain ends";
    // One click for each of the two calls, so the class's own handler ran under both wraps.
    EXPECT_EQ(object->clicks, 2);
}

TEST_F(ClickWrappersTest, AHandlerInstalledAfterTheWrapIsNotThrownAway) {
    switchHintArrowClick(*object, "Mushroom", hints);
    int eventClicks = 0;
    auto eventHandler = Function::make("event click", [&](Object*, Args) {
        ++eventClicks;
        return Value(true);
    });
    object->set("onClick", eventHandler); // an event takes the object over
    // The handler in force is now the event's, so this wrap has to keep that one and not the click
    // saved by the first wrap.
    switchHintArrowClick(*object, "Mushroom", hints);
    object->call(onClick);
    object->call(onClick);
    EXPECT_EQ(eventClicks, 2) << "the event's handler survives the second wrap and its use";
    // Comparing pointers shows that the very same function is back.
    EXPECT_EQ(object->own("onClick").functionPtr(), eventHandler);
}

TEST_F(ClickWrappersTest, AGroupIsWrappedOnceAndBringsItsChainDownWhenItLeaves) {
    int left = 0;
    object->set("groupLeave", Function::make("leave", [&](Object*, Args) {
                    ++left;
                    return Value();
                }));
    showing = {"jam_empty_2"};
    switchCustomerGroupLeave(*object, "JamEmpty", hints);
    // Wrapping twice must not double the effects: the leave handler runs once and each diary entry
    // appears once.
    switchCustomerGroupLeave(*object, "JamEmpty", hints);
    object->callOperation("groupLeave");
    EXPECT_EQ(left, 1);
    // Both arrows of the chain are asked to go, whichever of them shows, and then the hint is
    // allowed again.
    EXPECT_EQ(diary, (std::vector<std::string>{"remove JamEmpty", "remove jam_empty_2", "again JamEmpty"}));
    EXPECT_EQ(object->own("groupLeave").function()->name(), "leave");
}

} // namespace
} // namespace crumb
