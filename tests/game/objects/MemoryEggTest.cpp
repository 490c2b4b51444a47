/*
 * Plays the hidden card game from the taps that open it to the closing of its dialog, with real
 * pointer events and 16 ms frames. The fixture supplies the restaurant's pictures and a rooster to
 * tap, then opens the game and finds the dealt pairs by the picture they share. Most tests go
 * through playing(), because taps are ignored until the opening display is over. The game's clock
 * advances with the frames, so waiting for cards to turn also uses up playing time. Some tests
 * therefore set the clock directly to reach a chosen moment.
 */
#include "RoomOnScreen.h"

#include <map>

#include "engine/Label.h"
#include "game/objects/MemoryCard.h"
#include "game/objects/MemoryEgg.h"

namespace crumb {
namespace {

/// The small room on a day of restaurant 3, with the rooster in it (a plain decoration) and the restaurant's
/// pictures to put on the cards: ten of them, and a few entries that are no pictures for the cards.
struct MemoryEggTest : testing::RoomOnScreen {
    // The pictures and the rooster have to be in place before show(), which builds the level from
    // them. The rooster pointer is valid only after that.
    void open(const std::function<void(Node& room)>& more = {}) {
        engine.env().runText(R"(
            resourceList = { rest3 = {
                BACKGROUND = { class = "Image", file = "art/rest3/background.svg" },
                PANEL = { class = "Image", file = "art/rest3/panel.svg", slice = 20 },
                GAME = { class = "Music", file = "audio/rest3.ogg" },
                ["BUTTON#bread"] = { class = "Image", file = "art/rest3/bread.svg" },
                ["PRODUCT#bread"] = { class = "Image", file = "art/rest3/bread.svg" },
                TENT = { class = "Image", file = "art/rest3/tent.svg", columns = 4 },
            } })",
                             "pictures");
        Record* rest3 = engine.env().global("resourceList").record()->get(Key("rest3")).record();
        // With TENT and one of the two bread entries, the eight props make ten usable pictures,
        // one more than the nine pairs need.
        for (int i = 1; i <= 8; ++i)
            rest3->set(Key("PROP" + std::to_string(i)),
                       Record::make({{"class", "Image"}, {"file", "art/rest3/prop" + std::to_string(i) + ".svg"}}));
        objects.push_back(
            Record{{"class", "SpriteExt"}, {"name", "rooster"}, {"x", 800}, {"y", 200}, {"width", 60}, {"height", 60}});
        show(Record{{"name", "shift3_4"}, {"room", Record::make({{"background", "BACKGROUND"}})}}, more);
        rooster = level->getSpriteExt("rooster");
    }
    /// Taps the rooster as often as it takes to open the game, and gives the cards the size of their art.
    MemoryEgg* startGame() {
        for (int i = 0; i < 4; ++i)
            tap(*rooster);
        auto* egg = dialog<MemoryEgg>("memory_egg");
        // The dialog may not have opened, in which case the result is null; callers check it
        // before they use a card.
        if (egg)
            for (const auto& card : egg->cards()) {
                // The helper at() aims at half the width and height, so with this size a tap lands
                // 55 by 85 units inside the card.
                card.get()->width = 110;
                card.get()->height = 170;
            }
        return egg;
    }
    /// Opens the game and waits until it takes taps and every card lies still.
    MemoryEgg* playing() {
        MemoryEgg* egg = startGame();
        // The expectation also guards against a null dialog, and it does not stop the helper, so
        // the caller still needs its own check.
        EXPECT_TRUE(egg && framesUntil([&] { return egg->startedGame; }, 6000));
        // The game starts while the last card may still be turning; these 400 ms let it come to
        // rest. They already count on the game's clock.
        frames(400);
        return egg;
    }
    // Goes through world coordinates, so that the tap passes through the scene's pointer handling
    // like a finger's.
    static Point at(const MemoryCard& card) { return card.toWorld({card.width / 2, card.height / 2}); }
    static bool faceUp(const MemoryCard& card) { return card.pic()->visible; }
    /// The cards of each picture.
    static std::vector<std::vector<MemoryCard*>> pairs(const MemoryEgg& egg) {
        // The two cards of a pair share one picture object, so its address serves as the key. The
        // order of the pairs follows those addresses and not the order of the cards on the table;
        // tests may rely only on different indices being different pictures.
        std::map<const RoomPicture*, std::vector<MemoryCard*>> byPicture;
        for (const auto& ref : egg.cards())
            byPicture[ref.get()->match().get()].push_back(ref.get());
        std::vector<std::vector<MemoryCard*>> out;
        for (auto& [picture, cards] : byPicture)
            out.push_back(cards);
        return out;
    }
    /// Turns up the two cards and waits until they lie still.
    void turnUp(MemoryCard& a, MemoryCard& b) {
        tap(at(a));
        tap(at(b));
        // The outcome of the wait is not reported, so a card that stayed busy would show up only
        // in the caller's later checks.
        framesUntil([&] { return !a.busy && !b.busy; }, 1000);
    }
    // Looks only at the scene's direct children, not inside the dialog, and compares the text id
    // rather than the words shown. Null means that the words are not there at the moment.
    const Label* shownWords(std::string_view textId) {
        for (const auto& child : scene().children())
            if (auto* label = dynamic_cast<const Label*>(child.get()); label && label->textId() == textId)
                return label;
        return nullptr;
    }

