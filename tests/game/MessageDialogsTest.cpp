/*
 * Opens speech balloons on the speakers of a level and checks their ids, their answers, their
 * layout and how they close. A speaker's messages object builds a balloon from a descriptor and
 * finds it again by id; a press on a button asks the onMessageClick hooks in turn, and the balloon
 * closes. The checks in screen coordinates need frames to pass first, since a balloon pops in over
 * time and follows its speaker.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include <string>
#include <vector>

#include "../engine/TextFakes.h"
#include "engine/BalloonDialog.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "engine/Label.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/objects/Object.h"

namespace crumb {
namespace {

using testing::FakeShaper;

// Letters are 10 units wide and lines 25 high, so that balloons have a size.
struct MessageDialogsTest : ::testing::Test {
    // Classes must be bound before the level can be built, and the shaper and FONT_TEXT are in
    // place before a balloon has to measure its words.
    MessageDialogsTest() {
        bindGameClasses(engine.classes());
        engine.setDevices(Devices{nullptr, nullptr, &shaper, nullptr, {}});
        engine.env().runText(R"(resourceList = { default = {
    FONT_TEXT = { class = "Font", size = 20, lineHeight = 25 } } })",
                             "test");
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}}));
        nolla = speaker("nolla", 300, 500);
        bramwel = speaker("bramwel", 600, 500);
    }
    /// A speaker 40 wide and 140 tall, standing on its point.
    LevelObject* speaker(const char* name, double x, double y) {
        // With the anchor at the bottom, y is where the speaker stands: nolla at 500 has its top
        // edge at 500 - 140 = 360, which is where a tip points.
        return dynamic_cast<LevelObject*>(level->gameLayer()
                                              .newChild(Record{{"class", "Object"},
                                                               {"name", name},
                                                               {"x", x},
                                                               {"y", y},
                                                               {"width", 40},
                                                               {"height", 140},
                                                               {"anchor", "bottom"}})
                                              .get());
    }
    void frame(Millis dt = 50) {
        level->tick(dt);
        engine.endFrame();
    }
    /// A hook that writes who was asked, with what, and answers as told.
    Value recorder(std::string who, bool answer = false) {
        return Function::make("onMessageClick", [this, who, answer](Object*, Args args) {
            std::string line = who + " " + args[0].asString() + " " + args[1].asString();
            // The speaker's own hook gets two arguments; the others also get the speaker as a
            // third, written as nolla, or as a question mark for anyone else. An answer of true
            // means the click was dealt with and stops the asking.
            if (args.size() > 2)
                line += args[2].object().get() == nolla ? " nolla" : " ?";
            asked.push_back(line);
            return Value(answer);
        });
    }
    // The screen position is that of the anchor point, so its offset inside the balloon is taken
    // off.
    static double leftEdge(const BalloonDialog& b) { return b.screenPosition().x - b.anchorPoint().x; }

    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    FakeShaper shaper;
    std::shared_ptr<CruLevel> level;
    LevelObject* nolla = nullptr;
    LevelObject* bramwel = nullptr;
    std::vector<std::string> asked;
};

TEST_F(MessageDialogsTest, ASecondBalloonOfAnIdReplacesTheFirstOnThatSpeakerOnly) {
    // With no dialogId given, the textId serves as the id.
    BalloonDialog* first = nolla->messages.showMessage(Record{{"textId", "HELLO"}});
    BalloonDialog* second = nolla->messages.showMessage(Record{{"textId", "HELLO"}});
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(nolla->messages.find("HELLO"), second);
    EXPECT_TRUE(log.contains("HELLO")) << "the replacement is reported";
    BalloonDialog* other = bramwel->messages.showMessage(Record{{"textId", "HELLO"}});
    EXPECT_EQ(nolla->messages.find("HELLO"), second) << "another speaker's balloon of the same id leaves it alone";
    EXPECT_EQ(bramwel->messages.find("HELLO"), other);
    BalloonDialog* named = nolla->messages.showMessage(Record{{"textId", "HELLO"}, {"dialogId", "ASIDE"}});
    EXPECT_FALSE(second->isRemoved()) << "its dialog id, not its text id, is what counts";
    EXPECT_EQ(nolla->messages.find("ASIDE"), named);
    EXPECT_EQ(named->message()->textId(), "HELLO");
}

TEST_F(MessageDialogsTest, WordsWithoutATextIdGetANumberForAnId) {
    const Record desc{{"text", "Fresh eggs!"}};
    BalloonDialog* b = nolla->messages.showMessage(desc);
    ASSERT_TRUE(b->dialogId.isNumber());
    EXPECT_GE(b->dialogId.asNumber(), 1);
    EXPECT_LE(b->dialogId.asNumber(), 999999);
    EXPECT_EQ(nolla->messages.find(b->dialogId), b);
    // The balloon itself works as a key too, not just its id.
    EXPECT_EQ(nolla->messages.find(Value(b->shared_from_this())), b);
    EXPECT_EQ(nolla->messages.find(""), nullptr);
    EXPECT_EQ(nolla->messages.find("Fresh eggs!"), nullptr);
    // The cast keeps std::to_string from printing decimals, so an id of 42 would give the name 42.
    EXPECT_EQ(b->name, std::to_string(static_cast<long long>(b->dialogId.asNumber())));
    EXPECT_FALSE(desc.has(Key("dialogId"))) << "the caller's descriptor stays as it was";
    EXPECT_EQ(b->message()->shownText(), "Fresh eggs!");

    BalloonDialog* typed = nolla->messages.showInput(Record{{"textId", "NAME"}});
    ASSERT_EQ(engine.errors().size(), 1u);
    EXPECT_NE(engine.errors()[0].find("Text typing in dialog bubbles has not been implemented yet!"),
              std::string::npos);
    EXPECT_EQ(nolla->messages.find("NAME"), typed) << "the words are shown all the same";
}

TEST_F(MessageDialogsTest, AClickAsksTaskSpeakerLevelAndEventInTurnAndAlwaysCloses) {
    auto task = engine.build(Record{{"class", "GameNode"}});
    auto event = engine.build(Record{{"class", "GameNode"}});
    level->set("event", event);
    // answers names the one whose hook returns true; asked holds a line from each hook reached:
    // who, button, dialog id and speaker. Asking stops at the first true, so when the level
    // answers, the event is not asked.
    struct Case {
        const char* answers;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"nobody", {"task yes ASK nolla", "speaker yes ASK", "level yes ASK nolla", "event yes ASK nolla"}},
        {"task", {"task yes ASK nolla"}},
        {"speaker", {"task yes ASK nolla", "speaker yes ASK"}},
        {"level", {"task yes ASK nolla", "speaker yes ASK", "level yes ASK nolla"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        task->set("onMessageClick", recorder("task", std::string(c.answers) == "task"));
        nolla->set("onMessageClick", recorder("speaker", std::string(c.answers) == "speaker"));
        level->set("onMessageClick", recorder("level", std::string(c.answers) == "level"));
        event->set("onMessageClick", recorder("event"));
        asked.clear();
        BalloonDialog* b = nolla->messages.showYesNo(Record{{"textId", "ASK"}, {"task", task}});
        Node* yes = b->getChild("yes");
        ASSERT_NE(yes, nullptr);
        // True even when each hook declines: the press itself is taken.
        EXPECT_TRUE(yes->call(hooks::onClick));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(nolla->messages.find("ASK"), nullptr) << "answered, the balloon closes";
    }
}

TEST_F(MessageDialogsTest, AQuestionClosesOnlyByOneOfItsAnswers) {
    nolla->set("onMessageClick", recorder("speaker"));
    BalloonDialog* question = nolla->messages.showYesNo(Record{{"textId", "DO_TUTORIAL"}});
    // The keys of choices name the buttons, so the answer egg is the child called egg.
    BalloonDialog* choice = bramwel->messages.showChoice(
        Record{{"textId", "PICK"}, {"choices", Record::make({{"egg", "EGG"}, {"milk", "MILK"}})}});
    for (BalloonDialog* b : {question, choice}) {
        EXPECT_TRUE(b->call(hooks::onClick)) << "a tap on the frame is taken";
        EXPECT_TRUE(b->message()->call(hooks::onClick));
        ASSERT_NE(b->content(), nullptr);
        EXPECT_TRUE(b->content()->call(hooks::onClick));
        EXPECT_FALSE(b->isRemoved()) << "and does nothing";
    }
    EXPECT_TRUE(asked.empty());
    question->getChild("no")->call(hooks::onClick);
    EXPECT_EQ(asked, std::vector<std::string>{"speaker no DO_TUTORIAL"});
    EXPECT_TRUE(question->isRemoved());

    BalloonDialog* plain = nolla->messages.showMessage(Record{{"textId", "HI"}});
    EXPECT_TRUE(plain->message()->clickable);
    plain->message()->call(hooks::onClick);
    EXPECT_EQ(asked.back(), "speaker message HI") << "a plain balloon closes by a tap on its words";
    EXPECT_TRUE(plain->isRemoved());
}

TEST_F(MessageDialogsTest, AnswerButtonsStandInACentredRow) {
    BalloonDialog* choice = nolla->messages.showChoice(
        Record{{"text", "Pick one"}, {"choices", Record::make({{"egg", "EGG"}, {"milk", "MILK"}, {"jam", "JAM"}})}});
    struct Expect {
        const char* name;
        double x;
    };
    // Three buttons of 40 with gaps of 20 make a row of 160, so it starts at -80 and each next one
    // is 60 further: -20, then 40. They keep the order in which choices lists them.
    for (const Expect& e : {Expect{"egg", -80}, {"milk", -20}, {"jam", 40}}) {
        Node* button = choice->getChild(e.name);
        ASSERT_NE(button, nullptr) << e.name;
        EXPECT_EQ(button->x, e.x) << e.name;
        EXPECT_EQ(button->width, 40) << e.name;
        EXPECT_EQ(button->anchorPoint().x, 0) << e.name << " stands on its left edge";
    }
    // 25 is the one line of words at the font's lineHeight, and the last 10 is the gap.
    EXPECT_EQ(choice->content()->y, 18 + 25 + 10) << "the row stands 10 under the words";

    // The gap of 30 is split around the middle; anchoring yes by its right edge and no by its left
    // keeps the gap exact whatever the buttons' widths.
    BalloonDialog* question = bramwel->messages.showYesNo(Record{{"textId", "ASK"}, {"spacing", 30}});
    Node* yes = question->getChild("yes");
    Node* no = question->getChild("no");
    EXPECT_EQ(yes->x, -15);
    EXPECT_EQ(yes->anchor.at, (Point{1, 0})) << "yes ends where the gap begins";
    EXPECT_EQ(no->x, 15);
    EXPECT_EQ(no->anchor.at, (Point{0, 0}));
    EXPECT_EQ(question->getChild("no")->get("image"), Value("BALLOON_NO:gamescene"));
}

TEST_F(MessageDialogsTest, TipsPointAtTheSpeakersHeadAndFramesKeepToTheScreen) {
    const Value text = "A line long enough to need its whole width of words";
    // Goes through the operation by name rather than through messages. Without a textId the
    // balloon gets a number for its id, so a later one on the same speaker does not replace it;
    // middle is still needed near the end of the test.
    auto show = [&](LevelObject* who, Record desc) {
        desc.set(Key("text"), text);
        const Value args[] = {RecordPtr(std::make_shared<Record>(desc))};
        auto* b = dynamic_cast<BalloonDialog*>(who->callOperation("showMessageDialog", args).object().get());
        frame(300); // popped in
        return b;
    };
    auto tipOnScreen = [](const BalloonDialog& b) { return b.toWorld(b.shape().tip); };

    BalloonDialog* middle = show(nolla, {});
    EXPECT_EQ(tipOnScreen(*middle), (Point{300, 360})) << "the middle of the speaker's top edge";
    nolla->x = 320;
    frame();
    EXPECT_EQ(tipOnScreen(*middle), (Point{320, 360})) << "the tip follows a speaker that moves";
    // This y counts from the speaker's point in place of its top edge: 500 - 120 = 380. The x
    // offsets add up: 320 + 5 + 7 = 332.
    nolla->set("messageDialogOffset", Record::make({{"x", 5}, {"y", -120}}));
    BalloonDialog* shifted = show(nolla, Record{{"textId", "T2"}, {"offset", 7}});
    EXPECT_EQ(tipOnScreen(*shifted), (Point{332, 380})) << "the speaker's offset, then the balloon's";

    // The screen is 1024 wide, so a wide balloon over 1000 would stick out on the right; the frame
    // shifts while the tip stays.
    LevelObject* right = speaker("right", 1000, 500);
    BalloonDialog* pushed = show(right, {});
    EXPECT_EQ(leftEdge(*pushed) + pushed->width, 1024) << "moved left to the screen's edge";
    EXPECT_EQ(tipOnScreen(*pushed), (Point{1000, 360})) << "still pointing at the speaker";
    BalloonDialog* free = show(right, Record{{"textId", "FREE"}, {"restrict", false}});
    EXPECT_GT(leftEdge(*free) + free->width, 1024);
    LevelObject* left = speaker("left", 15, 500);
    EXPECT_EQ(leftEdge(*show(left, {})), 0) << "moved right to the screen's edge";

    // A speaker at the back of the room, while a story's bands are in: the words stay under the top band.
    LevelObject* back = speaker("back", 500, 160);
    BalloonDialog* high = show(back, Record{{"textId", "HIGH"}});
    // Taken before the bands come in, while the balloon still stands where the speaker's head puts
    // it.
    const double before = high->screenPosition().y - high->anchorPoint().y;
    level->storyBars()->show(0);
    frame();
    // If the balloon did not reach into the band, the check on its top would pass without it
    // having moved.
    ASSERT_LT(before, level->storyBars()->coveredTop()) << "the fixture's balloon reaches into the band";
    const double top = high->screenPosition().y - high->anchorPoint().y;
    EXPECT_GE(top, level->storyBars()->coveredTop());
    EXPECT_LT(top, level->storyBars()->coveredTop() + 10) << "moved down no further than it must";
    EXPECT_EQ(tipOnScreen(*high).x, 500) << "still pointing at the speaker";
    // 520 is the speaker's right edge, 500 + 40 / 2. At 500 the speaker is just left of the middle
    // at 512, so the words go right; backRight at 800 gets them on the left, ending at 800 - 20 =
    // 780.
    EXPECT_GE(leftEdge(*high), 520) << "so far down, the words stand beside the head, towards the middle";
    LevelObject* backRight = speaker("backRight", 800, 160);
    BalloonDialog* highRight = show(backRight, Record{{"textId", "HIGH_RIGHT"}});
    EXPECT_LE(leftEdge(*highRight) + highRight->width, 780) << "on the right, beside the head on its left";
    // Only a little under the band, the words stay over the head.
    const double reach = tipOnScreen(*middle).y - (middle->screenPosition().y - middle->anchorPoint().y);
    // reach is the height from a balloon's top to its tip, the same here because the words are the
    // same. The tip is at y - 140 = coveredTop - 10 + reach, so the unmoved balloon's top would
    // lie just 10 inside the band.
    LevelObject* nearly = speaker("nearly", 700, level->storyBars()->coveredTop() - 10 + reach + 140);
    BalloonDialog* over = show(nearly, Record{{"textId", "NEARLY"}});
    EXPECT_LT(leftEdge(*over), 700);
    EXPECT_GT(leftEdge(*over) + over->width, 700);
}

TEST_F(MessageDialogsTest, ASkippedAnswerPressesTheDefaultButton) {
    nolla->set("onMessageClick", recorder("speaker"));
    struct Case {
        BalloonDialog* balloon;
        const char* pressed;
    };
    // All three stand on one speaker at once, which works because their ids differ. The default is
    // ok, then no, and for a choice the last one listed, jam.
    const Case cases[] = {
        {nolla->messages.showOk(Record{{"textId", "OK"}}), "speaker ok OK"},
        {nolla->messages.showYesNo(Record{{"textId", "ASK"}}), "speaker no ASK"},
        {nolla->messages.showChoice(
             Record{{"textId", "PICK"}, {"choices", Record::make({{"egg", "EGG"}, {"milk", "MILK"}, {"jam", "JAM"}})}}),
         "speaker jam PICK"},
    };
    for (const Case& c : cases) {
        asked.clear();
        // A skip has the effect of a press: the hook hears the default button's name and the
        // balloon closes.
        c.balloon->callOperation("onTaskSkip");
        EXPECT_EQ(asked, std::vector<std::string>{c.pressed});
        EXPECT_TRUE(c.balloon->isRemoved());
    }
}

TEST_F(MessageDialogsTest, AHidingBalloonStaysOpenUntilItHasGone) {
    BalloonDialog* b = nolla->messages.showMessage(Record{{"textId", "BYE"}});
    // Hiding takes 300 ms: after 200 the balloon is still on the list, after 400 it is off.
    nolla->messages.hide("BYE", true, 300);
    frame(200);
    EXPECT_EQ(nolla->messages.find("BYE"), b);
    frame(200);
    EXPECT_EQ(nolla->messages.find("BYE"), nullptr) << "gone, it has taken itself off the list";
    // The list stays as an empty record once a speaker has had a balloon, so empty and nil mean
    // different things.
    const Value open = nolla->get("messageDialogs");
    ASSERT_TRUE(open.isRecord());
    EXPECT_TRUE(open.record()->empty());
    EXPECT_TRUE(bramwel->get("messageDialogs").isNil()) << "there is no list before the first balloon";

    // An id that is not open is ignored by both calls.
    nolla->messages.hide("NOT_OPEN");
    nolla->messages.remove("NOT_OPEN");
    BalloonDialog* again = nolla->messages.showMessage(Record{{"textId", "BYE"}});
    nolla->messages.remove(Value(again->shared_from_this()));
    EXPECT_TRUE(again->isRemoved());
    EXPECT_EQ(nolla->messages.find("BYE"), nullptr) << "removed at once";
}

} // namespace
} // namespace crumb
