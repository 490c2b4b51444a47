#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"

namespace crumb {
namespace {

// The people of the restaurants' days and of their openings, as the game's own data draws them: each set must hold
// every move that their stories, their days and their work play on it, and every face that is set on it, so that no
// scene falls back to a standing figure with the wrong face.
class CastSetsTest : public ::testing::Test {
public:
    struct CastSet {
        const char* set;
        std::vector<std::string> animations;
        std::vector<std::string> emotions;
    };

protected:
    void SetUp() override { engine.env().dofile("script/Resources", true); }

    void expectMovesAndFaces(const std::vector<CastSet>& cast) {
        for (const auto& person : cast) {
            SCOPED_TRACE(person.set);
            const auto set = engine.resources().puppet(person.set);
            ASSERT_NE(set, nullptr);
            for (const auto& name : person.animations)
                EXPECT_NE(set->animation(name), nullptr) << name;
            for (const auto& name : person.emotions)
                EXPECT_TRUE(set->emotion(name).has_value()) << name;
        }
    }

    struct HeldProp {
        const char* set;
        const char* animation;
        const char* hand;
        const char* prop;
    };

    /// Each animation holds that prop in that hand, and its set can draw it.
    void expectHeld(const std::vector<HeldProp>& cases) {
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
    }

    RecordingLog log;
    Engine engine{log, Environment::Options{CRUMBELLA_DATA, "English", true}};
};

using CastSet = CastSetsTest::CastSet;

const std::vector<std::string> kStaffMoves{"IDLE", "WALK", "WORK", "SERVE", "SIT"};

const std::vector<CastSet> kFarmyardCast{
    {"NOLLA", {"IDLE", "WALK"}, {"NEUTRAL", "SAD", "HAPPY"}},
    {"NOLLA_1970",
     {"IDLE", "WALK", "WORK", "JUMP", "1970_CRYING", "PETTING", "NODYES", "1970_NODYES", "FEELBELLY",
      "1970_GIVEFLOWERS", "DANCING", "SIT_MIRETH"},
     {"HAPPY", "SAD", "ANGRY", "SERIOUS", "PANIC", "CONFUSED", "THINKING", "NEUTRAL", "BLUSH", "RABBITHUG", "MONEY",
      "HUGDOLLY"}},
    {"NOLLA-BIKEWHEELS", {"IDLE"}, {"ANGRY", "HAPPY", "SAD"}},
    {"NOLLA-BIKE", {"IDLE", "RIDE", "FALL"}, {"ANGRY", "HAPPY", "SAD", "BLUSH"}},
    {"NOLLA-NECKLACE_1970", {"IDLE", "WALK"}, {"HAPPY", "SAD", "SERIOUS", "CONFUSED"}},
    {"BRAMWEL", {"IDLE", "WALK"}, {"HAPPY"}},
    {"BRAMWEL_1970",
     {"1970_SHEEPSTRUGGLE", "SHEARSHEEP", "KNEELING", "PUSH", "SMILING"},
     {"HAPPY", "SAD", "SURPRISED", "PANIC", "NEUTRAL", "THINKING", "STRESSED", "PROUD", "WORRIED", "QUESTION"}},
    {"HALVORA", {"IDLE", "WALK"}, {"DISAPPROVE", "HAPPY"}},
    {"HALVORA_1970", {"IDLE", "WALK", "SIT"}, {"HAPPY", "ANGRY", "SERIOUS"}},
    {"HALVORA-PREG_1970", {"IDLE", "WALK"}, {"HAPPY", "SURPRISED", "STOMACHANGRY"}},
    {"HALVORA-MIRETH_1970",
     {"IDLE", "WALK", "GIVE_BABY", "SITLAUGH", "SITTING", "SITCRY", "CRYSERIOUS"},
     {"HAPPY", "CRY"}},
    {"GRANDMA_1970", {"REVEALDOLL"}, {"HAPPY", "SHOUT", "SERIOUS"}},
    {"GRANDPA_1970", {"IDLE", "WALK", "HUGNOLLA", "1970_SITTING", "1970_WORK", "WORK"}, {"HAPPY", "LAUGHS"}},
    {"ROWICK_1970", {"IDLE", "WALK", "SEARCHING", "HUGNOLLA"}, {"SMUG", "SAD", "THINKING", "HAPPY"}},
    {"PUPPY", {"IDLE", "WALK", "POKEHEAD", "HALT"}, {"SIT"}},
    {"BUNNY:characters_rest1", {"IDLE", "WALK", "ENTERTAIN", "DANCE"}, {}},
    {"CUSTOMER-FARMER-BEEHIVE_MALE", {"IDLE", "WALK"}, {}},
    {"CUSTOMER-FARMER-CART_MALE", {"IDLE", "WALK"}, {}},
};

TEST_F(CastSetsTest, EveryPersonOfTheFarmyardAndTheOpeningHasTheMovesAndFacesTheirScenesAskFor) {
    expectMovesAndFaces(kFarmyardCast);
    // Those who run the farmyard on a day of theirs work, serve and clear like any hand.
    for (const char* staff : {"BRAMWEL_1970", "GRANDMA_1970", "NOLLA_1970"}) {
        const auto set = engine.resources().puppet(staff);
        ASSERT_NE(set, nullptr) << staff;
        for (const auto& name : kStaffMoves)
            EXPECT_NE(set->animation(name), nullptr) << staff << " " << name;
    }
}

// The orchard summer of 1985 and the opening that leads to it: every move and face that its scenes, its days and
// its staff's work ask of each set.
const std::vector<CastSet> kOrchardCast{
    {"NOLLA", {"WORK"}, {"DOLLY", "DOLLYLAUGHING"}},
    {"NOLLA_1980",
     {"IDLE", "WALK", "WORK", "SERVE", "SIT", "1980_RESTRAINED_LAUGH", "1980_SIT", "BACK", "JARAWAY", "CATCHFIREFLY",
      "1980_GIVEJARFULL", "GIVEJARLOW"},
     {"IDLE", "NEUTRAL", "HELP", "HAPPY", "SAD", "OFFENDED", "FLIRTING", "PANIC", "RESTRAINED_LAUGH", "THINKING",
      "LAUGHING", "SURPRISED", "ANGRY", "SERIOUS"}},
    {"MIRETH", {"IDLE", "WALK"}, {"SAD", "HAPPY"}},
    {"MIRETH_1980",
     {"IDLE", "WALK", "COLORING", "READING", "1980_RESTRAINED_LAUGH", "SEARCHBAG", "PLAY", "CRAWL", "NOSHAKE",
      "JARHAPPY", "1980", "HUG", "CRYING"},
     {"HAPPY", "SAD", "PLEASE", "SURPRISED", "ANGRY", "NEUTRAL", "1980"}},
    {"MIRETH-PIRATE_1980",
     {"IDLE", "WALK", "PLAY", "NOSHAKE", "JARHAPPY", "1980", "HUG", "CRYING", "CRAWL"},
     {"HAPPY", "NEUTRAL", "ANGRY", "1980"}},
    {"HALVORA_1980", {"IDLE", "WALK", "CHECK_CASHREGISTER"}, {"OFFENDED", "PANIC", "HAPPY", "1980"}},
    {"BRAMWEL_1980", {"IDLE", "WALK"}, {"HAPPY", "1980"}},
    {"VALDERO_1980", {"IDLE", "WALK", "WORK", "SERVE", "PETTING"}, {"HAPPY", "IDLE"}},
    {"TEODRIC_1980",
     {"IDLE", "WALK", "WATCHMIRETH", "1980_RESTRAINED_LAUGH", "ENTERTAIN", "DANCE"},
     {"HAPPY", "SURPRISED"}},
    {"GRANDMA_1980", {"IDLE", "WALK", "SIT"}, {"HAPPY", "IDLE", "SERIOUS"}},
    {"GRANDPA_1980", {"IDLE", "WALK", "HUG_MIRETH", "HUG_NOLLA", "PLAY"}, {"HAPPY", "LAUGHING"}},
    {"GRANDPA-BAG_1980", {"IDLE", "WALK"}, {"HAPPY"}},
    {"FIXER-MALE", {"IDLE", "WALK", "WORK"}, {}},
    {"CUSTOMER-CHILD-V2", {"IDLE", "WALK"}, {}},
    {"CUSTOMER-CHILD-V3", {"IDLE", "WALK"}, {}},
};

TEST_F(CastSetsTest, EveryPersonOfTheOrchardSummerHasTheMovesAndFacesTheirScenesAskFor) {
    expectMovesAndFaces(kOrchardCast);
}

TEST_F(CastSetsTest, AHugOrAShoutHoldsItsPoseAndWhatTheHandsHold) {
    // A hug shows what is hugged: the rabbit, the doll and the piggy bank are in Nolla's arms, not in the room.
    struct Held {
        const char* set;
        const char* emotion;
        const char* prop;
    } cases[] = {
        {"NOLLA_1970", "RABBITHUG", "RABBIT"},
        {"NOLLA_1970", "HUGDOLLY", "DOLLY"},
        {"NOLLA_1970", "MONEY", "PIGGY"},
        {"GRANDMA_1970", "SHOUT", ""},
        {"HALVORA-PREG_1970", "STOMACHANGRY", ""},
        {"PUPPY", "SIT", ""},
        {"NOLLA", "DOLLY", "DOLLY"},
        {"NOLLA_1980", "RESTRAINED_LAUGH", ""},
        {"MIRETH_1980", "1980", "JARLIT"},
        {"MIRETH_1980", "PLEASE", ""},
        {"TEODRIC_1980", "HAPPY", "DRAWING"},
        {"GRANDPA_1980", "LAUGHING", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.emotion);
        const auto set = engine.resources().puppet(c.set);
        ASSERT_NE(set, nullptr);
        const std::string& pose = set->emotionPose(c.emotion);
        ASSERT_FALSE(pose.empty());
        const PuppetAnimation* held = set->animation(pose);
        ASSERT_NE(held, nullptr);
        if (*c.prop) {
            ASSERT_EQ(held->hold().count("handR"), 1U);
            EXPECT_EQ(held->hold().at("handR"), c.prop);
            EXPECT_NE(set->prop(c.prop), nullptr);
        }
    }
}

// What the campsite's scenes, its days and its staff's work play on each set, and the faces set on it.
const std::vector<CastSet> kCampsiteCast{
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

TEST_F(CastSetsTest, EveryPersonOfTheLakesideSummerHasTheMovesAndFacesTheirScenesAskFor) {
    expectMovesAndFaces(kCampsiteCast);
}

TEST_F(CastSetsTest, WhoeverIsHeldInAnotherArmsIsDrawnThere) {
    // The one hidden while these play is drawn in the player's arms: Mireth hugged, Halvora and Nolla catching
    // Teodric, Nolla in his slow dance and beside him on the floor; and what the hands carry.
    const std::vector<HeldProp> cases{
        {"NOLLA", "HUGMIRETH", "handR", "MIRETH"},
        {"TEODRIC_1990", "CARRYTEODRIC", "handL", "HALVORA"},
        {"TEODRIC_1990", "SCAREDJUMPNOLLA", "handL", "NOLLA"},
        {"TEODRIC_1990", "SLOWDANCE", "handL", "NOLLA"},
        {"TEODRIC_1990", "FLOORLAUGHING", "handL", "NOLLA_FLOOR"},
        {"TEODRIC_1990", "DOMAKEUP", "handL", "BRUSH"},
        {"ROWICK_1990", "TRIM", "handR", "SHEARS"},
    };
    expectHeld(cases);
    // Sat still for the brush: the face she is given holds the seated pose.
    const auto nolla = engine.resources().puppet("NOLLA_1990");
    ASSERT_NE(nolla, nullptr);
    EXPECT_EQ(nolla->emotionPose("SITMAKEUP"), "SITMAKEUP");
}

TEST_F(CastSetsTest, TheCampsiteDrawsEachOfTheFamilyAtTheirAgeThatSummer) {
    // The room's year mark turns a cast member's base set into that summer's one; a base without it would draw
    // them at another age.
    for (const char* base : {"NOLLA", "MIRETH", "TEODRIC", "LUNETTE", "ROWICK", "BRAMWEL", "HALVORA"})
        EXPECT_TRUE(engine.resources().has(std::string(base) + "_1990")) << base;
}

// The cottage, now: what its opening, its ten days, the closing and its staff's work play on each set, and the
// faces set on it. The cottage has no year mark, so each is the set of now.
const std::vector<CastSet> kCottageCast{
    {"NOLLA",
     {"WORK", "SERVE", "SIT", "SPRAYING", "CATCHFIREFLY", "PICKFLOWER", "SMELLFLOWER", "LOOKBACK"},
     {"HAPPY", "SAD", "SURPRISED", "THINKING", "LAUGH", "NEUTRAL", "ROLLEYES", "KEY", "SURPRISED_KEY", "KEYHAPPY",
      "CARD", "CARDLAUGH", "IDLE_ENVELOPE", "HUGBRAMWEL"}},
    {"NOLLA-BOX", {"IDLE", "WALK", "PUTDOWNBOX"}, {}},
    {"NOLLA-FLOUR", {"IDLE", "WALK"}, {"LAUGH", "HAPPY"}},
    {"HALVORA", {"IDLE", "WALK", "GIVEKEY"}, {"SERIOUS", "SAD", "PROUD", "ANGRY", "HAPPY"}},
    {"BRAMWEL", {"IDLE", "WALK"}, {"HAPPY", "LAUGH", "ENVELOPLOOK", "ENVELOP"}},
    {"MIRETH", {"IDLE", "WALK"}, {"HAPPY", "LAUGH", "IDLE", "SAD"}},
    {"TEODRIC", {"IDLE", "WALK"}, {"HAPPY", "LAUGH"}},
    {"TEODRIC-SIGN", {"IDLE", "WALK", "LIFTSIGN"}, {"HAPPY", "LAUGH"}},
    {"VALDERO", {"IDLE", "WALK", "WORK", "SERVE"}, {"HAPPY"}},
    {"VALDERO-PAN", {"IDLE", "WALK"}, {}},
    {"ROWICK", {"IDLE", "WALK"}, {"BLUSH", "HAPPY"}},
    {"LUNETTE", {"IDLE", "WALK", "SLIP"}, {"LAUGH", "HAPPY", "SURPRISED"}},
    {"LITTLE-GIRL",
     {"IDLE", "WALK", "SIFT", "CUPHANDS"},
     {"QUESTION", "HAPPY", "PLEASE", "LAUGH", "SURPRISED", "SAD", "IDLE", "CUPHANDS", "CUPHANDSHAPPY"}},
    {"LITTLE-GIRL-NIGHTIE", {"IDLE", "WALK"}, {"QUESTION", "PLEASE", "HAPPY", "SAD", "IDLE", "CUPHANDS"}},
    {"LITTLE-GIRL-FLOUR", {"IDLE", "WALK"}, {"LAUGH"}},
    {"CAMEO-LETTROW_MALE", {"IDLE", "WALK", "GIVE"}, {"HAPPY"}},
    {"BIGGIE", {"IDLE", "WALK", "SIT", "ORDER", "EAT"}, {"HAPPY", "LAUGH"}},
    {"CUSTOMER-ELDERLY-V2", {"IDLE", "WALK", "SIT", "ORDER", "DRINK"}, {}},
    {"CUSTOMER-ELDERLY-V3", {"IDLE", "WALK", "SIT", "ORDER", "EAT"}, {}},
};

TEST_F(CastSetsTest, EveryPersonOfTheCottageHasTheMovesAndFacesTheirScenesAskFor) {
    expectMovesAndFaces(kCottageCast);
    // The guests that come to it: the old friends the invitations bring and the women with the church's flowers,
    // each as their type and gender names them.
    for (const char* guest :
         {"CAMEO-YSOLDE_FEMALE", "CAMEO-BRASK_MALE", "CAMEO-PORVIC_MALE", "CAMEO-GANDRO_MALE", "CAMEO-TOBRIN_MALE",
          "CAMEO-VOSSEL_FEMALE", "CAMEO-KESH_MALE", "CAMEO-ULVANE_FEMALE", "CUSTOMER-ELDERLY-FLOWERS_FEMALE",
          "CUSTOMER-YUP-FLOWERS_FEMALE", "CUSTOMER-DESIGNER-FLOWERS_FEMALE", "CUSTOMER-BIG-FLOWERS_FEMALE",
          "CUSTOMER-REGULAR-FLOWERS_FEMALE"}) {
        const auto set = engine.resources().puppet(guest);
        ASSERT_NE(set, nullptr) << guest;
        for (const char* move : {"IDLE", "WALK", "SIT", "ORDER", "EAT", "DRINK", "PAY"})
            EXPECT_NE(set->animation(move), nullptr) << guest << " " << move;
    }
}

TEST_F(CastSetsTest, WhatTheCottagesPeopleHoldIsInTheirHands) {
    // A face that holds a pose shows what the pose holds: the key, the card, the envelope, Dad in a hug, the
    // firefly in Posy's hands; and what the moves carry.
    struct Held {
        const char* set;
        const char* emotion;
        const char* prop;
    } faces[] = {
        {"NOLLA", "KEY", "KEY"},
        {"NOLLA", "CARD", "CARD"},
        {"NOLLA", "IDLE_ENVELOPE", "ENVELOPE"},
        {"NOLLA", "HUGBRAMWEL", "BRAMWEL"},
        {"LITTLE-GIRL", "CUPHANDS", "CUP"},
    };
    for (const auto& c : faces) {
        SCOPED_TRACE(std::string(c.set) + " " + c.emotion);
        const auto set = engine.resources().puppet(c.set);
        ASSERT_NE(set, nullptr);
        const PuppetAnimation* held = set->animation(set->emotionPose(c.emotion));
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->hold().count("handR"), 1U);
        EXPECT_EQ(held->hold().at("handR"), c.prop);
        EXPECT_NE(set->prop(c.prop), nullptr);
    }
    for (const auto& [set, move, prop] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"NOLLA", "SPRAYING", "SPRAY"}, {"NOLLA", "SMELLFLOWER", "DAISY"}, {"HALVORA", "GIVEKEY", "KEY"}}) {
        const auto s = engine.resources().puppet(set);
        ASSERT_NE(s, nullptr);
        const PuppetAnimation* played = s->animation(move);
        ASSERT_NE(played, nullptr) << move;
        EXPECT_EQ(played->hold().at("handR"), prop) << move;
    }
}

