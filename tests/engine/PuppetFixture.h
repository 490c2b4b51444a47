/*
 * Sets up an engine with a small puppet description that the puppet tests share. The constructor
 * writes the file and the resource list that names it, puppet() builds figures from it and
 * reported() looks up what the engine found missing. The tests' expected numbers come from this
 * text, so a changed length, key or frame time changes their results.
 */
#pragma once

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/Puppet.h"

namespace crumb {

/// An engine whose resource list holds one small puppet set, "TEST" in the section "characters". Its arm is
/// 12 + 10 units long and hangs from (-10, -55) in the front view: the feet are at the origin, the hips 25 up,
/// the shoulders 30 above the hips.
struct PuppetFixture : EngineFixture {
    // A view lists its slots in drawing order as bone and element; {prop} and {eyes} are filled
    // from the held prop and the face. NOWHERE is in no animation table, and GREET reaches RAISE
    // through NOD. RAISE lasts 8 x 50 = 400 ms.
    static constexpr const char* kSet = R"(
return {
    build = { height = 100, thigh = 10, shin = 10, ankle = 5, torso = 30, neck = 5, upperArm = 12, forearm = 10,
        hipWidth = 5, shoulderWidth = 10, sideHip = 1, sideShoulder = 2 },
    art = { "art/parts.svg" },
    views = { front = { "torso torso", "armR arm", "handR {prop}", "head head-front", "head eyes-{eyes}" },
              side = { "armL arm far", "torso torso", "head head-side" } },
    face = { eyes = "open", brows = "calm", mouth = "smile" },
    emotions = { HAPPY = { eyes = "happy", mouth = "grin" }, SAD = { mouth = "frown" },
        HUG = { mouth = "grin", pose = "RAISE" }, LOST = { pose = "NOWHERE" } },
    props = { CUP = { id = "cup", x = 1, y = 2 } },
    walk = { animation = "WALK", stride = 40 },
    animations = {
        IDLE = { frameCount = 4, frameTime = 100 },
        RAISE = { frameCount = 8, frameTime = 50, hold = { handR = "CUP" },
            keys = { { at = 0, armR = 0 }, { at = 4, armR = 40, forearmR = 10 } } },
        FALL = { frameCount = 6, keys = { { at = 0 }, { at = 6, torso = 90 } } },
        WINK = { frameCount = 2, keys = { { at = 0 }, { at = 1, eyes = "closed" } } },
        WALK = { frameCount = 4, side = { { at = 0, legR = -20 }, { at = 2, legR = 20 } } },
        SIT = { frameCount = 1, keys = { { at = 0, y = -10 } } },
        STEP = { frameCount = 1, keys = { { at = 0, nod = 2, liftR = 3, stretch = 0.1 } } },
        NOD = "RAISE",
        GREET = "NOD",
    },
}
)";

    PuppetFixture() {
        write("script/puppets/test.desc", kSet);
        // This assigns the whole list; tests that need more sets add to resourceList.characters
        // afterwards.
        engine.env().runText(
            R"(resourceList = { characters = { TEST = { class = "Puppet", file = "script/puppets/test" } } })",
            "script/Resources");
    }

    std::shared_ptr<Puppet> puppet(Record desc = {}) {
        desc.set("class", "Puppet");
        // A test that names a set of its own, even one that does not exist, keeps it.
        if (!desc.has("baseAnimation"))
            desc.set("baseAnimation", "TEST");
        return build<Puppet>(desc);
    }

    // Entries are matched whole, such as "emotion TEST:characters:SMUG".
    bool reported(const std::string& entry) { return engine.resources().missing().count(entry) > 0; }
};

} // namespace crumb
