/*
 * Plays animations on sprites made by a real engine, with pictures and particles taken from a
 * resource list set up in the constructor. Time passes through `frame`, which ticks the tree and
 * then ends the engine's frame. That second half matters, because removed nodes are taken out of
 * the tree there; one test ticks without it to show the difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/Animate.h"
#include "engine/ParticleEffect.h"
#include "engine/Sprite.h"

namespace crumb {
namespace {

/// Animations of nodes that the engine builds: pictures of several frames, particles from the resource list,
/// and removals at the end of the frame.
struct EngineAnimationTest : ::testing::Test, EngineFixture {
    EngineAnimationTest() {
        auto frames = Record::make({{"class", "Image"}, {"file", "art/caterpillar.svg"}, {"columns", 4}});
        auto burst = Record::make({{"burst", 5}, {"lifetime", 100}, {"speed", Record::list({10, 40})}});
        auto puff = Record::make({{"burst", 2}, {"lifetime", 100}});
        auto daisies = Record::make(
            {{"class", "Particles"}, {"emitters", Record::make({{"expert_reached", burst}, {"puff", puff}})}});
        // The list has to be set before `node` is built, since its image is named through it. The
        // picture's four columns give the sprite its four frames.
        engine.env().setGlobal("resourceList", Record::make({{"interstitial", Record::make({{"CATERPILLAR", frames}})},
                                                             {"particles", Record::make({{"DAISIES", daisies}})}}));
        root = build<Sprite>(Record{{"class", "Sprite"}});
        node = build<Sprite>(Record{{"class", "Sprite"}, {"image", "CATERPILLAR:interstitial"}});
        root->addChild(node);
    }
    void frame(Millis dt) {
        root->tick(dt);
        engine.endFrame();
    }
    // Notes the picture after each tick, so the first entry is what shows once `dt` has passed,
    // not the picture at the start.
    std::vector<int> framesShown(Millis total, Millis dt) {
        std::vector<int> shown;
        for (Millis t = 0; t < total; t += dt) {
            frame(dt);
            shown.push_back(node->frame);
        }
        return shown;
    }
    // The pointers are borrowed from the node's children. Ask again after a frame, because an
    // effect that has finished is gone by then.
    std::vector<ParticleEffect*> effects() const {
        std::vector<ParticleEffect*> out;
        for (const auto& c : node->children())
            if (auto* e = dynamic_cast<ParticleEffect*>(c.get()))
                out.push_back(e);
        return out;
    }

    std::shared_ptr<Sprite> root, node;
};

TEST_F(EngineAnimationTest, FramePlayGoesForwardsOrPingpongAndEndsOnItsLastFrame) {
    ASSERT_EQ(node->frameCount(), 4);
    struct Case {
        FramePlay play;
        std::vector<int> shown; ///< every 100 ms
        bool ends;
    };
    // The values are the time per picture, the first picture, the number of rounds (none means
    // without end) and whether it turns back. Starting at 1, one round shows 1 at once and then 2
    // and 3; the repeated last entry proves that it stops there.
    const Case cases[] = {
        {{100, 0, 1, false}, {1, 2, 3, 3}, true},
        {{100, 0, 2, false}, {1, 2, 3, 0, 1, 2, 3, 3}, true},
        {{100, 1, 1, false}, {2, 3, 3}, true},
        {{100, 0, 1, true}, {1, 2, 3, 2, 1, 0, 0}, true},
        {{100, 0, std::nullopt, true}, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, false},
    };
    for (const Case& c : cases) {
        // Clears what the case before left running; the last case has no end of its own.
        node->cancelAnimations();
        frame(0);
        Step s;
        s.play = c.play;
        animate(*node, {std::move(s)});
        // A frame of no length starts the step, so the first picture shows before time is counted.
        frame(0);
        EXPECT_EQ(node->frame, c.play.startFrame);
        EXPECT_EQ(framesShown(100 * static_cast<Millis>(c.shown.size()), 100), c.shown);
        EXPECT_EQ(node->isAnimating(), !c.ends);
    }
}

TEST_F(EngineAnimationTest, FramePlayKeysOfAStepRecord) {
    std::vector<Value> args{
        Record::make({{"startFrame", 0}, {"type", "pingpong"}, {"frameTime", 50}, {"loop", "forever"}})};
    node->callOperation("animate", Args(args.data(), 1));
    // "forever" and "pingpong" match the last case above, here at 50 ms a picture: the eighth
    // entry is already in the second round.
    EXPECT_EQ(framesShown(400, 50), (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2}));
    EXPECT_TRUE(node->isAnimating());
}

TEST_F(EngineAnimationTest, ARemovalTakesEffectAtTheEndOfTheFrame) {
    bool stillThere = false;
    // Both steps run in the same tick. The call after the removal still finds the node under its
    // parent, as the removal has just marked it until endFrame takes it out.
    animate(*node, {Step::remove(), Step::call([&](Node& n) { stillThere = n.parent() != nullptr; })});
    root->tick(16);
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(node->isRemoved());
    engine.endFrame();
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(EngineAnimationTest, AFailingStepIsReportedAndEndsOnlyItsOwnSequence) {
    node->name = "bar";
    animate(*node, {Step::call([](Node&) { throw ScriptError("no such bar"); }), Step::fade(0, 0)});
    // A second sequence on the same node, to show that it is untouched by the error in the first.
    animate(*node, {Step::moveTo({7, 0}, 0)});
    frame(16);
    EXPECT_EQ(engine.errors(), std::vector<std::string>{"Sprite 'bar' an animation: no such bar"});
    // The fade stood behind the failing step and did not run, so alpha is still 1, while the other
    // sequence moved x to 7.
    EXPECT_EQ(node->alpha, 1);
    EXPECT_EQ(node->x, 7);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(EngineAnimationTest, AParticleStepStartsTheNamedEmitterAtItsPointUntilItIsDone) {
    std::vector<Value> args{
        Record::make({{"particle", "DAISIES:particles"}, {"emitter", "expert_reached"}, {"ex", 240}, {"ey", 220}})};
    node->callOperation("animate", Args(args.data(), 1));
    frame(16);
    auto made = effects();
    // The effect is a child of the animated node, and `ex` and `ey` become its place there. Its
    // five particles come from the burst.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->x, 240);
    EXPECT_EQ(made[0]->y, 220);
    EXPECT_EQ(made[0]->particleCount(), 5u);
    // Ten more frames bring the time to 176 ms, past the lifetime of 100, so the effect has ended
    // and left the node.
    for (int i = 0; i < 10; ++i)
        frame(16);
    EXPECT_TRUE(effects().empty());
}

TEST_F(EngineAnimationTest, AnEffectFromADescriptorRunsEveryEmitterOfItsLibrary) {
    struct Case {
        const char* key;
        Value start;
        std::size_t particles;
    };
    // Without a named emitter both bursts run, 5 and 2 particles, whichever key names the library.
    // An empty `start` acts as if it were left out, and false holds the particles back.
    for (const Case& c : {Case{"library", Value(), 7}, Case{"particle", Value(), 7}, Case{"library", false, 0}}) {
        auto fx = build<ParticleEffect>(
            {{"class", "ParticleEffect"}, {c.key, "DAISIES"}, {"section", "particles"}, {"start", c.start}});
        EXPECT_EQ(fx->particleCount(), c.particles) << c.key;
    }
}

TEST_F(EngineAnimationTest, AMissingLibraryOrEmitterIsReportedAndTheEffectEnds) {
    Burst b{"NOTHING:particles", "", {0, 0}};
    ParticleEffect::startAt(*node, b);
    ParticleEffect::startAt(*node, Burst{"DAISIES:particles", "nothing", {0, 0}});
    // Both faults are logged by startAt itself, before a frame has passed.
    EXPECT_TRUE(log.contains("missing particles NOTHING:particles"));
    EXPECT_TRUE(log.contains("missing particle emitter DAISIES:particles nothing"));
    frame(16);
    EXPECT_TRUE(effects().empty());
}

} // namespace
} // namespace crumb