// The pizza house in 2005 and the opening that leads to it: what its scenes, its days and its staff's work play on
// each set, and the faces set on it.
const std::vector<CastSet> kPizzaHouseCast{
    {"TEODRIC", {"IDLE", "WALK"}, {"LAUGH", "THINKING", "HAPPY"}},
    {"NOLLA_2000",
     {"IDLE", "WALK", "WORK", "SERVE", "SIT", "DOUGHSWIRL", "DOUGHTHROW", "DOUGHFALL", "DOUGHCLEAN", "2000_TASTE",
      "SIT_WORK", "HI5"},
     {"SLEEPY", "HAPPY", "SURPRISED", "SAD", "LAUGH", "NEUTRAL", "THINKING", "LOOKUP", "STRESSED", "RECIPE",
      "SERIOUS"}},
    {"NOLLA-PLATE", {"IDLE", "WALK"}, {}},
    {"TEODRIC_2000",
     {"IDLE", "WALK", "WORK", "SERVE", "EATMACAROON", "DRINKING", "TASTE", "SEARCHING", "HI5"},
     {"HAPPY", "CHOKING", "THINKING", "SURPRISED", "SHAME", "SAD", "LOOKUP"}},
    {"TEODRIC-CHOKE", {"IDLE", "WALK"}, {}},
    {"BRAMWEL_2000",
     {"IDLE", "WALK", "DOUGHSWIRL", "DOUGHFALL", "DOUGHCLEAN", "ENTERTAIN", "DANCE"},
     {"HAPPY", "LAUGH", "SIGH", "LOOKUP"}},
    {"VALDERO_2000", {"IDLE", "WALK"}, {"PROUD", "SAD"}},
    {"HALVORA_2000", {"IDLE", "WALK", "REVEALRECIPE"}, {"DISAPPROVE", "HAPPY"}},
    {"MIRETH_2000", {"IDLE", "WALK", "SIT"}, {"ANGRY", "HAPPY"}},
    {"GRANDMA_2000", {"IDLE", "WALK", "EATMACAROON", "HAPPYMACAROON"}, {"HAPPY"}},
    {"MAYOR-MALE", {"IDLE", "WALK", "SIT", "ORDER", "EAT", "DRINK", "TALK"}, {"NERVOUS", "SAD", "HAPPY"}},
    {"CUSTOMER-YUP_MALE", {"SIT", "ORDER", "EAT", "DRINK", "TALK"}, {}},
    {"CUSTOMER-YUP_FEMALE", {"SIT", "ORDER", "EAT", "DRINK", "TALK"}, {}},
    {"CUSTOMER-REGULAR_MALE", {"TALK"}, {}},
    {"CUSTOMER-ELDERLY_MALE", {"SIT", "EAT"}, {}},
    {"CUSTOMER-ELDERLY_FEMALE", {"SIT", "EAT"}, {}},
};

