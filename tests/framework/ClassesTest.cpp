/*
 * Checks the class registry that joins C++ types and script classes under one set of names, and
 * the objects built from it. Two small C++ classes are registered in the fixture, Button on top of
 * Base, and objects are then built from records that name their class. The tests follow how a key
 * is read, written or called: on the object itself, then along the class chain, with getters,
 * setters and C++ methods behind the names. Each test has its own registry, so a class value set
 * in one does not reach another.
 */
#include <gtest/gtest.h>

#include "framework/Classes.h"
#include "framework/Function.h"

namespace crumb {
namespace {

class Base : public Object {
public:
    // Registers stock as a field that can be read and written, while label and maxStock have a
    // getter only. The tests on hiding and on the warning rely on maxStock having no setter.
    static void bind(Classes& classes) {
        classes.host<Base>("Base")
            .field("stock", &Base::stock)
            .method("onClick", &Base::onClick)
            .getter("label", [](const Base& b) { return "base " + std::to_string(b.stock); })
            .getter("maxStock", [](const Base&) { return 9; });
    }
    virtual bool onClick() { return false; }
    int stock = 0;
};

class Button : public Base {
public:
    static void bind(Classes& classes) {
        // The getter answers nothing on purpose, to show that a lookup stops at the nearest getter
        // even then.
        classes.derive<Button>("Button", "Base").getter("label", [](const Button&) { return Value(); });
    }
    // Counts and answers true in one step, so a test can tell from clicks whether the C++ method
    // ran or a handler took its place.
    bool onClick() override { return ++clicks > 0; }
    int clicks = 0;
};

constexpr Hook<bool()> onClick{"onClick"};

Value constant(Value v) {
    return Function::make("constant", [v](Object*, Args) { return v; });
}

struct ClassesTest : ::testing::Test {
    // Button names "Base" as its base class, so Base is registered first.
    ClassesTest() {
        Base::bind(classes);
        Button::bind(classes);
    }
    // The record is taken by value and its class is set here, so a class the caller put in is
    // overwritten.
    std::shared_ptr<Button> button(Record desc = {}) {
        desc.set("class", "Button");
        return classes.build<Button>(desc);
    }
    // Declared before the registry, which is constructed with it.
    RecordingLog log;
    Classes classes{log};
};

// The count stays at 1 while the object's own handler answers false, so the handler replaces the
// method and does not run in addition to it. Once it is removed the method answers again and the
// count goes to 2.
TEST_F(ClassesTest, OwnHandlerReplacesTheClassOperationUntilRemoved) {
    auto b = button();
    EXPECT_TRUE(b->call(onClick));
    EXPECT_EQ(b->clicks, 1);

    b->set("onClick", constant(false));
    EXPECT_FALSE(b->call(onClick));
    EXPECT_EQ(b->clicks, 1);

    b->removeOwn("onClick");
    EXPECT_TRUE(b->call(onClick));
    EXPECT_EQ(b->clicks, 2);
}

TEST_F(ClassesTest, ReadsGoOwnValueThenClassChainThenNearestGetter) {
    classes.getClass("Base")->set("maxStock", 4); // a class value hides a getter of the same name
    auto b = button();
    EXPECT_EQ(b->get("maxStock"), Value(4));
    // The derived getter answers nothing, and that ends the chain: the base's getter is not asked.
    EXPECT_TRUE(b->get("label").isNil());
    auto plain = classes.build(Record{{"class", "Base"}, {"stock", 2}});
    EXPECT_EQ(plain->get("label"), Value("base 2"));
}

TEST_F(ClassesTest, WritesGoToTheSetterUntilTheObjectHoldsAPlainValue) {
    auto b = button();
    b->set("stock", 5);
    EXPECT_EQ(b->stock, 5);
    // The value lives in the C++ field alone. A second copy on the object would hide the field on
    // later reads.
    EXPECT_FALSE(b->hasOwn("stock"));

    b->setKey(Key("stock"), 6); // still through the setter
    EXPECT_EQ(b->stock, 6);
    auto other = button();
    // No setter exists for this key, so the value is stored on the object itself, and the second
    // write replaces it.
    other->set("unbound", 1);
    other->set("unbound", 2);
    EXPECT_EQ(other->own("unbound"), Value(2));
}

TEST_F(ClassesTest, DescriptorCopySkipsClassKeysAndListedKeys) {
    // The stock entry goes through the setter and the unknown trait is stored on the object. The
    // skipKeys record serves as a set: its keys are the names to leave out, and it is not copied
    // either.
    auto b = button(Record{{"stock", 3},
                           {"trait", "patient"},
                           {"secret", 1},
                           {"className", "X"},
                           {"super", "Y"},
                           {"skipKeys", Record::make({{"secret", true}})}});
    EXPECT_EQ(b->stock, 3);
    EXPECT_EQ(b->get("trait"), Value("patient"));
    for (const char* key : {"class", "className", "super", "skipKeys", "secret"})
        EXPECT_FALSE(b->hasOwn(key)) << key;

    // A class can name keys to skip as a class value.
    classes.getClass("Button")->set("skipKeys", Record::make({{"trait", true}}));
    EXPECT_FALSE(button(Record{{"trait", "x"}})->hasOwn("trait"));
}

// The value 12 is not lost: it is stored on the object and from then on read in place of the
// getter's 9. The warning is the only sign that the C++ side does not know about it.
TEST_F(ClassesTest, GetterOnlyKeyIsWarnedAboutAndThenHidesTheGetter) {
    auto b = button(Record{{"maxStock", 12}});
    EXPECT_TRUE(log.contains("Assigning the key 'maxStock' to an object that has a getter but not a setter"));
    EXPECT_EQ(b->get("maxStock"), Value(12));
    EXPECT_TRUE(b->hasOwn("maxStock"));
}

TEST_F(ClassesTest, DerivingAgainKeepsTheClassAndItsOperations) {
    ClassInfo& fixable = classes.deriveScriptClass("FixableObject", "Base");
    fixable.set("fixAmount", 3);
    ClassInfo& again = classes.deriveScriptClass("FixableObject", "Button");
    // The same class object is returned, so references taken earlier stay usable and its values
    // survive. Only the base changes, from Base to Button.
    EXPECT_EQ(&fixable, &again);
    EXPECT_EQ(again.get("fixAmount"), Value(3));
    EXPECT_EQ(again.base()->name(), "Button");
    // Built through its nearest C++ type, linked to its own name.
    auto o = classes.build(Record{{"class", "FixableObject"}});
    EXPECT_EQ(o->className(), "FixableObject");
    EXPECT_TRUE(o->derivesFrom("Base"));
    EXPECT_TRUE(o->derivesFrom("Button"));
    EXPECT_FALSE(o->derivesFrom("Station"));
}

TEST_F(ClassesTest, RegistryErrorsNameWhatIsWrong) {
    // Runs the given action and returns the message of its ScriptError. Other exceptions pass
    // through and fail the test.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const ScriptError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { classes.deriveScriptClass("Loop", "Loop"); }), "Loop == Loop");
    EXPECT_EQ(message([&] { classes.setupClass("Nowhere"); }), "This class does not exist yet: Nowhere");
    EXPECT_EQ(message([&] { classes.deriveScriptClass("Cooker", "Missing"); }),
              "Could not find the 'super' table: Missing (base: Cooker)");
    EXPECT_EQ(message([&] { classes.getTopMostHostClassName("Ghost"); }),
              "Could not find parent class of Ghost (for Ghost)");
    EXPECT_EQ(message([&] { classes.build(Record{{"class", "Ghost"}}); }), "unknown class 'Ghost'");
    // A name that is already taken is answered with null here and not with an exception.
    EXPECT_EQ(classes.createHostClass("Base"), nullptr);
}

TEST_F(ClassesTest, TopMostHostClassIsTheEngineClassAGameClassExtends) {
    classes.deriveScriptClass("Cooker", "Button");
    classes.deriveScriptClass("Oven", "Cooker");
    EXPECT_EQ(classes.getTopMostHostClassName("Base"), "Base");
    // The chain is Oven, Cooker, Button, Base. The answer is its far end, not Button, though
    // Button is a C++ class too and nearer.
    EXPECT_EQ(classes.getTopMostHostClassName("Oven"), "Base");
    EXPECT_EQ(classes.hostClassNames(), std::vector<std::string>{"Base"});
}

// The object is built before the operation is added, so operations have to be looked up along the
// chain at each call and not copied when an object is built.
TEST_F(ClassesTest, OperationsAddedToABaseLaterReachDerivedObjects) {
    auto b = button();
    classes.getClass("Base")->set("onEventShow", constant("shown"));
    EXPECT_EQ(b->callOperation("onEventShow"), Value("shown"));
    EXPECT_THROW(b->callOperation("onNothing"), ScriptError);
}

} // namespace
} // namespace crumb
