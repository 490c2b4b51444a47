/*
 * Checks how animations are loaded from a puppet description and sampled into poses. The fixture's
 * "TEST" set is fetched through the engine's resources, animation() looks one up by name, and
 * sample() takes a view and a fractional frame and gives bone values and face changes. The last
 * two tests load faulty entries instead and look for a null result, a log line or a
 * missing-resource record.
 */
#include <gtest/gtest.h>

#include "PuppetFixture.h"
#include "framework/Curves.h"

namespace crumb {
namespace {

struct PuppetAnimationTest : ::testing::Test, PuppetFixture {
    // The base PuppetFixture is constructed before this member, so the description is written and
    // listed when the set is asked for.
    std::shared_ptr<const PuppetSet> set = engine.resources().puppet("TEST");
    const PuppetAnimation& animation(const std::string& name) {
        const PuppetAnimation* a = set->animation(name);
        EXPECT_NE(a, nullptr) << name;
        return *a;
    }
};

TEST_F(PuppetAnimationTest, KeyPosesAreEasedAndTheCycleClosesOnItsFirstPose) {
    const PuppetAnimation& raise = animation("RAISE");
    EXPECT_EQ(raise.frameCount(), 8);
    EXPECT_EQ(raise.frameTime(), 50);
    // RAISE has keys at frames 0 and 4 of 8, so frame 1 is a quarter of the way up and frame 5 a
    // quarter of the way back. With no key on frame 8, the cycle returns to its first pose there.
    struct Case {
        double frame, armR;
    } cases[] = {
        {0, 0}, {1, 40 * scurve(0.25)}, {2, 20}, {4, 40}, {5, 40 * (1 - scurve(0.25))}, {6, 20}, {8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(raise.sample(View::Front, c.frame)[Bone::ArmR], c.armR, 1e-9);
    }
    // A key gives only what it changes; the forearm eases in with the arm.
    EXPECT_NEAR(raise.sample(View::Front, 2)[Bone::ForearmR], 5, 1e-9);
    EXPECT_EQ(raise.sample(View::Front, 2)[Bone::ArmL], 0);
}

TEST_F(PuppetAnimationTest, ALastKeyOnTheLastFrameHoldsItsPose) {
    const PuppetAnimation& fall = animation("FALL");
    // A key at 6 in a 6-frame animation leaves no way back to the first pose: frame 3 is halfway
    // to 90, and frames past the end keep 90.
    EXPECT_NEAR(fall.sample(View::Front, 3)[Bone::Torso], 45, 1e-9);
    EXPECT_EQ(fall.sample(View::Front, 6)[Bone::Torso], 90);
    EXPECT_EQ(fall.sample(View::Front, 7)[Bone::Torso], 90);
}

TEST_F(PuppetAnimationTest, ViewsWithoutPosesOfTheirOwnBorrowThemAndTheBackMirrorsTheFront) {
    const PuppetAnimation& raise = animation("RAISE");
    EXPECT_EQ(raise.sample(View::Side, 4)[Bone::ArmR], 40) << "the side takes the shared keys";
    EXPECT_EQ(raise.sample(View::Back, 4)[Bone::ArmR], -40) << "from behind, the front pose seen in a mirror";
    const PuppetAnimation& walk = animation("WALK");
    EXPECT_EQ(walk.sample(View::Side, 2)[Bone::LegR], 20);
    EXPECT_EQ(walk.sample(View::Front, 2)[Bone::LegR], 0) << "a view that has no keys stands at rest";
}

TEST_F(PuppetAnimationTest, FaceChangesHoldFromTheirKeyUntilTheNext) {
    const PuppetAnimation& wink = animation("WINK");
    // Angles blend between keys, a face name cannot: just before the key at 1 the eyes are unset,
    // which leaves them to the emotion or the neutral face.
    EXPECT_FALSE(wink.sample(View::Front, 0.9).face.eyes);
    EXPECT_EQ(wink.sample(View::Front, 1).face.eyes, "closed");
    EXPECT_EQ(wink.sample(View::Front, 1.5).face.eyes, "closed");
}

TEST_F(PuppetAnimationTest, NamesStandForOtherAnimationsExplicitly) {
    EXPECT_EQ(set->animation("NOD"), set->animation("RAISE"));
    EXPECT_EQ(set->animation("GREET"), set->animation("RAISE")) << "through a chain of names";
    EXPECT_EQ(set->animation("WAVE"), nullptr);
    const auto names = set->animationNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "GREET"), names.end());
}

TEST_F(PuppetAnimationTest, AFaultyDescriptionIsReportedAndTheRestStillLoads) {
    // IDLE is the one sound entry. "wing" is no bone the loader accepts, "head" names no part,
    // LOOP stands for itself, LOST for nothing in the set, and ODD is a number. The log must name
    // them all.
    write("script/puppets/broken.desc", R"(return {
        views = { front = { "wing feather", "head" } },
        animations = { IDLE = { frameCount = 2 }, LOOP = "LOOP", LOST = "NOWHERE", ODD = 3 },
    })");
    engine.env().runText(R"(resourceList.characters.BROKEN = { class = "Puppet", file = "script/puppets/broken" })",
                         "t");
    auto broken = engine.resources().puppet("BROKEN");
    ASSERT_NE(broken, nullptr);
    EXPECT_NE(broken->animation("IDLE"), nullptr);
    EXPECT_EQ(broken->animation("LOOP"), nullptr) << "a name that stands for itself plays nothing, and ends";
    EXPECT_TRUE(broken->slots(View::Front).empty());
    for (const char* fault : {"'wing feather'", "'head'", "'LOOP'", "'LOST'", "'ODD'"})
        EXPECT_TRUE(log.contains(fault)) << fault;
}

TEST_F(PuppetAnimationTest, AnEntryThatIsNoPuppetOrHasNoFileIsMissing) {
    // Three ways to have no set: an entry of another class, a file that is not there and no entry
    // at all. They give null and the same kind of record.
    engine.env().runText(R"(resourceList.characters.PIC = { class = "Image", file = "a.svg" }
resourceList.characters.GONE = { class = "Puppet", file = "script/puppets/none" })",
                         "t");
    EXPECT_EQ(engine.resources().puppet("PIC"), nullptr);
    EXPECT_EQ(engine.resources().puppet("GONE"), nullptr);
    EXPECT_EQ(engine.resources().puppet("NOBODY"), nullptr);
    for (const char* id : {"animation set PIC", "animation set GONE", "animation set NOBODY"})
        EXPECT_TRUE(reported(id)) << id;
}

} // namespace
} // namespace crumb
