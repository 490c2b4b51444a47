#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Animate.h"
#include "engine/ParticleEffect.h"
#include "engine/Sprite.h"
#include "framework/Classes.h"
#include "framework/Log.h"

namespace crumb {

/// Nodes of the engine's classes, made without an engine: a removed node leaves its parent at once.
struct NodeFixture : ::testing::Test {
    NodeFixture() {
        Node::bind(classes);
        Sprite::bind(classes);
        bindAnimation(classes);
        ParticleEffect::bind(classes);
        root = makeSprite();
        node = makeSprite();
        root->addChild(node);
    }

    std::shared_ptr<Sprite> makeSprite() { return std::dynamic_pointer_cast<Sprite>(classes.make("Sprite")); }

    /// Ticks the root for `total` ms in frames of `dt` ms (the last one shorter).
    void run(Millis total, Millis dt = 16) {
        for (Millis t = 0; t < total; t += dt)
            root->tick(std::min(dt, total - t));
    }

    RecordingLog log;
    Classes classes{log};
    std::shared_ptr<Sprite> root;
    std::shared_ptr<Sprite> node; ///< a child of the root
};

} // namespace crumb
