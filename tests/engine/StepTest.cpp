/*
 * Plays sequences of animation steps on a node and checks its values at chosen times. animate()
 * attaches a sequence and returns a handle, and ticks then move it forward; run() takes the total
 * time and the frame length. Many tests stop once midway and once at the end, since values in
 * between may be rounded while final values must match exactly. The later tests cover changes made
 * during a tick: removing the node, cancelling, or starting another sequence.
 */
#include <vector>

#include "NodeFixture.h"
#include "engine/AnimationHandle.h"

namespace crumb {
namespace {

using StepTest = NodeFixture;

TEST_F(StepTest, EasedMovesPassTheirCurveAndEndExactlyOnTheTarget) {
    struct Case {
        Ease ease;
        double atMiddle;
    };
    // The second number is the percentage of the way covered at half time. Ease::In, for example,
    // gives 0.1 + 100.2 * 0.25 = 25.15 for x.
    for (const Case c : {Case{Ease::Linear, 50}, Case{Ease::In, 25}, Case{Ease::Out, 75}, Case{Ease::InOut, 50}}) {
        // Each pass starts afresh, since the one before left the node on the target.
        node->x = 0.1;
        node->y = 0.7;
        animate(*node, {Step::moveTo({100.3, -40.9}, 300, c.ease)});
        run(150, 30);
        EXPECT_NEAR(node->x, 0.1 + (100.3 - 0.1) * c.atMiddle / 100, 1e-9);
        run(150, 7); // frames that do not divide the time
        // Compared exactly: the last frame must set the target itself, as adding a scaled
        // difference to the start could leave a rounding error.
        EXPECT_EQ(node->x, 100.3);
        EXPECT_EQ(node->y, -40.9);
        EXPECT_FALSE(node->isAnimating());
    }
}

TEST_F(StepTest, StepsFollowEachOtherWithTheTimeThatTheFrameLeftOver) {
    animate(*node, {Step::moveBy({10, 0}, 100), Step::moveBy({10, 0}, 100)});
    run(150, 30); // the frame from 90 to 120 ends the first step 20 ms into the second
    // The first step gives 10. The second has had 20 ms from the shared frame and 30 ms from the
    // next, half of its 100 ms, which adds 5.
    EXPECT_DOUBLE_EQ(node->x, 15);
    run(50, 50);
    EXPECT_DOUBLE_EQ(node->x, 20);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(StepTest, ARelativeMoveStartsWhereTheNodeStandsWhenTheStepBegins) {
    animate(*node, {Step::delay(100), Step::moveBy({5, -5}, 100)});
    run(50);
    node->x = 40; // moved by something else before the step begins
    // 50 ms finish the delay and 100 ms make the move, so x goes from 40 to 45. A start read when
    // animate() was called would lose the change to 40.
    run(150);
    EXPECT_EQ(node->x, 45);
    EXPECT_EQ(node->y, -5);
}

TEST_F(StepTest, AStepWithoutDurationTakesEffectAtOnceAndTheNextStepBeginsInTheSameFrame) {
    std::vector<double> seen;
    // The call sees 0.25, so the fade has been applied before the next step runs, all within a
    // single frame of 1 ms.
    animate(*node, {Step::fade(0.25, 0), Step::call([&](Node& n) { seen.push_back(n.alpha); })});
    run(1, 1);
    EXPECT_EQ(seen, std::vector<double>{0.25});
}

TEST_F(StepTest, ColourAndAlphaChangeTogetherAndEndOnTheirTargets) {
    node->color = Color::white();
    const Color to{0.3f, 0.1f, 0.7f, 0.9f};
    Step s = Step::tint(to, 200);
    // Set on the tint step itself, so both changes share its 200 ms. Halfway, red is (1 + 0.3) / 2
    // = 0.65 and alpha is (1 + 0.35) / 2 = 0.675.
    s.alpha = 0.35;
    animate(*node, {std::move(s)});
    run(100, 25);
    EXPECT_NEAR(node->color.r, 0.65, 1e-6);
    EXPECT_NEAR(node->alpha, 0.675, 1e-9);
    run(100, 33);
    EXPECT_EQ(node->color, to);
    EXPECT_EQ(node->alpha, 0.35);
}

TEST_F(StepTest, APauseComesBeforeTheStepAndItsStartingValues) {
    node->alpha = 1;
    animate(*node, {Step::fade(0, 100).after(200)});
    // Ends exactly with the pause, so the fade has had no time yet. The next 50 ms are half of its
    // 100 ms.
    run(200, 50);
    EXPECT_EQ(node->alpha, 1);
    run(50, 50);
    EXPECT_DOUBLE_EQ(node->alpha, 0.5);
}

TEST_F(StepTest, AGroupRunsItsStepsTogetherAndEndsWithTheLongest) {
    std::vector<Millis> doneAt;
    Millis now = 0;
    animate(*node, {Step::group({Step::fade(0, 100), Step::moveTo({50, 0}, 300)}),
                    Step::call([&](Node&) { doneAt.push_back(now); })});
    // now moves on after the tick, so a call made during a tick records the time at which that
    // tick began.
    for (; now < 400; now += 20) {
        root->tick(20);
        // The short fade is complete at 100 ms although its group runs on to 300.
        if (now + 20 == 100) {
            EXPECT_EQ(node->alpha, 0);
        }
    }
    EXPECT_EQ(node->x, 50);
    EXPECT_EQ(doneAt, std::vector<Millis>{280}); // the tick that began at 280 passes 300
}

TEST_F(StepTest, AnAlphaBlinkEndsOnItsStartValueAfterItsLoops) {
    Step s;
    // From 1 to 0.2 in 100 ms and back in 100 ms, three times: 600 ms in all. At 150 ms alpha is
    // halfway back, at 0.6.
    s.blink = Pulse<double>{1, 0.2, 100, 100, 3};
    animate(*node, {std::move(s)});
    run(100, 25);
    EXPECT_DOUBLE_EQ(node->alpha, 0.2);
    run(50, 25);
    EXPECT_DOUBLE_EQ(node->alpha, 0.6);
    // Brings the total to 599 ms, so the last loop is still running; the single millisecond after
    // it ends the step on the start value.
    run(449, 10);
    EXPECT_TRUE(node->isAnimating());
    run(1, 1);
    EXPECT_EQ(node->alpha, 1);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(StepTest, AColourBlinkEndsOnItsStartColour) {
    Step s;
    s.blinkColor = Pulse<Color>{Color::white(), Color::rgb(0xff0000), 100, 100, 2};
    animate(*node, {std::move(s)});
    run(100, 20);
    EXPECT_EQ(node->color, Color::rgb(0xff0000));
    // Two loops take 400 ms. This run goes on to 433, so the end falls inside a frame and the
    // colour must still be exactly the first one.
    run(333, 37);
    EXPECT_EQ(node->color, Color::white());
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(StepTest, ABlinkWithoutLoopsGoesOnUntilCancelled) {
    Step s;
    // With no loop count the step has no end of its own, and a sequence holding it runs until it
    // is cancelled.
    s.blink = Pulse<double>{1, 0.3, 200, 200, std::nullopt};
    auto handle = animate(*node, {std::move(s)});
    run(10000, 50);
    EXPECT_TRUE(handle->running());
    node->cancelAnimation(handle);
    run(16);
    EXPECT_FALSE(node->isAnimating());
    EXPECT_FALSE(handle->running());
}

TEST_F(StepTest, AWaveSwingsWithinItsAmplitudeAndEndsAtRest) {
    node->x = 30;
    // The delay gives the step its length, and the wave swings the node for that time.
    Step s = Step::delay(3000);
    s.wave = Wave{Wave::Axis::X, std::nullopt, 10, 20};
    animate(*node, {std::move(s)});
    double widest = 0;
    // 299 ticks of 10 ms stop at 2990, one tick short of the end. The last tick must put x back on
    // 30 exactly.
    for (int i = 0; i < 299; ++i) {
        root->tick(10);
        widest = std::max(widest, std::abs(node->x - 30));
        EXPECT_LE(std::abs(node->x - 30), 20 + 1e-9);
    }
    // Without this lower bound, a node that never moved would pass the check above.
    EXPECT_GT(widest, 10);
    root->tick(10);
    EXPECT_EQ(node->x, 30);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(StepTest, AFollowFliesAnArcLiftedByTheOffsetAndLandsExactlyOnTheTarget) {
    node->x = 0;
    node->y = 0;
    animate(*node, {Step::fly(Follow{Ref<Node>(root), {200.7, 33.3}, {0, -200}}, 400)});
    run(200, 40);
    // Halfway along, the straight path is at (100.35, 16.65) and the offset counts in full, which
    // puts y at -183.35. At the end nothing of the offset is left.
    EXPECT_NEAR(node->x, 100.35, 1e-9);
    EXPECT_NEAR(node->y, 33.3 / 2 - 200, 1e-9);
    run(200, 30);
    EXPECT_EQ(node->x, 200.7);
    EXPECT_EQ(node->y, 33.3);
}

TEST_F(StepTest, AFollowTargetIsInTheLayersCoordinates) {
    auto layer = makeSprite();
    root->addChild(layer);
    layer->x = 100;
    layer->y = 50;
    animate(*node, {Step::fly(Follow{Ref<Node>(layer), {10, 20}, {}}, 100)});
    // The layer stands at (100, 50) and the target at (10, 20) within it, so the node must arrive
    // at (110, 70).
    run(100, 25);
    EXPECT_DOUBLE_EQ(node->x, 110);
    EXPECT_DOUBLE_EQ(node->y, 70);
}

TEST_F(StepTest, ACallStepMayRemoveItsNodeAndTheFrameGoesOnSafely) {
    auto sibling = makeSprite();
    root->addChild(sibling);
    std::vector<std::string> calls;
    animate(*node, {Step::call([&](Node& n) {
                        calls.push_back("first");
                        n.removeFromParent();
                    }),
                    Step::call([&](Node&) { calls.push_back("second"); }), Step::remove()});
    animate(*sibling, {Step::fade(0, 10)});
    std::weak_ptr<Sprite> gone = node;
    // Drops the test's own pointer. Once the first call removes the node from its parent, the tick
    // must keep it alive until its remaining steps have run.
    node.reset();
    run(10, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(gone.expired());
    // The sibling gets its whole 10 ms in the same tick, so removing a child must not make the
    // walk skip the next one.
    EXPECT_EQ(sibling->alpha, 0);
    EXPECT_EQ(root->children().size(), 1u);
}

TEST_F(StepTest, ARemoveStepComesAfterTheChangesOfItsStep) {
    Step s = Step::fade(0, 100);
    // The flag acts when the fade is over: the node still has its parent at 90 ms and has lost it
    // at 100.
    s.removes = true;
    animate(*node, {std::move(s)});
    run(90, 30);
    EXPECT_EQ(node->parent(), root.get());
    run(10, 10);
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(StepTest, CancellingFromInsideAStepStopsTheRestAtOnce) {
    bool after = false;
    // Both calls would run in the same frame, so the cancel must take effect between steps and not
    // at the next tick.
    animate(*node, {Step::call([](Node& n) { n.cancelAnimations(); }), Step::call([&](Node&) { after = true; })});
    run(16);
    EXPECT_FALSE(after);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(StepTest, AHandleStopsOnlyItsOwnSequenceAndForgetsItWhenItEnds) {
    auto fade = animate(*node, {Step::fade(0, 100)});
    auto move = animate(*node, {Step::moveTo({100, 0}, 100)});
    run(50);
    // Alpha stays near the 0.5 reached at 50 ms instead of going on to 0, while the move, a
    // separate sequence on the same node, reaches its target.
    fade->cancel();
    run(50);
    EXPECT_GT(node->alpha, 0.4);
    EXPECT_EQ(node->x, 100);
    EXPECT_FALSE(move->running());
    EXPECT_EQ(move->animation(), nullptr);
    move->cancel(); // the sequence is gone: nothing happens
}

TEST_F(StepTest, AnAnimationStartedDuringATickBeginsOnTheNextOne) {
    animate(*node, {Step::call([](Node& n) { animate(n, {Step::moveBy({10, 0}, 100)}); })});
    run(50, 50);
    // The new sequence gets none of the frame that started it. The next 50 ms are half of its time
    // and give 5 of the 10.
    EXPECT_EQ(node->x, 0);
    run(50, 50);
    EXPECT_DOUBLE_EQ(node->x, 5);
}

TEST_F(StepTest, ACommandGoesToTheTargetsHandlerAndAGoneTargetTakesNothing) {
    auto target = makeSprite();
    std::vector<std::string> heard;
    target->set("onCommand", Function::make("heard", [&](Object*, Args args) {
                    heard.push_back(args[0].asString());
                    return Value();
                }));
    Step s;
    s.command = Command{"update", Ref<Node>(target)};
    Step toGone;
    // The sprite's shared pointer is a temporary that ends with this statement. The command must
    // then do nothing, and the sequence must not fail.
    toGone.command = Command{"lost", Ref<Node>(makeSprite())};
    animate(*node, {std::move(s), std::move(toGone)});
    run(16);
    EXPECT_EQ(heard, std::vector<std::string>{"update"});
}

} // namespace
} // namespace crumb
