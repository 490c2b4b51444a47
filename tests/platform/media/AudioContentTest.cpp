/*
 * Checks the game's own sound data: that resources expected by name exist with the right class,
 * that effects decode, and that music tracks agree in rate and length with their mood versions.
 * The fixture runs the resource script, and its helpers then walk the global resourceList, a table
 * of sections that each hold named entries. Failure messages carry the resource's name, because
 * the tests loop over many entries.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Environment.h"
#include "framework/Log.h"
#include "platform/OggVorbisReader.h"
#include "platform/SdlAudioDevice.h"

namespace crumb {
namespace {

// The game's own sound resources and files, read as the game reads them.
class AudioContentTest : public ::testing::Test {
protected:
    // The id has the form NAME:section and serves failure messages. The description is borrowed
    // from the environment's records, so an entry must not outlive the fixture or a change to that
    // list.
    struct Entry {
        std::string id;
        const Record* desc;
    };

    void SetUp() override { env.dofile("script/Resources", true); }

    // Yields null if the list, the section or the entry is missing or is not a record, so callers
    // need a single check.
    const Record* find(const std::string& section, const std::string& name) const {
        const Record* list = env.global("resourceList").record();
        const Record* entries = list ? list->get(Key(section)).record() : nullptr;
        return entries ? entries->get(Key(name)).record() : nullptr;
    }

    // Needs resourceList to exist, since it is dereferenced directly. Sections and entries that
    // are not records, or whose keys are not strings, are passed over.
    std::vector<Entry> entriesOfClass(const std::string& kind) const {
        std::vector<Entry> found;
        for (const auto& [section, entries] : *env.global("resourceList").record())
            if (const Record* list = entries.record(); list && section.isString())
                for (const auto& [name, value] : *list)
                    if (const Record* desc = value.record();
                        desc && name.isString() && desc->get(Key("class")).asString() == kind)
                        found.push_back({name.string() + ":" + section.string(), desc});
        return found;
    }

    // Resource paths are relative to the game's data folder.
    std::filesystem::path file(const Value& path) const { return env.dataRoot() / path.asString(); }

    // Declared before the environment, which takes it in its initializer; members are built in
    // this order.
    RecordingLog log;
    Environment env{log, {CRUMBELLA_GAME_DATA}};
};

TEST_F(AudioContentTest, TheSoundsAndMusicThatScreensNameAreThere) {
    const struct {
        const char* section;
        const char* name;
        const char* kind;
        bool moods;
    } named[] = {
        {"default", "SOUND_BUTTON", "Sound", false},
        {"default", "SOUND_CHECKBOX_ON", "Sound", false},
        {"default", "SOUND_CHECKBOX_OFF", "Sound", false},
        {"music", "INTRO", "Music", true},
        {"music", "SELECTION", "Music", true},
        {"music", "MUSIC_INTRO_OGV", "Music", false},
        {"test", "GAME", "Music", true},
    };
    for (const auto& n : named) {
        const Record* desc = find(n.section, n.name);
        ASSERT_TRUE(desc) << n.name << ":" << n.section;
        EXPECT_EQ(desc->get(Key("class")).asString(), n.kind) << n.name;
        if (!n.moods)
            continue;
        // Three moods are required of each track marked for them, and a missing one is reported by
        // name without ending the test.
        const Record* moods = desc->get(Key("moods")).record();
        ASSERT_TRUE(moods) << n.name;
        for (const char* mood : {"HAPPY", "SAD", "ANGRY"})
            EXPECT_FALSE(moods->get(Key(mood)).isNil()) << n.name << " has no " << mood;
    }
}

// Every effect of a shift that the code plays, and every work sound and loop that a room may name; that their
// files load is shown below.
TEST_F(AudioContentTest, TheSoundsOfAShiftAreThere) {
    // Each piece but the last ends in a space. Adjacent literals are joined as they stand, so
    // without it two names would merge into one that is not found.
    std::istringstream names(
        "SOUND_OBJECT_CLICKED SOUND_FOOD_TO_TRAY SOUND_FOOD_ON_TRAY SOUND_CASH_REGISTER_CUSTOMER "
        "SOUND_CASH_REGISTER_END SOUND_CUSTOMER_ORDER SOUND_CUSTOMER_PAY SOUND_CUSTOMER_ANGRY "
        "SOUND_FOOD_DELIVERED SOUND_SCRUB_LOOP SOUND_TABLE_CLEAN SOUND_TRASH SOUND_SELECT SOUND_NO_STOCK "
        "SOUND_ENTERTAIN_LOOP SOUND_STING1 SOUND_STING2 SOUND_STING3 SOUND_PICK_UP SOUND_POUR SOUND_CHOP "
        "SOUND_SPREAD SOUND_SIZZLE SOUND_OVEN SOUND_GLASS SOUND_CORK SOUND_LADLE SOUND_COFFEE SOUND_SPRINKLE "
        "SOUND_RUSTLE SOUND_CLOTH SOUND_CAN SOUND_CRATE SOUND_DIG SOUND_SNIP SOUND_SPLAT SOUND_HAMMER "
        "SOUND_BIKE_BELL SOUND_CHICKEN SOUND_OSTRICH SOUND_SHEEP SOUND_PUPPY SOUND_POUR_LOOP "
        "SOUND_MACHINE_LOOP SOUND_SHEARS_LOOP SOUND_SPRAYING_LOOP");
    for (std::string name; names >> name;) {
        const Record* desc = find("sound", name);
        ASSERT_TRUE(desc) << name;
        EXPECT_EQ(desc->get(Key("class")).asString(), "Sound") << name;
    }
}

TEST_F(AudioContentTest, EveryEffectLoadsInTheMixer) {
    auto device = openAudioDevice(log);
    // The silent fallback device hands out clips of length 0 without decoding them, so the checks
    // below need a device that really opened.
    ASSERT_TRUE(device->audible()) << (log.lines.empty() ? "" : log.lines[0].text);
    const auto effects = entriesOfClass("Sound");
    // An empty list would let the loop pass without testing anything.
    ASSERT_FALSE(effects.empty());
    for (const auto& effect : effects) {
        auto clip = device->loadClip(file(effect.desc->get(Key("file"))));
        ASSERT_TRUE(clip) << effect.id;
        EXPECT_GT(clip->length(), 0) << effect.id;
    }
}

// The music mixer plays one rate only, and a change of mood keeps the place in the tune, so every mood of a
// track must open at that rate and be exactly as long as the plain file.
TEST_F(AudioContentTest, EveryMoodOfATrackMatchesItsPlainFile) {
    // In frames per second. Lengths are counted in frames too, so 45 seconds is 45 * 44100 =
    // 1,984,500.
    constexpr int mixerRate = 44100;
    const std::set<std::string> knownMoods = {"HAPPY", "SAD", "ANGRY"};
    const auto tracks = entriesOfClass("Music");
    ASSERT_FALSE(tracks.empty());
    for (const auto& track : tracks) {
        std::string error;
        // Failure to open ends the test here, as the rate and length of the plain file are the
        // reference for its moods.
        auto plain = OggVorbisReader::open(file(track.desc->get(Key("file"))), error);
        ASSERT_TRUE(plain) << track.id << ": " << error;
        EXPECT_EQ(plain->sampleRate(), mixerRate) << track.id;
        EXPECT_GT(plain->length(), 45 * mixerRate) << track.id << " loops after 45 s or more";
        const Record* moods = track.desc->get(Key("moods")).record();
        if (!moods)
            continue;
        for (const auto& [mood, path] : *moods) {
            // Catches a misspelt mood, which would otherwise open and match without complaint.
            EXPECT_TRUE(knownMoods.contains(mood.string())) << track.id << ": unknown mood " << mood.string();
            auto reader = OggVorbisReader::open(file(path), error);
            ASSERT_TRUE(reader) << track.id << " " << mood.string() << ": " << error;
            EXPECT_EQ(reader->sampleRate(), mixerRate) << track.id << " " << mood.string();
            // Exact to the frame: a mood file even one frame longer or shorter fails.
            EXPECT_EQ(reader->length(), plain->length()) << track.id << " " << mood.string();
        }
    }
}

} // namespace
} // namespace crumb
