#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "MediaFixtures.h"
#include "framework/Log.h"
#include "platform/MusicMixer.h"

namespace crumb {
namespace {

using test::writeVorbis;

constexpr int rate = 44100;
constexpr double pi = std::numbers::pi;

float sine(double hz, double amplitude, std::int64_t frame) {
    return static_cast<float>(amplitude * std::sin(2 * pi * hz * static_cast<double>(frame) / rate));
}

/// Mixes `frames` frames in the small pieces an audio device asks for.
std::vector<float> render(MusicMixer& mixer, std::int64_t frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (std::int64_t at = 0; at < frames; at += 441)
        mixer.mix(out.data() + 2 * at, static_cast<std::size_t>(std::min<std::int64_t>(441, frames - at)));
    return out;
}

/// The largest step from one sample to the next on the left: a click shows as a jump.
float largestStep(const std::vector<float>& samples) {
    float largest = 0;
    for (std::size_t i = 2; i < samples.size(); i += 2)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

float peak(const std::vector<float>& samples, std::size_t fromFrame = 0) {
    float largest = 0;
    for (std::size_t i = 2 * fromFrame; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i]));
    return largest;
}

class MusicMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One second of 440 Hz is a whole number of cycles, so the file loops without a seam in the tune itself.
        writeVorbis(plain, rate, 2, rate, [](int, std::int64_t f) { return sine(440, 0.5, f); });
        writeVorbis(inverted, rate, 2, rate, [](int, std::int64_t f) { return sine(440, -0.5, f); });
        writeVorbis(higher, rate, 2, rate, [](int, std::int64_t f) { return sine(660, 0.5, f); });
    }

    test::TempFolder folder;
    std::filesystem::path plain = folder / "plain.ogg";
    std::filesystem::path inverted = folder / "inverted.ogg";
    std::filesystem::path higher = folder / "higher.ogg";
    RecordingLog log;
    MusicMixer mixer{rate, log};
};

TEST_F(MusicMixerTest, MoodChangeGoesOnAtTheSamePlaceInTheTune) {
    // Two sweeps that never repeat: the mixed sound matches the new mood's file only at the right place.
    auto rising = folder / "rising.ogg", falling = folder / "falling.ogg";
    auto sweep = [](double from, double by) {
        return [=](int, std::int64_t f) {
            double t = static_cast<double>(f) / rate;
            return static_cast<float>(0.4 * std::sin(2 * pi * (from * t + by * t * t)));
        };
    };
    writeVorbis(rising, rate, 2, 2 * rate, sweep(200, 150));
    writeVorbis(falling, rate, 2, 2 * rate, sweep(700, -100));
    const auto reference = test::decodeVorbis(falling);
    ASSERT_EQ(reference.size(), 4u * rate);

    mixer.play({{{"", rising}, {"SAD", falling}}}, "", 0);
    render(mixer, 30000);
    mixer.setMood("SAD", quickCrossFade);
    auto after = render(mixer, 30000);
    EXPECT_EQ(mixer.position(), 60000);

    // Past the cross-fade the sound is the sad file itself, from frame 30000 on.
    const std::size_t settled = rate * quickCrossFade / 1000 + 10;
    float worst = 0;
    for (std::size_t i = 2 * settled; i < after.size(); ++i)
        worst = std::max(worst, std::abs(after[i] - reference[60000 + i]));
    EXPECT_LT(worst, 1e-4f);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MusicMixerTest, CrossFadesHaveNoClick) {
    // The moods are the same tone in opposite phase: a cut at any moment but a zero crossing jumps by up to 1.
    const float smooth = static_cast<float>(0.5 * 2 * pi * 660 / rate) * 1.1f;
    struct Case {
        const char* what;
        Millis fade;
        bool changeTrack;
    } cases[] = {
        {"quick mood change", quickCrossFade, false},
        {"slow mood change", slowCrossFade, false},
        {"mood change asked at once", 0, false},
        {"track change", slowCrossFade, true},
    };
    for (const auto& c : cases) {
        MusicMixer fresh{rate, log};
        fresh.play({{{"", plain}, {"ANGRY", inverted}}}, "", 0);
        auto before = render(fresh, 12345);
        if (c.changeTrack)
            fresh.play({{{"", higher}}}, "", c.fade);
        else
            fresh.setMood("ANGRY", c.fade);
        auto during = render(fresh, rate * (c.fade + 200) / 1000);
        // From the last frame before the change on, so that a cut right at it counts.
        during.insert(during.begin(), before.end() - 2, before.end());
        EXPECT_LT(largestStep(during), smooth) << c.what;
        EXPECT_GT(peak(during, during.size() / 2 - 1000), 0.45f) << c.what << ": the new sound is heard in full";
    }
}

