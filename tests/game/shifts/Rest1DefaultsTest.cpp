#include "../shift/SmallRoom.h"

#include "engine/Label.h"
#include "game/customers/Customer.h"
#include "game/shifts/Rest1Defaults.h"

namespace crumb {
namespace {

/// The small room with the farmyard's two bonus hooks on its level, as its defaults put them there.
struct Rest1DefaultsTest : testing::SmallRoom {
    Rest1DefaultsTest() {
        registerRest1DefaultsHooks(engine.env());
        engine.env().setGlobal(
            "texts", Record::make({{"R1_BIGEGG_BONUS", "Big egg +"}, {"R1_PORCHFLOWERS_BONUS", "Flowers +"}}));
    }
    void buildWith(std::initializer_list<Record> sprites) {
        for (const Record& r : sprites)
            objects.push_back(r);
        build(Record{{"onDelivered", engine.env().findHook("rest1_defaults.onDelivered")},
                     {"onCustomerPay", engine.env().findHook("rest1_defaults.onCustomerPay")},
                     {"values", Record::make({{"comboCheckout2", 0},
                                              {"comboCheckout3", 0},
                                              {"comboCheckout4", 0},
                                              {"tipNormal", 0},
                                              {"tipHappy", 0},
                                              {"tipExstatic", 0},
                                              {"moneyCustomerChain", 0},
                                              {"moneySameCustomerType", 0},
                                              {"moneyPerProduct", 0},
                                              {"maxTraySize", 3}})}});
    }
    static Record sprite(const char* name, const char* value, double points) {
        return Record{{"class", "SpriteExt"},
                      {"name", name},
                      {"x", 900},
                      {"y", 200},
                      {"values", Record::make({{value, points}})}};
    }
    /// The bonus floaters now showing (the payments show floaters of their own).
    std::vector<std::string> floaters() const {
        std::vector<std::string> out;
        for (const auto& child : level->floaterLayer().children())
            if (auto* label = dynamic_cast<const Label*>(child.get());
                label && label->text().find(" +") != std::string::npos)
                out.push_back(label->text());
        return out;
    }
    /// Puts `count` counter groups into the first spots of the line to pay.
    void queueToPay(std::size_t count) {
        level->room().queueOut.spots().resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            spawn(Record{{"place", "counter"}, {"moodDropEnabled", false}});
            CustomerGroup* g = group(static_cast<int>(i) + 1);
            level->tasks().cancelAllTasksFor(*g->main());
            level->room().queueOut.spots()[i].inQueueCharacter =
                Ref<Character>(std::static_pointer_cast<Character>(g->main()->shared_from_this()));
            g->setState(GroupState::Paying);
        }
    }
    void deliver(const char* product) {
        Value args[] = {std::string(product), Value()};
        level->callOperation("onDelivered", args);
    }
};

TEST_F(Rest1DefaultsTest, PorchFlowersPayEachGroupAtTheRegisterItsOwnDelayLater) {
    buildWith({sprite("flowers_porch_upgrade", "extraPorchBonus", 10)});
    queueToPay(3);
    click("register");
    ASSERT_TRUE(runUntil([&] { return object("register")->pendingWork == 0; }));
    run(100);
    EXPECT_EQ(level->score, 10) << "the first spot's bonus at once, the others 300 and 600 ms later";
    EXPECT_EQ(floaters(), (std::vector<std::string>{"Flowers +10", "Flowers +10", "Flowers +10"}))
        << "every floater shows at once";
    run(600);
    EXPECT_EQ(level->score, 30);
}

TEST_F(Rest1DefaultsTest, BigEggsPayWhileTheOstrichIsInTheYard) {
    struct Case {
        const char* product;
        bool ostrich;
        std::int64_t score;
    };
    for (const Case& c : {Case{"#egg_big.ready#mushroom", true, 25}, Case{"#egg_big.ready#salt_pepper", true, 25},
                          Case{"#egg.ready#mushroom", true, 0}, Case{"#egg_big.ready#mushroom", false, 0}}) {
        objects.clear();
        buildWith(c.ostrich ? std::initializer_list<Record>{sprite("ostrich", "bigEggBonus", 25)}
                            : std::initializer_list<Record>{});
        deliver(c.product);
        run(50);
        EXPECT_EQ(level->score, c.score) << c.product << (c.ostrich ? " with" : " without") << " the ostrich";
        EXPECT_EQ(floaters().size(), c.score > 0 ? 1u : 0u) << c.product;
    }
}

TEST_F(Rest1DefaultsTest, NoPorchFlowersNoBonus) {
    buildWith({});
    queueToPay(2);
    click("register");
    ASSERT_TRUE(runUntil([&] { return object("register")->pendingWork == 0; }));
    run(700);
    EXPECT_EQ(level->score, 0);
    EXPECT_TRUE(floaters().empty());
}

} // namespace
} // namespace crumb