    Node* rooster = nullptr;
};

TEST_F(MemoryEggTest, EveryFourthTapOnASourceOpensTheGameOverThePausedLevel) {
    open();
    for (int i = 0; i < 3; ++i)
        tap(*rooster);
    EXPECT_EQ(dialog("memory_egg"), nullptr);
    EXPECT_EQ(level->tasks().workCount(*level->hero()), 0u) << "a decoration does not send the heroine";
    tap(*rooster);
    auto* egg = dialog<MemoryEgg>("memory_egg");
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(level->paused());
    EXPECT_EQ(egg->room, 3);
    EXPECT_EQ(egg->duration, 17500);
    ASSERT_EQ(egg->cards().size(), 18u);
    // Numbers start at 1, so index 7 holds card 8. Its place at 2, 2 fits lines of six: 8 is the
    // second card of the second line.
    EXPECT_EQ(egg->cards()[7].get()->number, 8);
    EXPECT_EQ(egg->cards()[7].get()->screenPosition(), MemoryEgg::getPos(2, 2));

    // Nine pairs of different pictures: never the room's background, a stretching panel or a second copy of one
    // drawing.
    const auto dealt = pairs(*egg);
    ASSERT_EQ(dealt.size(), 9u);
    for (const auto& pair : dealt) {
        ASSERT_EQ(pair.size(), 2u);
        const std::string res = pair[0]->match()->res;
        // Both bread entries name the same file, so only one of them may be dealt, and it is the
        // BUTTON one that remains.
        EXPECT_TRUE(res != "BACKGROUND" && res != "PANEL" && res != "PRODUCT#bread") << res;
        EXPECT_EQ(pair[1]->name, res);
    }

    tap(*egg->getChild("BACK"));
    // Leaves time for the dialog to fade out; the level runs again once it is gone.
    frames(400);
    EXPECT_EQ(dialog("memory_egg"), nullptr);
    EXPECT_FALSE(level->paused());
    // The count of taps goes on after the game was closed: the fifth to seventh do nothing and the
    // eighth opens it.
    for (int i = 0; i < 3; ++i)
        tap(*rooster);
    EXPECT_EQ(dialog("memory_egg"), nullptr);
    tap(*rooster);
    EXPECT_NE(dialog("memory_egg"), nullptr) << "the eighth tap opens it again";
}

TEST_F(MemoryEggTest, ASourceKeepsItsOwnTapAndAPlainObjectsTapIsDropped) {
    int ownTaps = 0;
    open([&](Node& room) {
        room.newChild(
            Record{{"class", "Object"}, {"name", "rake"}, {"x", 700}, {"y", 420}, {"width", 40}, {"height", 60}});
        // The handler is set while the room is being built, so it is there before the rooster
        // becomes a source and can be kept as its own tap.
        room.getChild("rooster")->set("onClick", Function::make("crow", [&](Object*, Args) {
                                          ++ownTaps;
                                          return Value(true);
                                      }));
    });
    MemoryEgg::initSource(*level, "rooster"); // a second call keeps what the first one kept
    Node* rake = level->getSpriteExt("rake");
    // The taps alternate, so neither source has had its fourth when the loop ends. The rooster's
    // own handler must have run for all three of its taps, while the rake's usual work must not
    // have been queued.
    for (int i = 0; i < 3; ++i) {
        tap(*rooster);
        tap(*rake);
    }
    EXPECT_EQ(ownTaps, 3);
    EXPECT_EQ(level->tasks().workCount(*level->hero()), 0u) << "the rake's tap no longer sends the heroine";
    tap(*rake);
    EXPECT_NE(dialog("memory_egg"), nullptr);
    EXPECT_EQ(ownTaps, 3);
}

TEST_F(MemoryEggTest, TheCardsShowFaceUpTurnOverOneByOneAndOnlyThenTakeTaps) {
    open();
    MemoryEgg* egg = startGame();
    ASSERT_NE(egg, nullptr);
    MemoryCard* first = egg->cards()[0].get();
    MemoryCard* last = egg->cards()[17].get();
    // Frames are whole steps of 16 ms, so the checks fall at 2912, 4624, 4784 and 5184 ms. All
    // cards are up at the first, the first card is down and the last still up at the second, and
    // the game has begun by the fourth.
    frames(2900);
    EXPECT_TRUE(faceUp(*first) && faceUp(*last));
    tap(at(*first));
    frames(1700);
    EXPECT_FALSE(faceUp(*first));
    EXPECT_TRUE(faceUp(*last));
    frames(150);
    tap(at(*last));
    EXPECT_FALSE(egg->startedGame);
    frames(400);
    EXPECT_TRUE(egg->startedGame);
    EXPECT_FALSE(faceUp(*last));
    EXPECT_EQ(egg->selected(), nullptr) << "taps before the game began did nothing";
    // The clock must have stood still during the display, which lasted more than ten times as long
    // as this limit.
    EXPECT_LT(egg->time, 400) << "the clock runs from the start of the game";
}

TEST_F(MemoryEggTest, AMismatchedPairTurnsBackWithTheNextTap) {
    open();
    MemoryEgg* egg = playing();
    ASSERT_NE(egg, nullptr);
    const auto dealt = pairs(*egg);
    // One card from each of three pairs, so no two of them can match.
    MemoryCard& a = *dealt[0][0];
    MemoryCard& b = *dealt[1][0];
    MemoryCard& c = *dealt[2][0];
    tap(at(a));
    tap(at(a));
    EXPECT_EQ(egg->selected(), &a) << "tapping the selected card again does nothing";
    tap(at(b));
    EXPECT_TRUE(egg->turnBack);
    EXPECT_FALSE(a.solved || b.solved);
    const Millis used = egg->time;
    frames(100);
    // A wait of 100 ms takes seven frames of 16 ms, which makes 112. The clock may advance by
    // exactly that and nothing more.
    EXPECT_EQ(egg->time, used + 112) << "a mismatch costs no time";

    tap(at(b));
    EXPECT_TRUE(egg->turnBack) << "a tap on the pair while it turns does nothing";
    tap(at(c));
    EXPECT_FALSE(egg->turnBack);
    EXPECT_EQ(egg->selected(), &c) << "the same tap turns the third card up";
    // Both turns run at the same time, the pair going back and the third card coming up, and 600
    // ms are enough for them to finish.
    frames(600);
    EXPECT_FALSE(faceUp(a) || faceUp(b));
    EXPECT_TRUE(faceUp(c));
}

TEST_F(MemoryEggTest, EachPairGivesTimeBackAndTheLastOneEndsTheGame) {
    open();
    // Pauses are counted, so the level stays paused while this one is held, whatever the game does
    // with its own.
    level->incPaused(); // a pause of someone else's, which the game leaves in place
    MemoryEgg* egg = playing();
    ASSERT_NE(egg, nullptr);
    auto dealt = pairs(*egg);
    struct Case {
        Millis before, after;
    };
    // A pair takes 1500 ms off the time used, but never below zero: 10000 becomes 8500, while 1000
    // and 1500 both become 0.
    const Case cases[] = {{10000, 8500}, {1000, 0}, {1500, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Overwrites the time that the waiting frames of the previous round added, so every case
        // starts from its exact value. The result is compared before another frame runs.
        egg->time = cases[i].before;
        tap(at(*dealt[i][0]));
        tap(at(*dealt[i][1]));
        EXPECT_TRUE(dealt[i][0]->solved && dealt[i][1]->solved);
        EXPECT_EQ(egg->time, cases[i].after) << cases[i].before;
        frames(400);
    }
    for (std::size_t i = 3; i < dealt.size(); ++i)
        turnUp(*dealt[i][0], *dealt[i][1]);
    EXPECT_TRUE(egg->hasBeenSolved());
    EXPECT_TRUE(egg->closing);
    const Millis stopped = egg->time;
    frames(3000);
    EXPECT_EQ(egg->time, stopped) << "the clock stops with the last pair";
    EXPECT_NE(shownWords("MEMORY_SOLVED"), nullptr);
    EXPECT_NE(dialog("memory_egg"), nullptr);
    EXPECT_TRUE(framesUntil([&] { return dialog("memory_egg") == nullptr; }, 1500));
    // Closing the game takes away only its own pause. Had it taken both, the level would be
    // running here already.
    EXPECT_TRUE(level->paused());
    level->decPaused();
    EXPECT_FALSE(level->paused()) << "the game resumed the level once";
}

TEST_F(MemoryEggTest, RunningOutOfTimeRevealsTheRestInRed) {
    open();
    MemoryEgg* egg = playing();
    ASSERT_NE(egg, nullptr);
    const auto dealt = pairs(*egg);
    // Seven solved pairs leave four cards face down, and the timings below are worked out for
    // these four.
    for (std::size_t i = 0; i < 7; ++i)
        turnUp(*dealt[i][0], *dealt[i][1]);
    // Moves the clock to 100 ms before the end, so the game runs out within the next few frames.
    egg->time = egg->duration - 100;
    ASSERT_TRUE(framesUntil([&] { return egg->closing; }, 200));
    const Millis end = engine.time();
    // The cards are not revealed in the same moment as the game ends; they are still face down
    // when closing is set.
    for (std::size_t i = 7; i < 9; ++i)
        for (MemoryCard* card : dealt[i])
            EXPECT_FALSE(faceUp(*card));
    // Four cards at 180 ms and another 800 ms put the words at 1520 ms. This wait ends after 1504
    // ms, just before them, and the next one carries on to 1616 ms.
    frames(1500);
    EXPECT_EQ(shownWords("MEMORY_TIME_UP"), nullptr);
    for (std::size_t i = 7; i < 9; ++i)
        for (MemoryCard* card : dealt[i]) {
            EXPECT_TRUE(faceUp(*card));
            EXPECT_FLOAT_EQ(card->color.r, 1);
            EXPECT_NEAR(card->color.g, 0.4, 1e-4);
            EXPECT_NEAR(card->color.b, 0.4, 1e-4);
        }
    EXPECT_FLOAT_EQ(dealt[0][0]->color.g, 1) << "the pairs found keep their colour";
    frames(100);
    EXPECT_NE(shownWords("MEMORY_TIME_UP"), nullptr) << "the headers come 180 ms a card and 800 ms later";
    EXPECT_TRUE(framesUntil([&] { return dialog("memory_egg") == nullptr; }, 4000));
    // The 4520 ms are the 1520 ms until the words plus 3000 ms in which they stay, and 160 ms are
    // the fade. The tolerance covers the rounding to whole frames.
    EXPECT_NEAR(static_cast<double>(engine.time() - end), 4520 + 160, 40) << "then it closes and fades";
    EXPECT_FALSE(level->paused());
}

} // namespace
} // namespace crumb
