#include "EventRoom.h"

#include <map>
#include <set>

#include "game/events/DanceEvent.h"

namespace crumb {
namespace {

using testing::EventRoom;

/// The small room with two dancers: the teacher shows the moves and the pupil repeats them.
struct DanceEventTest : EventRoom {
    DanceEventTest() { registerDanceEventModule(engine.env()); }

    void start(std::initializer_list<const char*> storyIds = {}) {
        engine.env().dofile("script/events/DanceEvent");
        stories(storyIds);
        objects = {Record{{"class", "CruCharacter"}, {"name", "teacher"}, {"x", 300}, {"y", 560}},
                   Record{{"class", "CruCharacter"}, {"name", "pupil"}, {"x", 400}, {"y", 560}}};
        buildWith(Record{{"class", "DanceEvent"}, {"mainCharacter", "teacher"}, {"playCharacter", "pupil"}});
        startEvent();
    }
    DanceEvent& dance() const { return dynamic_cast<DanceEvent&>(event()); }
    bool buttonsOn() const {
        for (const char* move : DanceEvent::choices)
            if (const LevelObject* b = dance().button(move); !b || !b->clickable)
                return false;
        return true;
    }
    /// Runs the demonstration to its end; the moves whose buttons lit up, in order.
    std::vector<std::string> watch() {
        std::vector<std::string> lit;
        std::string before;
        bool touched = false;
        runUntil(
            [&] {
                std::string now;
                for (const char* move : DanceEvent::choices)
                    if (const LevelObject* b = dance().button(move); b && b->frame == 1)
                        now = move;
                if (!now.empty() && now != before)
                    lit.push_back(now);
                before = now;
                touched = touched || buttonsOn();
                return buttonsOn();
            },
            60000);
        EXPECT_TRUE(touched) << "the buttons come on after the demonstration";
        return lit;
    }
    void tap(const std::string& move) { dance().button(move)->call(Hook<bool()>{"onClick"}); }
    /// A move other than this one.
    static std::string other(const std::string& move) { return move == "STEP" ? "DIP" : "STEP"; }
};

TEST_F(DanceEventTest, TheKindIsKnownOnlyOnceItsModuleIsLoaded) {
    EXPECT_EQ(engine.classes().getClass("DanceEvent"), nullptr);
    engine.env().dofile("script/events/DanceEvent");
    EXPECT_NE(engine.classes().getClass("DanceEvent"), nullptr);
}

TEST_F(DanceEventTest, TheFourDancesAreMadeOfSixPicksWithNoMoveMoreThanThreeTimes) {
    engine.env().dofile("script/events/DanceEvent");
    std::set<std::vector<std::string>> firstDances;
    for (int draw = 0; draw < 30; ++draw) {
        auto e = std::dynamic_pointer_cast<DanceEvent>(engine.build(Record{{"class", "DanceEvent"}}));
        ASSERT_NE(e, nullptr);
        const auto& s = e->danceSteps;
        ASSERT_EQ(s[0].size(), 3u);
        ASSERT_EQ(s[1].size(), 4u);
        ASSERT_EQ(s[2].size(), 5u);
        ASSERT_EQ(s[3].size(), 6u);
        // The picks p1 to p6, read back from where each first appears.
        const std::string p[] = {s[0][0], s[0][1], s[0][2], s[2][4], s[1][2], s[1][1]};
        EXPECT_EQ(s[1], (std::vector<std::string>{p[1], p[5], p[4], p[0]}));
        EXPECT_EQ(s[2], (std::vector<std::string>{p[5], p[0], p[1], p[4], p[3]}));
        EXPECT_EQ(s[3], (std::vector<std::string>{p[3], p[2], p[5], p[0], p[1], p[4]}));
        std::map<std::string, int> times;
        for (const auto& pick : p)
            ++times[pick];
        for (const auto& [move, n] : times)
            EXPECT_LE(n, 3) << move;
        firstDances.insert(s[0]);
    }
    EXPECT_GT(firstDances.size(), 1u) << "each event draws its own";
}

TEST_F(DanceEventTest, TheMovesAreShownOnTheirButtonsAndRepeatingAllFourDancesWins) {
    start();
    EXPECT_EQ(event().bar().targetValue, 4);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(buttonsOn()) << "no taps while the dance is shown";
        EXPECT_EQ(watch(), dance().danceSteps[static_cast<std::size_t>(n - 1)]);
        for (const std::string& move : dance().currentSequence())
            tap(move);
        EXPECT_FALSE(buttonsOn()) << "a repeated dance takes no more taps";
        EXPECT_EQ(event().bar().shownValue(), n);
    }
    ASSERT_TRUE(runUntil([&] { return level->finished(); }, 30000)) << "without a story the day ends after the win";
    EXPECT_TRUE(event().completed);
    EXPECT_TRUE(event().won) << "a won dance is settled as won";
    EXPECT_EQ(dance().button("STEP"), nullptr) << "the buttons are gone";
}

TEST_F(DanceEventTest, AWrongMoveLosesAtOnce) {
    start();
    watch();
    tap(dance().currentSequence()[0]);
    EXPECT_FALSE(event().completed);
    tap(other(dance().currentSequence()[1]));
    EXPECT_TRUE(event().completed);
    EXPECT_FALSE(event().won);
    EXPECT_EQ(dance().button("STEP"), nullptr);
    ASSERT_TRUE(runUntil([&] { return level->finished(); }, 30000));
    EXPECT_TRUE(event().completed && !event().won) << "the shift's end does not undo the loss";
}

TEST_F(DanceEventTest, TheOutcomesStoryLeadsOnInsteadOfEndingTheDay) {
    start({"eventLost"});
    watch();
    tap(other(dance().currentSequence()[0]));
    run(5000);
    EXPECT_TRUE(played("eventLost"));
    EXPECT_FALSE(level->finished());
}

TEST_F(DanceEventTest, ADayThatEndsDuringADanceEndsCleanly) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "while it is repeated" : "while it is shown");
        start();
        if (shown) {
            watch();
        } else {
            run(1500);
        }
        level->shiftFinish();
        ASSERT_TRUE(runUntil([&] { return level->finished(); }, 60000));
        run(20000);
        EXPECT_TRUE(event().completed);
        EXPECT_FALSE(event().won);
        EXPECT_EQ(dance().button("STEP"), nullptr);
        EXPECT_TRUE(engine.errors().empty());
        level.reset();
    }
}

} // namespace
} // namespace crumb
