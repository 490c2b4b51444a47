#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace crumb {
namespace {

// The people of the lakeside summer and of its opening, as the game's own data draws them. A move or a face that a
// set lacks plays the standing figure or the neutral face, which a scene would only show as the wrong moment.
class CampsiteCastTest : public ::testing::Test {
protected:
    void SetUp() override { engine.env().dofile("script/Resources", true); }

    RecordingLog log;
    Engine engine{log, Environment::Options{CRUMBELLA_DATA, "English", true}};
};

struct Person {
    const char* set;
    std::vector<std::string> animations;
    std::vector<std::string> emotions;
};

// What the campsite's scenes, its days and its staff's work play on each set, and the faces set on it.
const std::vector<Person> kCampsiteCast{
    {"NOLLA", {"HUGMIRETH"}, {"SAD", "LAUGH", "IDLE"}},
    {"NOLLA_1990",
     {"IDLE", "WALK", "SERVE", "SIT", "WORK", "WHACK", "NODYES", "JUMP", "SITMAKEUP"},
     {"SAD", "HAPPY", "PANIC", "BLUSH", "FLIRTING", "CONFUSED", "PLEASE", "NEUTRAL", "LAUGHING", "LAUGH", "IDLE",
      "THINKING", "SURPRISED", "SITMAKEUP", "MAKEUP"}},
    {"MIRETH", {"IDLE", "WALK"}, {"IDLE", "LAUGHING"}},
    {"MIRETH_1990", {"IDLE", "WALK", "PEEK", "PIROUETTE"}, {"HAPPY", "SAD", "LAUGHING", "SURPRISED"}},
    {"MIRETH-TUTU", {"IDLE", "WALK", "PEEK", "ENTERTAIN", "DANCE"}, {"HAPPY", "SAD", "LAUGHING", "SURPRISED"}},
    {"TEODRIC_1990",
     {"IDLE", "WALK", "PEEK", "MONKEY", "GOOSE", "SHAKE", "SLOWDANCE", "DANCEPAIN", "PAINHOP", "SCAREDJUMP",
      "CARRYTEODRIC", "SCAREDJUMPNOLLA", "FLOORLAUGHING", "FLOORIDLE", "FLOORNOLLASTAND", "DOMAKEUP"},
     {"SUPRISED", "SURPRISED", "HAPPY", "IDLE", "NEUTRAL", "ROLLEYES", "EMBARRASSED"}},
    {"TEODRIC-MAKEUP_1990", {"IDLE", "WALK"}, {}},
    {"LUNETTE_1990",
     {"IDLE", "WALK", "WORK", "SERVE", "SLIP", "CANFALL", "NODYES", "DANCE"},
     {"SURPRISED", "SAD", "IDLE", "HAPPY", "LAUGH", "BLUSH"}},
    {"LUNETTE-DIRTY", {"IDLE", "WALK", "WORK", "SLIP"}, {"SURPRISED", "SAD"}},
    {"LUNETTE-CARTON", {"IDLE", "WALK"}, {}},
    {"ROWICK_1990",
     {"IDLE", "WALK", "TRIM", "NERVOUSLOOK", "STUPID", "DANCE"},
     {"NERVOUS", "EMBARRASSED", "SAD", "HAPPY"}},
    {"ROWICK-FRIEND", {"IDLE", "WALK"}, {}},
    {"BRAMWEL_1990", {"IDLE", "WALK"}, {"HAPPY", "CONFUSED", "LAUGH"}},
    {"HALVORA_1990", {"IDLE", "WALK", "SIT", "SLIP"}, {"HAPPY", "SAD", "SURPRISED", "ANGRY"}},
    {"HALVORA-CAST", {"IDLE", "WALK", "SIT"}, {"HAPPY", "SAD", "SURPRISED"}},
    {"TEEN-MALE", {"IDLE", "WALK", "DANCE"}, {}},
    {"TEEN-FEMALE", {"IDLE", "WALK", "DANCE"}, {}},
};

TEST_F(CampsiteCastTest, EveryPersonOfTheLakeHasTheMovesAndFacesTheirScenesAskFor) {
    for (const auto& person : kCampsiteCast) {
        SCOPED_TRACE(person.set);
        const auto set = engine.resources().puppet(person.set);
        ASSERT_NE(set, nullptr);
        for (const auto& name : person.animations)
            EXPECT_NE(set->animation(name), nullptr) << name;
        for (const auto& name : person.emotions)
            EXPECT_TRUE(set->emotion(name).has_value()) << name;
    }
}

TEST_F(CampsiteCastTest, WhoeverIsHeldInAnotherArmsIsDrawnThere) {
    // The one hidden while these play is drawn in the player's arms: Mireth hugged, Halvora and Nolla catching
    // Teodric, Nolla in his slow dance and beside him on the floor; and what the hands carry.
    struct Held {
        const char* set;
        const char* animation;
        const char* hand;
        const char* prop;
    } cases[] = {
        {"NOLLA", "HUGMIRETH", "handR", "MIRETH"},
        {"TEODRIC_1990", "CARRYTEODRIC", "handL", "HALVORA"},
        {"TEODRIC_1990", "SCAREDJUMPNOLLA", "handL", "NOLLA"},
        {"TEODRIC_1990", "SLOWDANCE", "handL", "NOLLA"},
        {"TEODRIC_1990", "FLOORLAUGHING", "handL", "NOLLA_FLOOR"},
        {"TEODRIC_1990", "DOMAKEUP", "handL", "BRUSH"},
        {"ROWICK_1990", "TRIM", "handR", "SHEARS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.animation);
        const auto set = engine.resources().puppet(c.set);
        ASSERT_NE(set, nullptr);
        const PuppetAnimation* played = set->animation(c.animation);
        ASSERT_NE(played, nullptr);
        ASSERT_EQ(played->hold().count(c.hand), 1U);
        EXPECT_EQ(played->hold().at(c.hand), c.prop);
        EXPECT_NE(set->prop(c.prop), nullptr);
    }
    // Sat still for the brush: the face she is given holds the seated pose.
    const auto nolla = engine.resources().puppet("NOLLA_1990");
    ASSERT_NE(nolla, nullptr);
    EXPECT_EQ(nolla->emotionPose("SITMAKEUP"), "SITMAKEUP");
}

TEST_F(CampsiteCastTest, TheCampsiteDrawsEachOfTheFamilyAtTheirAgeThatSummer) {
    // The room's year mark turns a cast member's base set into that summer's one; a base without it would draw
    // them at another age.
    for (const char* base : {"NOLLA", "MIRETH", "TEODRIC", "LUNETTE", "ROWICK", "BRAMWEL", "HALVORA"})
        EXPECT_TRUE(engine.resources().has(std::string(base) + "_1990")) << base;
}

} // namespace
} // namespace crumb
