/*
 * Checks how ProductChoice draws products: a customer's flags rule products out, weights set how
 * often the rest come up, and an order takes no second hard product in a step. Each test lays its
 * own settings over common defaults and draws with a fixed seed.
 */
#include <gtest/gtest.h>

#include "game/customers/ProductChoice.h"

namespace crumb {
namespace {

RecordPtr defaults() {
    return Record::make({{"orderable", true},
                         {"edible", true},
                         {"veg", true},
                         {"easy", false},
                         {"chance", 100},
                         {"big", 100},
                         {"kid", 100},
                         {"elderly", 100}});
}

// defaults() makes a new record on each call, so setting keys here leaves other products
// untouched.
RecordPtr merged(std::initializer_list<std::pair<Key, Value>> own) {
    auto r = defaults();
    for (const auto& [k, v] : own)
        r->set(k, v);
    return r;
}

ProductChoice::Traits traits(std::initializer_list<std::pair<const char*, bool>> list) {
    // Held by a shared pointer because the returned function outlives this call, and its copies
    // read the same record.
    auto held = std::make_shared<Record>();
    for (const auto& [k, v] : list)
        held->set(Key(k), v);
    return [held](std::string_view name) { return held->get(Key(name)); };
}

TEST(ProductChoiceTest, AFlagTheCustomerHasMustAgreeWithTheProducts) {
    auto possible = Record::list({"#milk", "#bread#bacon#tomato", "#rose"});
    auto settings = Record::make({{"#milk", merged({{"chance", 150}})},
                                  {"#bread#bacon#tomato", merged({{"veg", false}})},
                                  {"#rose", merged({{"edible", false}})}});
    Random random(7);
    ProductChoice choice(possible, settings, defaults(), random);
    const auto designerAtATable = traits({{"veg", true}, {"edible", true}});
    // Only milk fits: the bread is not veg and the rose is not edible, so all 50 draws must give
    // milk.
    for (int i = 0; i < 50; ++i) {
        bool hard = false;
        EXPECT_EQ(choice.next(designerAtATable, hard), "#milk");
    }
}

TEST(ProductChoiceTest, AStepHoldsAtMostOneHardProduct) {
    auto possible = Record::list({"#egg.ready#mushroom", "#honey"});
    auto settings =
        Record::make({{"#egg.ready#mushroom", merged({{"hard", true}})}, {"#honey", merged({{"hard", true}})}});
    Random random(3);
    ProductChoice choice(possible, settings, defaults(), random);
    bool hard = false;
    // Two steps with room for two products each; as both products are hard, each step ends up with
    // one.
    auto order = choice.order(2, 2, traits({}), hard);
    const Record& steps = *order->get(Key("steps")).record();
    ASSERT_EQ(steps.length(), 2u);
    for (std::size_t s = 1; s <= 2; ++s)
        EXPECT_EQ(steps.at(s).record()->length(), 1u) << "the second hard product of a step is refused";
}

TEST(ProductChoiceTest, ChanceWeighsForEveryoneAndATraitOnlyForThoseWhoHaveIt) {
    auto possible = Record::list({"#lemonade", "#milk"});
    auto settings = Record::make({{"#lemonade", merged({{"kid", 300}})}, {"#milk", merged({{"chance", 300}})}});
    Random random(11);
    ProductChoice choice(possible, settings, defaults(), random);
    auto share = [&](const ProductChoice::Traits& t) {
        int lemonade = 0;
        for (int i = 0; i < 4000; ++i) {
            bool hard = false;
            lemonade += choice.next(t, hard) == "#lemonade";
        }
        return lemonade / 4000.0;
    };
    // Over 4000 draws the standard deviation of a share is about 0.008 at most, so a margin of
    // 0.04 leaves chance little room to fail the test.
    EXPECT_NEAR(share(traits({{"kid", true}})), 0.5, 0.04) << "300 x 1 against 1 x 300";
    EXPECT_NEAR(share(traits({{"kid", false}})), 0.25, 0.04) << "1 against 3";
    auto unknown = Record::list({"#new"});
    ProductChoice fresh(unknown, settings, defaults(), random);
    bool hard = false;
    EXPECT_EQ(fresh.next(traits({}), hard), "#new") << "a product without settings takes the defaults";
    // The draw also leaves an entry for the new product behind, so the settings record passed in
    // grows.
    EXPECT_TRUE(settings->has(Key("#new")));
}

} // namespace
} // namespace crumb
