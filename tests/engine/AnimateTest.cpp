/*
 * Runs animations the way data files start them: records built with `step` go through the node's
 * "animate" operation, and `tickTo` then moves the tree forward in small ticks until a moment at
 * which the node's fields are checked. The shape of the arguments decides whether steps run one
 * after another or together, and the first tests pin that down. The later ones cover the handle,
 * the keys of a step and how wrong input is reported.
 */
#include <string>
#include <vector>

#include "NodeFixture.h"
#include "engine/AnimationHandle.h"
#include "framework/Function.h"

namespace crumb {
namespace {

struct AnimateTest : NodeFixture {
    /// Calls `animate` as data does: through the class's operation.
    Value animateWith(std::vector<Value> args) {
        return node->callOperation("animate", Args(args.data(), args.size()));
    }

    /// A function that notes the time at which it is called.
    Value noteTime(std::vector<Millis>& at) {
        return Function::make("note", [this, &at](Object*, Args) {
            at.push_back(now);
            return Value();
        });
    }
    // Goes on from where the last call stopped, so tickTo(100) and then tickTo(200) run ten ticks
    // each. `now` grows after the tick, so a function called during a tick notes the time at which
    // that tick began. Choose a `dt` that divides `end`, or the clock runs past it.
    void tickTo(Millis end, Millis dt = 10) {
        for (; now < end; now += dt)
            root->tick(dt);
    }
    Millis now = 0;
};

// Also makes the records nested in a step, such as a target point or a colour.
RecordPtr step(std::initializer_list<std::pair<Key, Value>> keys) {
    return Record::make(keys);
}

// A list as the sole argument is a sequence: at 100 the fade is done and x has not moved yet, and
// the move takes the second 100 ms.
TEST_F(AnimateTest, OneListRunsItsStepsOneAfterAnother) {
    animateWith({Record::list({step({{"alpha", 0}, {"duration", 100}}), step({{"x", 50}, {"duration", 100}})})});
    tickTo(100);
    EXPECT_EQ(node->alpha, 0);
    EXPECT_EQ(node->x, 0);
    tickTo(200);
    EXPECT_EQ(node->x, 50);
}

// With a name in front, the same list is a group, so both changes are complete at 100 instead of
// 200.
TEST_F(AnimateTest, ANameAndAGroupRunTheGroupsStepsTogether) {
    animateWith({"pop", Record::list({step({{"alpha", 0}, {"duration", 100}}), step({{"x", 50}, {"duration", 100}})})});
    tickTo(100);
    EXPECT_EQ(node->alpha, 0);
    EXPECT_EQ(node->x, 50);
}

// The empty delay takes no time; it is there so that the list is not the sole argument, which
// would make it a sequence.
TEST_F(AnimateTest, AStepBeforeAGroupLetsTheGroupRunTogetherWithoutAName) {
    animateWith({step({{"delay", 0}}),
                 Record::list({step({{"alpha", 0}, {"duration", 100}}), step({{"x", 50}, {"duration", 100}})})});
    tickTo(100);
    EXPECT_EQ(node->alpha, 0);
    EXPECT_EQ(node->x, 50);
}

TEST_F(AnimateTest, OnePlainStepRunsThatStep) {
    // Four loops of two 75 ms halves last 600 ms. The ticks are 15 ms because 10 would step over
    // the turning point at 75.
    animateWith(
        {step({{"blink", step({{"startAlpha", 1}, {"endAlpha", 0}, {"fadeIn", 75}, {"fadeOut", 75}, {"loops", 4}})}})});
    tickTo(75, 15);
    EXPECT_EQ(node->alpha, 0);
    tickTo(600, 15);
    EXPECT_EQ(node->alpha, 1);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(AnimateTest, NoStepsStartAnEmptySequenceAndGiveItsHandle) {
    Value handle = animateWith({});
    auto h = std::dynamic_pointer_cast<AnimationHandle>(handle.object());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->className(), "ModifierRoot");
    // Even an empty sequence counts as running until the next tick, which ends it.
    EXPECT_TRUE(node->isAnimating());
    root->tick(16);
    EXPECT_FALSE(node->isAnimating());
    EXPECT_FALSE(h->running());
    // `h` is what still holds the handle here; the Value does not keep it alive, so it gives null
    // once `h` lets go.
    h.reset();
    EXPECT_TRUE(handle.object() == nullptr); // it went with its sequence
}

TEST_F(AnimateTest, AnArgumentThatIsNoRecordStartsNothing) {
    for (const Value& bad : {Value(3), Value(true), Value("second name")}) {
        try {
            // The bad argument comes last, after a good step, to show that the arguments are
            // checked before a sequence starts. A first string is the name, so the second string
            // is the one refused.
            animateWith({"name", step({{"alpha", 0}}), bad});
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), "Must specify each animation as a table");
        }
        EXPECT_THROW(animateWith({Record::list({step({{"alpha", 0}}), bad})}), ScriptError);
    }
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(AnimateTest, TheHandleStopsTheSequenceThroughTheNodesOperation) {
    Value handle = animateWith({step({{"alpha", 0}, {"duration", 100}})});
    tickTo(50);
    std::vector<Value> args{handle};
    node->callOperation("cancelAnimation", Args(args.data(), 1));
    tickTo(100);
    // Half of the 100 ms had passed when the sequence was cancelled, so alpha stays at 0.5
    // although the clock went on to 100.
    EXPECT_DOUBLE_EQ(node->alpha, 0.5);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(AnimateTest, EveryKeyOfAStepRecordTakesEffect) {
    node->color = Color::white();
    // `scale` sets both axes and `scaleY` then replaces one of them, hence 2 and 3. The second
    // step has no duration and takes effect in the tick that ends the first, so the final colour
    // is its green and not the red.
    animateWith({step({{"x", 10},
                       {"dy", 5},
                       {"scale", 2},
                       {"scaleY", 3},
                       {"skewY", -0.3},
                       {"alpha", 0.5},
                       {"color", "red"},
                       {"frame", 2},
                       {"duration", 100},
                       {"style", "easeInOut"}}),
                 step({{"color", step({{"r", 0}, {"g", 1}, {"b", 0}, {"a", 0.5}})}})});
    tickTo(100);
    EXPECT_EQ(node->x, 10);
    EXPECT_EQ(node->y, 5);
    EXPECT_EQ(node->scaleX, 2);
    EXPECT_EQ(node->scaleY, 3);
    EXPECT_EQ(node->skewY, -0.3);
    EXPECT_EQ(node->alpha, 0.5);
    EXPECT_EQ(node->frame, 2);
    EXPECT_EQ(node->color, (Color{0, 1, 0, 0.5f}));
}

TEST_F(AnimateTest, AFollowStepTakesALayerATargetAndAnOffset) {
    animateWith({step({{"follow", Value(std::static_pointer_cast<Object>(root))},
                       {"target", step({{"x", 100}, {"y", 0}})},
                       {"offset", -200},
                       {"duration", 420}})});
    // The offset is the height of the arc at its middle: halfway through the 420 ms y is -200, and
    // at the end the node stands on the target. Ticks of 21 meet both moments exactly.
    tickTo(210, 21);
    EXPECT_DOUBLE_EQ(node->y, -200);
    tickTo(420, 21);
    EXPECT_EQ(node->x, 100);
    EXPECT_EQ(node->y, 0);
}

TEST_F(AnimateTest, AWaveStepSwingsAboutItsGivenRest) {
    // The node's own y of 40 must not matter: the wave swings about the 0 given in the step. A
    // quarter of the way, at 250 ms, it is the full 10 away, and it ends at rest.
    node->y = 40;
    animateWith({step({{"wave", step({{"y", 0}, {"amplitudeStart", 10}, {"amplitudeEnd", 10}})}, {"duration", 1000}})});
    tickTo(250);
    EXPECT_NEAR(node->y, 10, 1e-9);
    tickTo(1000);
    EXPECT_EQ(node->y, 0);
}

TEST_F(AnimateTest, CallAndRemoveStepsRunInOrder) {
    std::vector<Millis> at;
    std::vector<Value> seen;
    Value noteNode = Function::make("seen", [&](Object*, Args args) {
        seen.push_back(args[0]);
        return Value();
    });
    animateWith(
        {step({{"delay", 500}}), step({{"call", noteTime(at)}}), step({{"call", noteNode}}), step({{"remove", true}})});
    tickTo(600);
    // The tick that begins at 490 completes the delay of 500, and the call runs within it.
    EXPECT_EQ(at, std::vector<Millis>{490});
    ASSERT_EQ(seen.size(), 1u);
    // The function gets the animated node as its first argument.
    EXPECT_EQ(seen[0].object(), node);
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(AnimateTest, MisspeltKeysAndWrongValuesAreReported) {
    animateWith({step({{"durtion", 100}, {"alpha", "half"}, {"color", "no colour"}})});
    // Wrong keys and values are logged while "animate" reads the record, so no tick is needed, and
    // reading goes on after a fault: one step gives three messages.
    EXPECT_TRUE(log.contains("an animation step has no key 'durtion'"));
    EXPECT_TRUE(log.contains("the animation step's 'alpha' must be a number, not half"));
    EXPECT_TRUE(log.contains("the animation step's 'color' is no colour: no colour"));
}

TEST_F(AnimateTest, ACommandStepReachesTheTargetsOperation) {
    auto target = makeSprite();
    std::vector<std::string> heard;
    target->set("onCommand", Function::make("heard", [&](Object*, Args args) {
                    heard.push_back(args[0].asString());
                    return Value();
                }));
    // The command goes to the sprite named as the target, not to the node that runs the animation.
    animateWith({step({{"command", "update"}, {"target", Value(std::static_pointer_cast<Object>(target))}})});
    tickTo(10);
    EXPECT_EQ(heard, std::vector<std::string>{"update"});
}

} // namespace
} // namespace crumb
