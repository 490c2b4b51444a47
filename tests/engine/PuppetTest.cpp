/*
 * Checks a Puppet in motion: how long animations last and what follows them, where the joints
 * land, and how walking, emotions, blinking, sitting and costume changes mix. The tests move time
 * themselves by calling update(), mostly through run(), so durations can be checked to the step.
 * playAnimation() takes a name, a number of cycles, a frame time, what to do when finished and
 * whether to play in reverse. The result is read back through currentAnimation(), currentPose(),
 * currentFace() and the bone transforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PuppetFixture.h"
#include "framework/Random.h"

namespace crumb {
namespace {

using When = Puppet::WhenFinished;

struct PuppetTest : ::testing::Test, PuppetFixture {
    /// Runs the puppet's frames in steps of `step` ms.
    static void run(Puppet& p, Millis ms, Millis step = 10) {
        // Steps are whole, so a duration that is no multiple of `step` is overrun: 25 ms in steps
        // of 10 makes 30.
        for (Millis t = 0; t < ms; t += step)
            p.update(step);
    }
    /// Where a bone's joint lands in the puppet's box, whose feet stand at its bottom middle.
    static Point joint(const Puppet& p, Bone bone) {
        // A bone's transform leads from its joint into the box, so (0, 0) is the joint itself.
        // Subtracting the feet gives coordinates in which the hips are at y -25, with y pointing
        // down.
        const Point feet{p.width / 2, p.height};
        const Point at = p.boneTransforms()[static_cast<std::size_t>(bone)].apply({0, 0});
        return at - feet;
    }
};

void expectNear(Point got, Point want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST_F(PuppetTest, CyclesAndFrameTimesLastWhatTheySay) {
    struct Case {
        int cycles;
        double frameTime;
        Millis lasts; // -1: still running long after
    } cases[] = {
        {0, 0, 400},               // once, at the animation's own 50 ms a frame over 8 frames
        {1, 0, 400},               // the same
        {2, 0, 800}, {1, 25, 200}, // a frame time of its own
        {-1, 0, -1},               // until something else is played
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        auto p = puppet();
        p->playAnimation("RAISE", c.cycles, c.frameTime, When::Stay, false);
        const Millis lasts = c.lasts < 0 ? 5000 : c.lasts;
        // Stopping one 10 ms step short shows the animation still running, and the next step must
        // end it. For a loop, 5000 ms covers more than 12 rounds of 400 ms.
        run(*p, lasts - 10);
        EXPECT_EQ(p->isCyclingAnimation(), c.lasts >= 0) << "a loop never counts as cycling";
        EXPECT_EQ(p->currentAnimation(), "RAISE");
        run(*p, 10);
        EXPECT_FALSE(p->isCyclingAnimation());
        EXPECT_EQ(p->currentAnimation(), "RAISE");
    }
}

TEST_F(PuppetTest, WhatFollowsTheLastCycle) {
    auto p = puppet();
    p->playAnimation("FALL", 1, 10, When::Stay, false);
    run(*p, 100);
    EXPECT_EQ(p->currentAnimation(), "FALL") << "stay holds the last pose";
    // FALL ended after 6 x 10 = 60 ms. The pose is that of the cycle's end, where the key at 6
    // gives 90, although the frame reported is the last one, 5.
    EXPECT_EQ(p->currentPose()[Bone::Torso], 90);
    EXPECT_EQ(p->frame(), 5);

    p->playAnimation("FALL", 2, 10, When::Default, false);
    // Two cycles take 120 ms: at 110 the animation still shows, at 120 the default replaces it.
    run(*p, 110);
    EXPECT_EQ(p->currentAnimation(), "FALL");
    run(*p, 10);
    EXPECT_EQ(p->currentAnimation(), "IDLE") << "default goes back to the default animation";
    EXPECT_EQ(p->currentPose()[Bone::Torso], 0);
}

TEST_F(PuppetTest, MatchingTheFrameTimeStretchesAllTheCyclesToTheDuration) {
    auto p = puppet();
    p->playAnimation("RAISE", 2, -1, When::Stay, false);
    p->matchFrameTimeTo(1000);
    // Two cycles of 8 frames make 16, so 62.5 ms a frame; the duration covers the whole play, not
    // one cycle.
    EXPECT_DOUBLE_EQ(p->frameTime(), 1000.0 / 16);
    run(*p, 990);
    EXPECT_TRUE(p->isCyclingAnimation());
    run(*p, 10);
    EXPECT_FALSE(p->isCyclingAnimation());
}

TEST_F(PuppetTest, FinishingACycleEndsItAtOnceAndReversedPlaysFromTheEnd) {
    auto p = puppet();
    p->playAnimation("RAISE", 3, 0, When::Default, true);
    // Reversed play starts on the last frame, 7, and 100 ms at 50 ms a frame brings it to 5.
    EXPECT_EQ(p->frame(), 7);
    run(*p, 100);
    EXPECT_EQ(p->frame(), 5);
    p->finishCycleAnimation();
    EXPECT_FALSE(p->isCyclingAnimation());
    EXPECT_EQ(p->currentAnimation(), "IDLE");
}

TEST_F(PuppetTest, AMissingAnimationIsReportedAndHoldsNothingUp) {
    auto p = puppet();
    p->playAnimation("1970_CRYING", 1, 0, When::Stay, false);
    EXPECT_TRUE(reported("animation TEST:characters:1970_CRYING"));
    // A caller that waits for the animation to finish must not wait for one that never began, so
    // it does not count as cycling.
    EXPECT_FALSE(p->isCyclingAnimation());
    EXPECT_EQ(p->currentAnimation(), "IDLE");
    EXPECT_FALSE(p->canPlayAnimation("1970_CRYING"));
    EXPECT_TRUE(p->canPlayAnimation("GREET"));

    p->playAnimation("RAISE", -1, 0, When::Stay, false);
    p->playAnimation("", 0, 0, When::Stay, false);
    EXPECT_EQ(p->currentAnimation(), "IDLE") << "no name ends a loop";

    auto lost = puppet(Record{{"baseAnimation", "NOBODY"}});
    EXPECT_TRUE(reported("animation set NOBODY"));
    lost->playAnimation("RAISE", 1, 0, When::Stay, false);
    EXPECT_FALSE(lost->isCyclingAnimation());
}

TEST_F(PuppetTest, TurningTheUpperArmCarriesTheHand) {
    auto p = puppet();
    p->playAnimation("RAISE", -1, 0, When::Stay, false);
    expectNear(joint(*p, Bone::ArmR), {-10, -55});
    expectNear(joint(*p, Bone::HandR), {-10, -33});
    p->setFrame(4); // the arm turned 40 degrees, the forearm 10 more
    const double a = 40 * M_PI / 180, b = 50 * M_PI / 180;
    // Turning (0, 12) by a gives (-12 sin a, 12 cos a), so a positive angle swings the hanging arm
    // to the left. The forearm starts from there at 40 + 10 = 50 degrees, which puts the hand at
    // about (-25.4, -39.4).
    expectNear(joint(*p, Bone::ForearmR), {-10 - 12 * std::sin(a), -55 + 12 * std::cos(a)});
    expectNear(joint(*p, Bone::HandR),
               {-10 - 12 * std::sin(a) - 10 * std::sin(b), -55 + 12 * std::cos(a) + 10 * std::cos(b)});
    expectNear(joint(*p, Bone::HandL), {10, -33}); // the other arm stays
}

TEST_F(PuppetTest, ANodSinksTheHeadALiftRaisesALegAndABreathLiftsTheShoulders) {
    auto p = puppet();
    p->playAnimation("STEP", -1, 0, When::Stay, false);
    // The stretch of 0.1 lengthens torso and neck, 30 + 5, to 38.5, and the nod adds 2 downwards:
    // -25 - 38.5 + 2 = -61.5. The shoulders rise with the torso's 30 alone, to -58, and the left
    // hip stays at -25.
    expectNear(joint(*p, Bone::Head), {0, -25 - 35 * 1.1 + 2}); // the head rises with the chest, then sinks
    expectNear(joint(*p, Bone::LegR), {-5, -25 - 3});
    expectNear(joint(*p, Bone::LegL), {5, -25});
    expectNear(joint(*p, Bone::ArmR), {-10, -25 - 30 * 1.1});
}

TEST_F(PuppetTest, EachDirectionShowsItsViewAndLeftIsRightMirrored) {
    auto p = puppet();
    struct Case {
        const char* direction;
        View view;
        // The figure's right shoulder is on the viewer's left from the front and changes sides
        // from behind.
        double rightShoulderX;
    } cases[] = {{"down", View::Front, -10}, {"up", View::Back, 10}, {"right", View::Side, 0}, {"left", View::Side, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        p->direction = c.direction;
        EXPECT_EQ(p->view(), c.view);
        EXPECT_NEAR(joint(*p, Bone::ArmR).x, c.rightShoulderX, 1e-9);
    }
    p->walking = true; // at the start of a stride: the near leg swung forward
    p->direction = "right";
    const Point right = joint(*p, Bone::FootR), farRight = joint(*p, Bone::FootL);
    p->direction = "left";
    // Facing left flips x about the middle of the box and leaves y alone. The bones keep their
    // names: the near foot is FootR both ways.
    expectNear(joint(*p, Bone::FootR), {-right.x, right.y});
    expectNear(joint(*p, Bone::FootL), {-farRight.x, farRight.y});
    EXPECT_GT(right.x, 0) << "a leg at -20 degrees reaches forward, to the right";
}

TEST_F(PuppetTest, WalkingLegsCoverTheGroundAtTheWalkSpeed) {
    auto p = puppet(Record{{"direction", "right"}});
    const PuppetAnimation* walk = p->puppetSet()->animation("WALK");
    p->walking = true;
    for (double speed : {40.0, 80.0}) {
        SCOPED_TRACE(speed);
        // At 40 units a second 20 units take 500 ms, at 80 they take 250 ms; either way the WALK
        // cycle of 4 frames stands at frame 2.
        p->walkSpeed = speed;
        // Half a stride of 40 units is the middle of the cycle, however fast.
        run(*p, static_cast<Millis>(20 / speed * 1000));
        EXPECT_NEAR(p->currentPose()[Bone::LegR], walk->sample(View::Side, 2)[Bone::LegR], 1e-6);
        // The second half closes the cycle on its first key, -20, so the next speed starts from
        // the same phase.
        run(*p, static_cast<Millis>(20 / speed * 1000));
        EXPECT_NEAR(p->currentPose()[Bone::LegR], -20, 1e-6);
    }
    p->walking = false;
    EXPECT_EQ(p->currentPose()[Bone::LegR], 0) << "standing again shows what was played";
}

TEST_F(PuppetTest, EmotionsChangeTheFaceAndAnUnknownOneShowsTheNeutralFace) {
    auto p = puppet();
    struct Case {
        const char* emotion;
        const char *eyes, *brows, *mouth;
    } cases[] = {
        {"", "open", "calm", "smile"},
        {"HAPPY", "happy", "calm", "grin"},
        {"SAD", "open", "calm", "frown"},
        {"SMUG", "open", "calm", "smile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emotion);
        p->emotion = c.emotion;
        // The face is built in layers: the set's neutral face, then the parts the emotion names,
        // then those of the pose. SAD names a mouth alone, so its eyes and brows stay neutral.
        const Face face = p->currentFace();
        EXPECT_EQ(face.eyes, c.eyes);
        EXPECT_EQ(face.brows, c.brows);
        EXPECT_EQ(face.mouth, c.mouth);
    }
    EXPECT_TRUE(reported("emotion TEST:characters:SMUG"));
    p->emotion = "HAPPY";
    p->playAnimation("WINK", -1, 0, When::Stay, false);
    p->setFrame(1);
    EXPECT_EQ(p->currentFace().eyes, "closed") << "the pose's face wins over the emotion";
    EXPECT_EQ(p->currentFace().mouth, "grin");
}

TEST_F(PuppetTest, AnEmotionWithAPoseHoldsTheIdleFigureInItUntilItGoes) {
    auto p = puppet();
    p->emotion = "HUG";
    // The emotion is a plain member, so setting it plays nothing; the pose is taken up by the next
    // update().
    p->update(10);
    EXPECT_EQ(p->currentAnimation(), "RAISE") << "the pose takes over from the idle figure";
    EXPECT_EQ(p->currentFace().mouth, "grin");
    EXPECT_FALSE(p->isCyclingAnimation()) << "a held pose never holds up a story";

    p->playAnimation("FALL", 1, 10, When::Default, false);
    run(*p, 60);
    EXPECT_EQ(p->currentAnimation(), "RAISE") << "what follows an animation is the pose, not the idle";
    // Sitting takes effect without an update() and wins over the emotion's pose.
    p->setSitting(true);
    EXPECT_EQ(p->currentAnimation(), "SIT") << "seated, the figure sits";
    p->setSitting(false);

    p->emotion = "";
    p->update(10);
    EXPECT_EQ(p->currentAnimation(), "IDLE");
    p->playAnimation("WINK", -1, 0, When::Stay, false);
    p->emotion = "HUG";
    p->update(10);
    EXPECT_EQ(p->currentAnimation(), "WINK") << "an animation that was asked for is not cut short";

    p->emotion = "LOST";
    // WINK would loop on, so the default is asked for by name; with the emotion's pose unknown,
    // the choice falls back to IDLE.
    p->playDefaultAnimation();
    EXPECT_EQ(p->currentAnimation(), "IDLE") << "a pose the set lacks leaves the idle";
}

TEST_F(PuppetTest, BlinksComeFromTheGeneratorHandedIn) {
    // Two puppets on equal generators blink at the same moments; a blink is short.
    Random a(7), b(7);
    // Separate generators with one seed give equal sequences. A shared one would deal its values
    // out between the two, and their blinks would part.
    auto first = puppet(), second = puppet();
    first->setRandom(&a);
    second->setRandom(&b);
    int blinks = 0;
    bool wasShut = false;
    for (int t = 0; t < 20000; t += 10) {
        first->update(10);
        second->update(10);
        const bool shut = first->currentFace().eyes == "closed";
        EXPECT_EQ(shut, second->currentFace().eyes == "closed") << t;
        // Counts the moment the eyes close, not the steps they stay closed.
        blinks += shut && !wasShut;
        wasShut = shut;
    }
    // Over 20 s this allows from one blink in 5 s to about one in 1.7 s.
    EXPECT_GE(blinks, 4);
    EXPECT_LE(blinks, 12);
}

TEST_F(PuppetTest, IdlePeopleBreatheAndSeatedOnesSit) {
    auto p = puppet();
    run(*p, 1700); // half a breath
    // IDLE has no stretch key, so what shows here is added by breathing.
    EXPECT_GT(p->currentPose().stretch, 0.01);
    p->playAnimation("RAISE", -1, 0, When::Stay, false);
    EXPECT_EQ(p->currentPose().stretch, 0) << "breathing is for idling";

    p->playDefaultAnimation();
    p->setSitting(true);
    EXPECT_EQ(p->currentAnimation(), "SIT") << "a seated idle is the set's sitting pose";
    EXPECT_EQ(p->currentPose().offset.y, -10);
    p->setSitting(false);
    EXPECT_EQ(p->currentAnimation(), "IDLE");
}

TEST_F(PuppetTest, ACostumeChangeKeepsTheAnimationWhereTheNewSetHasIt) {
    write("script/puppets/other.desc",
          R"(return { animations = { IDLE = { frameCount = 2 }, RAISE = { frameCount = 8 } } })");
    engine.env().runText(R"(resourceList.characters.OTHER = { class = "Puppet", file = "script/puppets/other" })", "t");
    auto p = puppet();
    p->playAnimation("RAISE", 1, 10, When::Stay, false);
    run(*p, 40);
    // RAISE is halfway through its 80 ms when the set is changed. OTHER has the animation too, so
    // it stays current and still counts as cycling.
    p->setBaseAnimation("OTHER");
    EXPECT_EQ(p->currentAnimation(), "RAISE");
    EXPECT_TRUE(p->isCyclingAnimation());
    p->playAnimation("FALL", 1, 10, When::Stay, false);
    p->setBaseAnimation("TEST");
    p->setBaseAnimation("OTHER");
    EXPECT_EQ(p->currentAnimation(), "IDLE");
}

TEST_F(PuppetTest, NumbersThatMeanNothingLeaveThePoseWhole) {
    write("script/puppets/odd.desc", R"(return { walk = { stride = -4 }, animations = {
        IDLE = { frameCount = 1000000000000, frameTime = -5 }, WALK = { frameCount = -3, side = { { at = 0, legR = 10 } } } } })");
    engine.env().runText(R"(resourceList.characters.ODD = { class = "Puppet", file = "script/puppets/odd" })", "t");
    auto p = puppet(Record{{"baseAnimation", "ODD"}, {"direction", "right"}});
    // The count is capped at 100000, a frame time of -5 becomes 1 ms, and a stride of -4 is
    // replaced by 60.
    EXPECT_EQ(p->frameCount(), 100000);
    EXPECT_EQ(p->frameTime(), 1);
    EXPECT_EQ(p->puppetSet()->walk().stride, 60) << "a stride must cover some ground";
    // NaN makes ordered comparisons false, so a check such as x < 0 does not catch it; here it
    // must leave the frame time as it was.
    p->matchFrameTimeTo(std::nan(""));
    p->setFrame(std::nan(""));
    EXPECT_EQ(p->frameTime(), 1);
    p->walking = true;
    for (double speed : {std::nan(""), -30.0}) {
        p->walkSpeed = speed;
        run(*p, 500);
        // One value that is not finite would spread down the chain of bones, so the transforms are
        // checked throughout.
        for (const auto& t : p->boneTransforms())
            EXPECT_TRUE(std::isfinite(t.tx) && std::isfinite(t.ty)) << speed;
    }
}

TEST_F(PuppetTest, DescriptionsReachTheTypedMembersAndTheOperations) {
    auto p = puppet(Record{{"direction", "left"}, {"emotion", "HAPPY"}, {"walkSpeed", 300}, {"x", 10}, {"y", 20}});
    EXPECT_EQ(p->direction, "left");
    EXPECT_EQ(p->emotion, "HAPPY");
    EXPECT_EQ(p->walkSpeed, 300);
    EXPECT_EQ(p->height, 106) << "the box fits the build";
    EXPECT_EQ(p->screenPosition().y, 20) << "the feet stand on the position";
    // An operation takes its arguments by position, and the enum arrives as a word. The fifth,
    // reversed play, is left out.
    const Value args[] = {Value("RAISE"), Value(2), Value(10), Value("default")};
    p->callOperation("playAnimation", Args(args, 4));
    EXPECT_EQ(p->callOperation("isCyclingAnimation").asBool(), true);
    EXPECT_EQ(p->get("currentAnimation").asString(), "RAISE");
    p->callOperation("finishCycleAnimation");
    EXPECT_EQ(p->get("currentAnimation").asString(), "IDLE");
    // Setting the member by name must have the effect of setSitting(), or the figure would go on
    // idling.
    p->set("sitting", true);
    EXPECT_EQ(p->get("currentAnimation").asString(), "SIT");
}

} // namespace
} // namespace crumb
