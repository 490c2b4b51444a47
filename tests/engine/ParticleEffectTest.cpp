/*
 * Checks how long a ParticleEffect lives, how many particles it makes and how an Emitter reads its
 * settings. effect() hangs a new effect under the fixture's root, and the tests move time by
 * ticking the root or the effect itself. An effect waits for start(), and once its emitters are
 * done and its particles gone it leaves its parent, so a null parent() is the sign that it has
 * ended.
 */
#include "NodeFixture.h"
#include "framework/Random.h"

namespace crumb {
namespace {

struct ParticleEffectTest : NodeFixture {
    std::shared_ptr<ParticleEffect> effect(std::vector<Emitter> emitters, Random& generator) {
        auto made = std::dynamic_pointer_cast<ParticleEffect>(classes.make("ParticleEffect"));
        made->useRandom(generator);
        made->setEmitters(std::move(emitters));
        root->addChild(made);
        return made;
    }
    Random random{7};
};

Emitter burstOf(int count) {
    Emitter e;
    e.burst = count;
    e.lifetime = {100, 300};
    e.speed = {50, 80};
    return e;
}

TEST_F(ParticleEffectTest, ABurstEndsByItselfAndLeavesItsParent) {
    auto fx = effect({burstOf(12)}, random);
    fx->start();
    EXPECT_EQ(fx->particleCount(), 12u);
    std::size_t before = fx->particleCount();
    int ticks = 0;
    // The cap of 100 ticks ends the test even if the effect stays. The longest lifetime is 300 ms,
    // so with 16 ms frames the effect must be gone by tick 19, at 304 ms.
    while (fx->parent() && ticks < 100) {
        root->tick(16);
        EXPECT_LE(fx->particleCount(), before); // a burst makes no more
        before = fx->particleCount();
        ++ticks;
    }
    EXPECT_EQ(fx->parent(), nullptr);
    EXPECT_EQ(fx->particleCount(), 0u);
    EXPECT_LE(ticks * 16, 300 + 16);
}

TEST_F(ParticleEffectTest, AnEffectThatHasNotStartedWaits) {
    auto fx = effect({burstOf(3)}, random);
    // 1000 ms is far beyond the longest lifetime of 300 ms, so an effect that had started would be
    // gone by now.
    run(1000);
    EXPECT_EQ(fx->parent(), root.get());
    EXPECT_EQ(fx->particleCount(), 0u);
}

TEST_F(ParticleEffectTest, ARateMakesTheSameParticlesAtAnyFrameRate) {
    Emitter e;
    e.rate = 20; // one every 50 ms
    e.duration = 500;
    e.lifetime = {1000, 1000};
    Random a{3}, b{3};
    auto fine = effect({e}, a), coarse = effect({e}, b);
    fine->start();
    coarse->start();
    // The effects are ticked directly, not through the root they share, so that both cover 300 ms
    // in different frames: 60 of 5 ms against 3 of 100 ms. That makes 300 / 50 = 6 particles
    // either way, and with lifetimes of 1000 ms none has died yet.
    for (int i = 0; i < 60; ++i)
        fine->tick(5);
    for (int i = 0; i < 3; ++i)
        coarse->tick(100);
    EXPECT_EQ(fine->particleCount(), 6u);
    EXPECT_EQ(coarse->particleCount(), 6u);
    EXPECT_EQ(a.next(), b.next()); // both drew the same number of values
    fine->tick(2000);
    EXPECT_EQ(fine->parent(), nullptr); // made its 10, and they are gone
}

TEST_F(ParticleEffectTest, ALoopingEmitterGoesOnUntilStopped) {
    Emitter e;
    e.rate = 10;
    e.loop = true;
    e.lifetime = {200, 200};
    auto fx = effect({e}, random);
    fx->start();
    run(10000, 50);
    EXPECT_EQ(fx->parent(), root.get());
    // One particle per 100 ms, living 200 ms, leaves two alive at a time. After stop() those run
    // out within 200 ms and the effect goes.
    EXPECT_EQ(fx->particleCount(), 2u);
    fx->stop();
    run(200, 50);
    EXPECT_EQ(fx->parent(), nullptr);
}

TEST_F(ParticleEffectTest, AnEmitterReadsItsSettingsAndRanges) {
    const auto entry = Record::make({{"image", "PETAL:particles"},
                                     {"burst", 30},
                                     {"rate", 5},
                                     {"duration", 400},
                                     {"lifetime", Record::list({600, 1200})},
                                     {"speed", 150},
                                     {"angle", Record::list({-120, -60})},
                                     {"gravity", 300},
                                     {"startScale", 0.5},
                                     {"endAlpha", 0.25},
                                     {"color", "yellow"},
                                     {"spin", Record::list({-90, 90})}});
    const Emitter e = Emitter::read("expert_reached", *entry);
    EXPECT_EQ(e.name, "expert_reached");
    EXPECT_EQ(e.image, "PETAL:particles");
    EXPECT_EQ(e.burst, 30);
    EXPECT_EQ(e.rate, 5);
    EXPECT_EQ(e.duration, 400);
    EXPECT_FALSE(e.loop);
    EXPECT_EQ(e.lifetime.min, 600);
    EXPECT_EQ(e.lifetime.max, 1200);
    // A single number stands for a range with equal ends.
    EXPECT_EQ(e.speed.min, 150);
    EXPECT_EQ(e.speed.max, 150);
    EXPECT_EQ(e.angle.min, -120);
    EXPECT_EQ(e.gravity, 300);
    EXPECT_EQ(e.startScale, 0.5);
    // endScale was not given and follows startScale.
    EXPECT_EQ(e.endScale, 0.5);
    EXPECT_EQ(e.startAlpha, 1);
    EXPECT_EQ(e.endAlpha, 0.25);
    EXPECT_EQ(e.color, Color::rgb(0xffff00));
    EXPECT_EQ(e.spin.max, 90);
    for (int i = 0; i < 100; ++i) {
        // The range is half open: 600 may be drawn, 1200 may not.
        const double life = e.lifetime.draw(random);
        EXPECT_GE(life, 600);
        EXPECT_LT(life, 1200);
    }
}

} // namespace
} // namespace crumb
