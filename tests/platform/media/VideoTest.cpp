/*
 * Plays small generated videos through TheoraVideoSource and checks when the pictures appear,
 * their colours, the sound that reaches the device and how the end is reported. The tests never
 * wait: time is just the milliseconds they pass to advance, so the expected times can be worked
 * out exactly. Sound ends up in ListeningDevice, where it can still be read once the stream is
 * gone. The YCbCr tests need no file and give ycbcrToPixels a few samples directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "MediaFixtures.h"
#include "engine/AudioDevice.h"
#include "framework/Log.h"
#include "platform/TheoraVideoSource.h"
#include "platform/YCbCr.h"

namespace crumb {
namespace {

/// Keeps what is written to its streams, for a look at a video's sound.
class ListeningDevice : public NullAudioDevice {
public:
    struct Heard {
        int sampleRate = 0;
        int channels = 0;
        std::vector<float> samples;
        bool closed = false;
    };
    // The stream writes through a reference to heard, so the device has to outlive it. In the
    // tests the source is a local and the device a fixture member, which gives that order.
    std::unique_ptr<AudioStream> openStream(int sampleRate, int channels) override {
        heard.sampleRate = sampleRate;
        heard.channels = channels;
        return std::make_unique<Stream>(heard);
    }
    Heard heard;

private:
    class Stream : public AudioStream {
    public:
        explicit Stream(Heard& heard) : heard_(heard) {}
        ~Stream() override { heard_.closed = true; }
        void write(const float* samples, std::size_t frames) override {
            heard_.samples.insert(heard_.samples.end(), samples, samples + frames * heard_.channels);
        }

    private:
        Heard& heard_;
    };
};

// The last two are the same: the encoder sends the second as a repeat, which changes no picture but takes its time.
const std::vector<test::Rgb> colours = {
    {200, 30, 30},   {30, 180, 40},  {40, 50, 210},  {230, 230, 40},  {20, 20, 20},
    {240, 240, 240}, {200, 40, 200}, {40, 200, 200}, {128, 128, 128}, {128, 128, 128},
};

class VideoTest : public ::testing::Test {
protected:
    // Runs before each VideoTest, when the members are already made. Ten pictures at ten a second
    // last exactly one second, with 44100 samples of tone.
    void SetUp() override { test::writeVideo(video, 64, 48, 10, colours, true); }

    // frameTimes holds the pictures' own times, shownAt the game time at which each was first
    // seen. ends counts every advance that returned true, so an end reported twice shows up.
    struct Played {
        std::vector<Millis> frameTimes;
        std::vector<Millis> shownAt;
        int ends = 0;
        Millis endedAt = -1;
    };
    /// Plays the video in steps of game time, noting each new picture and the end.
    Played play(VideoSource& source, Millis step, Millis until, Millis now = 0) {
        // The clock moves before each check, so it can pass the limit: steps of 16 up to 1500 stop
        // at 1504. A test that has already advanced the source passes the time reached as now.
        Played played;
        while (now < until) {
            now += step;
            if (source.advance(step)) {
                ++played.ends;
                played.endedAt = now;
            }
            const VideoFrame* frame = source.frame();
            // A picture stays current over several steps, so it is noted only when its time
            // differs from the last one noted.
            if (frame && (played.frameTimes.empty() || played.frameTimes.back() != frame->time)) {
                played.frameTimes.push_back(frame->time);
                played.shownAt.push_back(now);
            }
            // The sound is written a little ahead of the picture, never far.
            EXPECT_LE(static_cast<double>(device.heard.samples.size()) / 44100 * 1000,
                      static_cast<double>(now + TheoraVideoSource::soundLead + 30));
        }
        return played;
    }

    test::TempFolder folder;
    std::filesystem::path video = folder / "colours.ogv";
    ListeningDevice device;
    RecordingLog log;
};

TEST_F(VideoTest, PicturesComeAtTheirTimesInTheirColoursAndTheEndIsReportedOnce) {
    TheoraVideoSource source(video, device, log);
    ASSERT_EQ(source.width(), 64);
    ASSERT_EQ(source.height(), 48);
    EXPECT_EQ(source.frame(), nullptr);

    std::vector<Millis> expected;
    std::vector<test::Rgb> seen;
    Millis now = 0;
    int ends = 0;
    Millis endedAt = -1;
    // Goes on well past the end of the video, so that a second report of the end would be counted.
    while (now < 1500) {
        now += 16;
        if (source.advance(16)) {
            ++ends;
            endedAt = now;
        }
        const VideoFrame* frame = source.frame();
        if (!frame || (!expected.empty() && expected.back() == frame->time))
            continue;
        // A picture is shown from the first step at or after its time, not before and not later.
        EXPECT_GE(now, frame->time);
        // In steps of 16 the picture for 100 is first seen at 112, on the seventh step.
        EXPECT_LE(now, frame->time + 16);
        expected.push_back(frame->time);
        ASSERT_EQ(frame->pixels.width, 64);
        ASSERT_EQ(frame->pixels.height, 48);
        // Two opposite corners and a point inside. Three entries a picture are what makes i / 3
        // below the index of its colour.
        for (auto [x, y] : {std::pair{0, 0}, {63, 47}, {31, 20}}) {
            std::uint32_t p = frame->pixels.at(x, y);
            EXPECT_EQ(p >> 24, 0xffu) << "opaque";
            seen.push_back(
                {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)});
        }
    }
    // Nine times for ten colours, because the repeat at 900 is no new picture. It still takes its
    // time: the end falls at 1000, which the steps first pass at 1008.
    EXPECT_EQ(expected, (std::vector<Millis>{0, 100, 200, 300, 400, 500, 600, 700, 800}));
    ASSERT_EQ(seen.size(), 3 * (colours.size() - 1));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const test::Rgb& want = colours[i / 3];
        EXPECT_NEAR(seen[i].r, want.r, 6) << "frame " << i / 3;
        EXPECT_NEAR(seen[i].g, want.g, 6) << "frame " << i / 3;
        EXPECT_NEAR(seen[i].b, want.b, 6) << "frame " << i / 3;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_GE(endedAt, 1000);
    EXPECT_LT(endedAt, 1016);
    EXPECT_TRUE(source.ended());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(VideoTest, ItsSoundIsTheToneInStepWithThePicture) {
    TheoraVideoSource source(video, device, log);
    Played played = play(source, 16, 1500);
    EXPECT_EQ(played.ends, 1);
    EXPECT_EQ(device.heard.sampleRate, 44100);
    EXPECT_EQ(device.heard.channels, 1);
    EXPECT_TRUE(device.heard.closed) << "the stream closes at the end";
    const auto& s = device.heard.samples;
    EXPECT_NEAR(static_cast<double>(s.size()), 44100, 1024);
    // The tone changes sign twice a cycle, so half the crossings divided by the length in seconds
    // is its frequency: 880 crossings in 44100 samples make 440 Hz.
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    EXPECT_NEAR(crossings / 2.0 / (static_cast<double>(s.size()) / 44100), 440, 5);
}

TEST_F(VideoTest, WithoutSoundItEndsWhenItsLastPictureHasBeenShownItsTime) {
    // The last picture is a repeat: the video still lasts until it has had its tenth of a second.
    auto silent = folder / "silent.ogv";
    test::writeVideo(silent, 64, 48, 10, colours, false);
    TheoraVideoSource source(silent, device, log);
    Played played = play(source, 16, 1500);
    EXPECT_EQ(played.ends, 1);
    EXPECT_GE(played.endedAt, 1000);
    EXPECT_LT(played.endedAt, 1016);
    EXPECT_EQ(device.heard.sampleRate, 0) << "no stream for a video without sound";
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(VideoTest, AfterAStallTheSoundThatCameTooLateIsDropped) {
    TheoraVideoSource source(video, device, log);
    source.advance(16);
    source.advance(600); // the game was held up
    // 616 is the 16 and 600 already advanced. From there 24 steps lead exactly to 1000, where the
    // end is due.
    const Played played = play(source, 16, 1000, 616);
    EXPECT_EQ(played.ends, 1);
    EXPECT_EQ(played.frameTimes.front(), 600) << "the pictures skip ahead too";
    const double heardMs = static_cast<double>(device.heard.samples.size()) / 44.1;
    // From the picture at 600 to the end there are 400 ms of sound. The rest of the bound allows
    // for the first step, the lead and some slack.
    EXPECT_LT(heardMs, 1000 - 600 + 16 + TheoraVideoSource::soundLead + 80);
    EXPECT_GT(heardMs, 1000 - 600);
}

TEST_F(VideoTest, ABrokenOffFileEndsCleanlyWhereItBreaks) {
    std::ifstream in(video, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Halfway through what follows the headers: two pages begin the streams, two more hold the rest of the headers.
    std::size_t data = 0;
    // Each search starts one byte after the last match, so the fifth lands on the first page
    // behind the four of the headers. This counts on the order in which writeVideo flushes its
    // pages.
    for (int page = 0; page < 5; ++page)
        data = bytes.find("OggS", page == 0 ? 0 : data + 1);
    ASSERT_NE(data, std::string::npos);
    auto cut = folder / "cut.ogv";
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the source opens it. With data at 8000 in a file of 20000 bytes, the first 14000 are kept.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>((data + bytes.size()) / 2));

    TheoraVideoSource source(cut, device, log);
    ASSERT_EQ(source.width(), 64);
    Played played = play(source, 16, 1500);
    EXPECT_EQ(played.ends, 1);
    ASSERT_FALSE(played.frameTimes.empty());
    EXPECT_LT(played.frameTimes.back(), 900);
    EXPECT_LE(played.endedAt, played.frameTimes.back() + 100 + TheoraVideoSource::soundLead + 16);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("breaks off"), std::string::npos);
}

TEST_F(VideoTest, AFileThatIsNoVideoEndsAtOnceWithOneLine) {
    auto garbage = folder / "garbage.ogv";
    std::ofstream(garbage) << std::string(10000, 'x');
    auto sound = folder / "sound.ogg";
    // A valid Ogg file that holds only a Vorbis stream, so here it is the lack of pictures that
    // has to be noticed, not a broken format.
    test::writeVorbis(sound, 44100, 1, 4410, [](int, std::int64_t) { return 0.0f; });
    for (const auto& file : {folder / "missing.ogv", garbage, sound}) {
        log.lines.clear();
        TheoraVideoSource source(file, device, log);
        EXPECT_TRUE(source.ended()) << file;
        EXPECT_EQ(source.width(), 0);
        EXPECT_TRUE(source.advance(16)) << "the end is still reported, once";
        EXPECT_FALSE(source.advance(16));
        EXPECT_EQ(source.frame(), nullptr);
        EXPECT_EQ(log.lines.size(), 1u) << file;
    }
}

TEST(YCbCrTest, ChromaIsTakenFromTheSampleEachPixelLiesIn) {
    // A 4 by 2 frame: luma mid-grey, each chroma sample its own value, so that a pixel shows which one it used.
    const std::uint8_t luma[8] = {126, 126, 126, 126, 126, 126, 126, 126};
    const std::uint8_t blue[8] = {128, 200, 60, 90, 110, 150, 170, 30};
    const std::uint8_t red[8] = {128, 128, 128, 128, 128, 128, 128, 128};
    auto blueOf = [](std::uint32_t p) { return static_cast<int>(p & 0xff); };
    auto sampleBlue = [&](int cb) {
        // Converts a single pixel with the given chroma sample. The expected blue comes from the
        // same conversion, so the cases test which sample is picked and not the formula.
        return blueOf(ycbcrToPixels({luma, 1}, {blue + cb, 1}, {red, 1}, ChromaLayout::Full, 0, 0, 1, 1).at(0, 0));
    };
    struct Case {
        ChromaLayout layout;
        int chromaStride;
        int x0, y0, width, height;
        std::vector<int> chroma; ///< the chroma sample each pixel of the region should use, row by row
    } cases[] = {
        {ChromaLayout::Full, 4, 0, 0, 4, 2, {0, 1, 2, 3, 4, 5, 6, 7}},
        {ChromaLayout::HalfWidth, 2, 0, 0, 4, 2, {0, 0, 1, 1, 2, 2, 3, 3}},
        {ChromaLayout::HalfBoth, 2, 0, 0, 4, 2, {0, 0, 1, 1, 0, 0, 1, 1}},
        {ChromaLayout::HalfWidth, 2, 1, 1, 3, 1, {2, 3, 3}},
    };
    // In the last case the region starts at x 1 in row 1: pixels 1, 2 and 3 halve to 0, 1 and 1,
    // and the second chroma row adds 2, which gives 2, 3, 3. Halving from the region's own edge
    // would give 2, 2, 3.
    for (const auto& c : cases) {
        Pixels out = ycbcrToPixels({luma, 4}, {blue, c.chromaStride}, {red, c.chromaStride}, c.layout, c.x0, c.y0,
                                   c.width, c.height);
        ASSERT_EQ(out.width, c.width);
        for (int i = 0; i < c.width * c.height; ++i)
            EXPECT_EQ(blueOf(out.data[static_cast<std::size_t>(i)]), sampleBlue(c.chroma[static_cast<std::size_t>(i)]))
                << "pixel " << i << " of case with region at " << c.x0 << "," << c.y0;
    }
}

TEST(YCbCrTest, StudioRangeMapsToTheFullRange) {
    struct Case {
        std::uint8_t y, cb, cr;
        std::uint32_t rgb;
    } cases[] = {
        {16, 128, 128, 0x000000}, {235, 128, 128, 0xffffff}, {126, 128, 128, 0x808080},
        {81, 90, 240, 0xff0000},  {145, 54, 34, 0x00ff00},   {41, 240, 110, 0x0000ff},
        {0, 128, 128, 0x000000},  {255, 128, 128, 0xffffff}, // out of range is clamped, not wrapped
    };
    // Luma 126 becomes (126 - 16) * 255 / 219 = 128, or 0x80. Pure red is exactly 81.48, 90.20 and
    // 240, rounded in the table to whole numbers, so a channel may be off by 2.
    for (const auto& c : cases) {
        std::uint32_t p = ycbcrToPixels({&c.y, 1}, {&c.cb, 1}, {&c.cr, 1}, ChromaLayout::Full, 0, 0, 1, 1).at(0, 0);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>(p >> shift & 0xff), static_cast<int>(c.rgb >> shift & 0xff), 2)
                << "Y'CbCr " << int(c.y) << "," << int(c.cb) << "," << int(c.cr) << " channel at bit " << shift;
        EXPECT_EQ(p >> 24, 0xffu);
    }
}

} // namespace
} // namespace crumb
