#include <gtest/gtest.h>

#include "framework/Classes.h"
#include "framework/Function.h"

namespace crumb {
namespace {

class Base : public Object {
public:
    static void bind(Classes& classes) {
        classes.host<Base>("Base").field("stock", &Base::stock).method("onClick", &Base::onClick);
    }
    virtual bool onClick() { return false; }
    int stock = 0;
};

class Button : public Base {
public:
    static void bind(Classes& classes) { classes.derive<Button>("Button", "Base"); }
    bool onClick() override { return ++clicks > 0; }
    int clicks = 0;
};

constexpr Hook<bool()> onClick{"onClick"};

struct ClassesTest : ::testing::Test {
    ClassesTest() {
        Base::bind(classes);
        Button::bind(classes);
    }
    RecordingLog log;
    Classes classes{log};
};

TEST_F(ClassesTest, OwnHandlerReplacesTheClassOperationUntilRemoved) {
    auto button = classes.build<Button>(Record{{"class", "Button"}});
    EXPECT_TRUE(button->call(onClick));
    EXPECT_EQ(button->clicks, 1);

    int replaced = 0;
    button->set("onClick", Function::make("own", [&](Object*, Args) {
                    ++replaced;
                    return Value(false);
                }));
    EXPECT_FALSE(button->call(onClick));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(button->clicks, 1);

    button->removeOwn("onClick");
    EXPECT_TRUE(button->call(onClick));
    EXPECT_EQ(button->clicks, 2);
}

TEST_F(ClassesTest, DescriptorReachesBoundMembersAndKeepsOtherKeysPlain) {
    auto button = classes.build<Button>(Record{{"class", "Button"}, {"stock", 3}, {"trait", "patient"}});
    EXPECT_EQ(button->stock, 3);
    EXPECT_FALSE(button->hasOwn("stock"));
    EXPECT_EQ(button->get("stock"), Value(3));
    EXPECT_EQ(button->get("trait"), Value("patient"));
    EXPECT_FALSE(button->hasOwn("class"));
}
} // namespace
} // namespace crumb