TEST_F(CastSetsTest, EveryPersonOfThePizzaHouseHasTheMovesAndFacesTheirScenesAskFor) {
    expectMovesAndFaces(kPizzaHouseCast);
}

TEST_F(CastSetsTest, ThePizzaHouseHoldsWhatItsScenesPutInTheirHands) {
    // The dough that is spun and that comes down on their heads, the macaroons, the coffee, the tasting spoon, the
    // recipe card; and the faces that hold a pose: the card held up, the hands at the throat.
    const std::vector<HeldProp> cases{
        {"NOLLA_2000", "DOUGHSWIRL", "handR", "DOUGH"},      {"NOLLA_2000", "DOUGHFALL", "handR", "DRAPE"},
        {"BRAMWEL_2000", "DOUGHFALL", "handR", "DRAPE"},     {"NOLLA_2000", "2000_TASTE", "handR", "SPOON"},
        {"NOLLA_2000", "SIT_WORK", "handR", "RECIPE"},       {"TEODRIC_2000", "EATMACAROON", "handR", "MACAROON"},
        {"TEODRIC_2000", "DRINKING", "handR", "CUP"},        {"TEODRIC_2000", "TASTE", "handR", "SPOON"},
        {"HALVORA_2000", "REVEALRECIPE", "handR", "RECIPE"}, {"GRANDMA_2000", "HAPPYMACAROON", "handR", "MACAROON"},
    };
    expectHeld(cases);
    const auto nolla = engine.resources().puppet("NOLLA_2000");
    ASSERT_NE(nolla, nullptr);
    EXPECT_EQ(nolla->emotionPose("RECIPE"), "HOLD_RECIPE");
    const auto teodric = engine.resources().puppet("TEODRIC_2000");
    ASSERT_NE(teodric, nullptr);
    EXPECT_EQ(teodric->emotionPose("CHOKING"), "CHOKE");
}

TEST_F(CastSetsTest, ThePizzaHouseDrawsEachOfTheFamilyAtTheirAgeThatYear) {
    for (const char* base : {"NOLLA", "MIRETH", "TEODRIC", "BRAMWEL", "HALVORA", "GRANDMA", "VALDERO"})
        EXPECT_TRUE(engine.resources().has(std::string(base) + "_2000")) << base;
}

} // namespace
} // namespace crumb
