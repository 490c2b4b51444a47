#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "framework/Environment.h"
#include "game/GameClasses.h"
#include "game/screens/MenuWidgets.h"

namespace crumb {
namespace {

TEST(TextFieldTest, CountsCharactersNotBytesAndRubsOutWholeCharacters) {
    RecordingLog log;
    Engine engine(log, {CRUMBELLA_DATA, "English", true});
    bindGameClasses(engine.classes());
    auto field = std::dynamic_pointer_cast<TextField>(
        engine.build(Record{{"class", "TextField"}, {"maxLength", 3}, {"width", 200}, {"height", 40}}));
    ASSERT_TRUE(field);
    field->type("\xc3\xa9"); // é, two bytes
    field->type("l");
    field->type("\xc3\xa9");
    field->type("x"); // a fourth character does not fit
    EXPECT_EQ(field->text(), "\xc3\xa9l\xc3\xa9");
    field->backspace();
    EXPECT_EQ(field->text(), "\xc3\xa9l");
    field->type("\x07"); // no control characters
    EXPECT_EQ(field->text(), "\xc3\xa9l");
    EXPECT_TRUE(field->onKey({KeyEvent::Kind::Backspace, {}}));
    EXPECT_TRUE(field->onKey({KeyEvent::Kind::Backspace, {}}));
    EXPECT_TRUE(field->onKey({KeyEvent::Kind::Backspace, {}})); // nothing left to rub out
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->onKey({KeyEvent::Kind::Enter, {}}));
}

/// The main menu's bar as a build describes it: each button's left and right edge.
std::vector<std::pair<double, double>> menuBar(bool touch) {
    RecordingLog log;
    Engine engine(log, {CRUMBELLA_DATA, "English", touch});
    bindGameClasses(engine.classes());
    engine.env().dofile("script/Resources", true);
    engine.env().dofile("script/Scenes", true);
    const Record* scenes = engine.env().global("scenes").record();
    const Record* components = scenes->get(Key("selection")).record()->get(Key("sceneComponents")).record();
    std::vector<std::pair<double, double>> edges;
    for (std::size_t i = 1; i <= components->length(); ++i) {
        const Record& c = *components->at(i).record();
        const std::string name = c.get(Key("name")).asString();
        if (name.rfind("BUTTON_", 0) != 0 || name == "BUTTON_PLAY")
            continue;
        const double halfWidth = 100; // the bar's buttons are 200 wide
        const double x = c.get(Key("x")).asNumber();
        edges.emplace_back(x - halfWidth, x + halfWidth);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

TEST(SelectionSceneTest, TheBarsButtonsLieSideBySideOnBothBuilds) {
    // The touch build once put the extras (x 904) under the exit (x 925); every button must be tappable.
    for (bool touch : {false, true}) {
        const auto edges = menuBar(touch);
        ASSERT_EQ(edges.size(), 5u) << touch;
        for (std::size_t i = 1; i < edges.size(); ++i)
            EXPECT_LE(edges[i - 1].second, edges[i].first + 1) << (touch ? "touch" : "desktop") << " button " << i;
    }
}

} // namespace
} // namespace crumb
