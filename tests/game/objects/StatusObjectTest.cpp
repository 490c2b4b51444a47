/*
 * Checks displays that show, hide, fade or change frame as a source button changes its state or
 * stock. There is no room here: the engine builds the objects from records and run() ticks the
 * displays by hand. Create the displays before calling crate(), because it links the new button to
 * the displays that exist at that moment.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/GameClasses.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/StatusObject.h"

namespace crumb {
namespace {

struct StatusObjectTest : ::testing::Test {
    // The class names must be bound before the first build, which finds an object's class by the
    // name in its record.
    StatusObjectTest() { bindGameClasses(engine.classes()); }

    StatusObject& display(Record desc) {
        desc.set("class", "StatusObject");
        displays.push_back(std::dynamic_pointer_cast<StatusObject>(engine.build(desc)));
        // The reference stays good when more displays are added, since the vector holds shared
        // pointers and the objects themselves do not move.
        return *displays.back();
    }
    /// A crate of up to three, which the displays follow.
    IngredientButton& crate() {
        button = std::dynamic_pointer_cast<IngredientButton>(engine.build(
            Record{{"class", "IngredientButton"}, {"ingredientName", "#apple"}, {"usesStock", true}, {"maxStock", 3}}));
        for (const auto& d : displays)
            button->statusObjects.emplace_back(d);
        return *button;
    }
    // Ticks the displays but not the button, so the button changes state when a test tells it to
    // and not through its own timers.
    void run(Millis ms) {
        for (const auto& d : displays)
            d->tick(ms);
    }

    // Declared before the engine, which is constructed with it; members are built in this order
    // and destroyed in reverse.
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::vector<std::shared_ptr<StatusObject>> displays;
    std::shared_ptr<IngredientButton> button;
};

TEST_F(StatusObjectTest, EachDisplayFollowsTheGroupOfItsStartStateAlone) {
    // The lamp names no start state and follows availability, the sign follows the stock, and the
    // stray names a state that belongs to neither group.
    StatusObject& lamp = display({{"readyVisible", true}, {"inactiveVisible", false}, {"inactiveAlpha", 0.25}});
    StatusObject& sign = display({{"startState", "empty"}, {"maxstockAlpha", 0.5}, {"readyVisible", false}});
    StatusObject& stray = display({{"startState", "asleep"}, {"asleepVisible", false}, {"readyVisible", true}});
    EXPECT_FALSE(lamp.visible);
    EXPECT_DOUBLE_EQ(lamp.alpha, 0.25) << "at build the alpha is taken at once";
    EXPECT_TRUE(sign.visible);
    EXPECT_FALSE(stray.visible) << "an unknown start state shows its own keys at build";

    IngredientButton& b = crate();
    b.setState(ButtonState::Available);
    run(200);
    EXPECT_TRUE(lamp.visible);
    EXPECT_DOUBLE_EQ(lamp.alpha, 1) << "outside build the alpha fades in over the fade time";
    EXPECT_TRUE(sign.visible) << "the stock sign ignores availability";
    EXPECT_FALSE(stray.visible) << "and a display of no group ignores everything";

    // Hidden by hand so that the next check proves something: reaching 3 of 3 must show the sign
    // again although it has no visible key for the full state.
    sign.visible = false;
    b.incStock(3);
    run(200);
    EXPECT_TRUE(sign.visible);
    EXPECT_DOUBLE_EQ(sign.alpha, 0.5) << "full";
    b.setState(ButtonState::Inactive);
    EXPECT_FALSE(lamp.visible);
    EXPECT_TRUE(sign.visible);
    for (const char* work : {"status_onWorkStart", "status_onWorkFinish"})
        for (StatusObject* d : {&lamp, &sign})
            d->callOperation(work);
    EXPECT_FALSE(lamp.visible) << "neither follows the work";
    EXPECT_TRUE(sign.visible);
}

TEST_F(StatusObjectTest, AFrameStaysShownAndFrameMinusOneKeepsTheOneBefore) {
    StatusObject& oven = display({{"prepareDoAnimation", true},
                                  {"prepareAnimation", "BAKE"},
                                  {"prepareCycles", -1},
                                  {"readyFrame", 2},
                                  {"decayFrame", -1}});
    IngredientButton& b = crate();
    // Each state gets 50 ms of ticks, so an animation still running from Prepare would have time
    // to overwrite the frame.
    b.setState(ButtonState::Prepare);
    run(50);
    b.setState(ButtonState::Available);
    run(50);
    EXPECT_EQ(oven.frame, 2) << "the animation of the state before does not take the frame back";
    b.setState(ButtonState::Decay);
    run(50);
    EXPECT_EQ(oven.frame, 2);
}

TEST_F(StatusObjectTest, TheSourcesOwnLookPlaysBesideTheDisplays) {
    StatusObject& lamp = display({{"prepareAlpha", 0.5}});
    IngredientButton& b = crate();
    b.setState(ButtonState::Prepare);
    run(200);
    EXPECT_DOUBLE_EQ(lamp.alpha, 0.5);
    EXPECT_EQ(b.currentAnimation(), "PREPARE") << "the display answers nothing, so the source plays its own look";
}

} // namespace
} // namespace crumb
