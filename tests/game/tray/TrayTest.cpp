/*
 * Checks how product ids are matched and how a tray puts products together from single
 * ingredients. An id is a chain of parts such as "#bread#cheese", with a cooked form after a dot.
 * A source hands its ingredient to commitIngredient, the tray extends the item in the making or
 * starts a new one, and then tells the sources involved through trayCommitted. Their answer
 * decides whether the product stays on the tray, is taken or is refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/tray/ProductCatalogue.h"
#include "game/tray/ProductId.h"
#include "game/tray/Tray.h"

#include "framework/Object.h"

namespace crumb {
namespace {

TEST(ProductIdTest, AStartEndsBeforeAnIngredientOrACookedForm) {
    struct Case {
        const char* start;
        const char* product;
        bool starts;
    };
    // A start has to end where the product does or just before a "#" or a ".". "#egg" is no start
    // of "#egg_big", since the next character is "_", and "#mil" stops inside a name. An empty
    // start matches nothing.
    for (const Case& c : {Case{"#pie", "#pie#melon.ready", true}, Case{"#pie#melon", "#pie#melon.ready", true},
                          Case{"#egg", "#egg_big", false}, Case{"#egg.ready", "#egg.ready#mushroom", true},
                          Case{"#milk", "#milk", true}, Case{"", "#milk", false}, Case{"#mil", "#milk", false}})
        EXPECT_EQ(startsProduct(c.start, c.product), c.starts) << c.start << " / " << c.product;
}

TEST(ProductIdTest, TheRoomMakesWhatItsSourcesAndCookersGive) {
    // "#egg" is given raw, so "#egg.ready" needs the cooker's "ready", while "#pancakes.ready" is
    // given as it is. "#egg.ready#mushroom" fails because each part must be available and no
    // source gives mushrooms. "#egg.baked" fails because nothing cooks to "baked".
    const std::set<std::string, std::less<>> given{"#bread", "#cheese", "#egg", "#pancakes.ready"};
    auto gives = [&](std::string_view id) { return given.contains(id); };
    auto cooks = [](std::string_view suffix) { return suffix == "ready"; };
    EXPECT_TRUE(canMake("#bread#cheese", gives, cooks));
    EXPECT_TRUE(canMake("#egg.ready", gives, cooks));
    EXPECT_FALSE(canMake("#egg.ready#mushroom", gives, cooks));
    EXPECT_FALSE(canMake("#milk", gives, cooks));
    EXPECT_TRUE(canMake("#pancakes.ready#pancakes.ready", gives, cooks));
    EXPECT_FALSE(canMake("#egg.baked", gives, cooks));
}

/// A source that writes down what the tray tells it.
class Source : public Object, public TraySource {
public:
    explicit Source(std::string ingredient) : ingredient_(std::move(ingredient)) {}
    std::string trayIngredient() override { return ingredient_; }
    std::optional<bool> trayCommitted(const std::string& product, Point, bool last) override {
        // The call is noted before onCommit runs, so it is on record even when the callback
        // refuses the product or clears the tray.
        heard.push_back(product + (last ? " last" : ""));
        if (onCommit)
            return onCommit();
        return std::nullopt;
    }
    std::vector<std::string> heard;
    // Left empty, the source has no say and the tray keeps the product. Otherwise true means that
    // the source took the product and false that it refuses it.
    std::function<std::optional<bool>()> onCommit;

private:
    std::string ingredient_;
};

struct TrayTest : ::testing::Test {
    TrayTest() {
        // "#bread" is not a product itself but starts two of them, so on the tray it is an
        // incomplete item. "#bread#cheese" is complete and can still grow by "#tomato".
        for (const char* p : {"#bread#cheese", "#bread#cheese#tomato", "#milk", "#egg.ready"})
            catalogue.addProduct(p);
    }
    std::shared_ptr<Source> source(const char* ingredient) { return std::make_shared<Source>(ingredient); }
    ProductCatalogue catalogue;
    // The tray holds at most two items. It is declared after the catalogue because it is built
    // from it, and before the constructor's body adds the products, so it has to see products
    // added later.
    Tray tray{catalogue, 2};
};

TEST_F(TrayTest, EverySourceOfAProductHearsOfItOnceWhenItIsComplete) {
    auto bread = source("#bread"), cheese = source("#cheese"), tomato = source("#tomato");
    EXPECT_TRUE(tray.commitIngredient({}, *bread));
    ASSERT_EQ(tray.items().size(), 1u);
    EXPECT_FALSE(tray.items()[0].complete);
    EXPECT_TRUE(tray.commitIngredient({}, *cheese));
    EXPECT_TRUE(tray.items()[0].complete);
    EXPECT_TRUE(tray.commitIngredient({}, *tomato));
    ASSERT_EQ(tray.items().size(), 1u);
    EXPECT_EQ(tray.items()[0].product, "#bread#cheese#tomato");
    // "last" marks the source whose ingredient was just added. The bread hears of its own commit
    // and again when the cheese completes the product, but not when the tomato extends a product
    // that was complete already.
    EXPECT_EQ(bread->heard, (std::vector<std::string>{"#bread last", "#bread#cheese"}));
    EXPECT_EQ(cheese->heard, (std::vector<std::string>{"#bread#cheese last"}));
    EXPECT_EQ(tomato->heard, (std::vector<std::string>{"#bread#cheese#tomato last"}));
}

TEST_F(TrayTest, AnIngredientThatExtendsNothingStartsANewItemWhileThereIsRoom) {
    auto milk = source("#milk"), bread = source("#bread");
    EXPECT_TRUE(tray.commitIngredient({}, *milk));
    EXPECT_TRUE(tray.commitIngredient({}, *bread));
    EXPECT_EQ(tray.items().size(), 2u);
    EXPECT_TRUE(tray.full());
    // A full tray refuses new items, not growth: "#cheese" can still join the "#bread" in the
    // second place, whereas another milk would need a third.
    EXPECT_TRUE(tray.extendsCurrent("#cheese"));
    EXPECT_FALSE(tray.commitIngredient({}, *milk)) << "no room for a third item";
    EXPECT_TRUE(tray.commitIngredient({}, *source("#cheese"))) << "the item in the making still grows";
    EXPECT_EQ(tray.items()[1].product, "#bread#cheese");
}

TEST_F(TrayTest, ANotifyObjectMayTakeTheProductOrRefuseIt) {
    auto egg = source("#egg");
    egg->onCommit = [] { return true; };
    EXPECT_TRUE(tray.commitIngredient({}, *egg));
    EXPECT_TRUE(tray.empty()) << "the cooker took it";
    egg->onCommit = [] { return false; };
    EXPECT_FALSE(tray.commitIngredient({}, *egg));
    EXPECT_TRUE(tray.empty());
}

TEST_F(TrayTest, ClearingTheTrayFromInsideACommitIsSafe) {
    auto bread = source("#bread"), cheese = source("#cheese");
    tray.commitIngredient({}, *bread);
    // The callback empties the tray while commitIngredient is still running, so the tray cannot
    // rely on an item or index it took before calling the source.
    cheese->onCommit = [&]() -> std::optional<bool> {
        tray.clearCurrentIngredients();
        return true;
    };
    EXPECT_TRUE(tray.commitIngredient({}, *cheese));
    EXPECT_TRUE(tray.empty()) << "what was being put together went with the product";
    EXPECT_FALSE(tray.currentIndex());
}

TEST_F(TrayTest, ThrowingAwayAndOtherTasksCloseTheItemInTheMaking) {
    auto milk = source("#milk"), bread = source("#bread");
    tray.commitIngredient({}, *milk);
    tray.commitIngredient({}, *bread);
    // Milk is item 0 and bread, still in the making, item 1. Throwing the milk away moves the
    // bread to 0, and the current index has to follow or it would point past the end.
    ASSERT_EQ(tray.currentIndex(), 1u);
    tray.throwAway(0);
    EXPECT_EQ(tray.currentIndex(), 0u) << "the item in the making moved up";
    // With true the item in the making stays open; with false it is closed, so it has no current
    // index and takes no further ingredient.
    tray.checkCompoundIngredients(true);
    EXPECT_TRUE(tray.currentIndex());
    tray.checkCompoundIngredients(false);
    EXPECT_FALSE(tray.currentIndex());
    EXPECT_FALSE(tray.extendsCurrent("#cheese"));
    EXPECT_FALSE(tray.removeProduct("#bread")) << "only a complete product is delivered";
}

} // namespace
} // namespace crumb