TEST_F(MusicMixerTest, LoopsWithoutAGap) {
    mixer.play({{{"", plain}}}, "", 0);
    auto out = render(mixer, 3 * rate + 500);
    // Each second the file starts again; the tone must go straight on, sample for sample.
    float worst = 0;
    for (std::int64_t f = rate / 2; f < 3 * rate + 500; ++f)
        worst = std::max(worst, std::abs(out[2 * f] - sine(440, 0.5, f)));
    EXPECT_LT(worst, 0.01f);
}

TEST_F(MusicMixerTest, FadesToAVolumeAndHoldsIt) {
    mixer.play({{{"", plain}}}, "", 0);
    render(mixer, 1000);
    auto before = render(mixer, 1);
    mixer.fadeTo(0.25, 500);
    auto fading = render(mixer, rate / 2);
    fading.insert(fading.begin(), before.begin(), before.end());
    auto held = render(mixer, rate / 2);
    EXPECT_LT(largestStep(fading), 0.035f);
    EXPECT_NEAR(peak(held), 0.125f, 0.005f);
    // The master volume is on top of the fade.
    mixer.setVolume(0.5);
    auto quieter = render(mixer, rate / 2);
    EXPECT_NEAR(peak(quieter, 1000), 0.0625f, 0.005f);
    // A volume that is not a number must not turn the output into noise.
    mixer.fadeTo(std::nan(""), 100);
    auto nonsense = render(mixer, rate / 2);
    EXPECT_TRUE(std::all_of(nonsense.begin(), nonsense.end(), [](float s) { return std::isfinite(s); }));
}

TEST_F(MusicMixerTest, PauseHoldsThePlaceAndStopFadesOut) {
    mixer.play({{{"", plain}}}, "", 0);
    auto before = render(mixer, 10000);
    mixer.setPaused(true);
    auto stopping = render(mixer, 2000);
    stopping.insert(stopping.begin(), before.end() - 2, before.end());
    const std::int64_t heldAt = mixer.position();
    auto silent = render(mixer, 20000);
    EXPECT_LT(largestStep(stopping), 0.035f) << "the pause fades out quickly rather than cutting";
    EXPECT_EQ(peak(silent), 0.0f);
    EXPECT_EQ(mixer.position(), heldAt);

    mixer.setPaused(false);
    auto resumed = render(mixer, 4410);
    float worst = 0;
    for (std::int64_t f = 1000; f < 4410; ++f)
        worst = std::max(worst, std::abs(resumed[2 * f] - sine(440, 0.5, heldAt + f)));
    EXPECT_LT(worst, 0.01f) << "goes on from where it was held";

    mixer.stop(500);
    render(mixer, rate);
    EXPECT_EQ(peak(render(mixer, 1000)), 0.0f);
    EXPECT_EQ(mixer.position(), -1);
}

TEST_F(MusicMixerTest, AMoodTheTrackLacksKeepsTheOnePlaying) {
    mixer.play({{{"", plain}, {"HAPPY", inverted}}}, "HAPPY", 0);
    render(mixer, 1000);
    mixer.setMood("SURPRISED", quickCrossFade);
    auto out = render(mixer, rate / 2);
    EXPECT_NEAR(out[2 * 20000], sine(440, -0.5, 21000), 0.01f);
}

TEST_F(MusicMixerTest, BadFilesAreReportedOnceAndTheRestPlays) {
    auto garbage = folder / "garbage.ogg", fast = folder / "fast.ogg";
    std::ofstream(garbage) << "this is not a sound file at all, but it is long enough to be looked at";
    writeVorbis(fast, 48000, 2, 4800, [](int, std::int64_t f) { return sine(440, 0.5, f); });
    MusicTrack track{{{"", plain}, {"HAPPY", folder / "missing.ogg"}, {"SAD", garbage}, {"ANGRY", fast}}};

    mixer.play(track, "HAPPY", 0);
    mixer.play(track, "", 0);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].text.find("missing.ogg"), std::string::npos);
    EXPECT_NE(log.lines[1].text.find("garbage.ogg"), std::string::npos);
    EXPECT_NE(log.lines[2].text.find("48000"), std::string::npos);
    // The plain mood stands in for the one that could not be read.
    auto out = render(mixer, rate);
    EXPECT_NEAR(peak(out, rate / 2), 0.5f, 0.01f);
}

} // namespace
} // namespace crumb
