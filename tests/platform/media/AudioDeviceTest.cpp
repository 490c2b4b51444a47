/*
 * Exercises the audio device with a short generated tone: loading clips, voices, music, streams
 * and the silent fallback, then the stream mixer alone. Each test opens its own device, and as
 * only one can be open at a time, it must be closed before the next is opened. Most tests also
 * count log lines, since a problem should be reported once and normal use should report nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "MediaFixtures.h"
#include "framework/Log.h"
#include "platform/SdlAudioDevice.h"
#include "platform/StreamMixer.h"

namespace crumb {
namespace {

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Half a second of mono: 22050 frames at 44100 per second, a 440 Hz sine that peaks at
        // 0.5. The callback turns a frame number into a sample.
        test::writeVorbis(tone, 44100, 1, 22050, [](int, std::int64_t f) {
            return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(f) / 44100));
        });
    }

    // Declared before the tone's path, which is built from it.
    test::TempFolder folder;
    std::filesystem::path tone = folder / "tone.ogg";
    RecordingLog log;
};

TEST_F(AudioDeviceTest, ClipsLoadOnceWithTheirLengthAndPitchChangesTheirLength) {
    auto device = openAudioDevice(log);
    ASSERT_TRUE(device->audible()) << (log.lines.empty() ? "" : log.lines[0].text);
    auto clip = device->loadClip(tone);
    ASSERT_TRUE(clip);
    // Milliseconds: 22050 / 44100 is half a second.
    EXPECT_EQ(clip->length(), 500);
    EXPECT_EQ(device->loadClip(tone), clip) << "decoded once and shared";

    // The cast to a reference throws if the device returned another kind of clip, so it also
    // checks the type.
    auto& sdlClip = dynamic_cast<const SdlSoundClip&>(*clip);
    const double asRecorded = static_cast<double>(sdlClip.frames(1));
    EXPECT_EQ(asRecorded, 22050);
    // Pitch divides the length: 22050 frames become 11025 at 2, 44100 at 0.5 and 17640 at 1.25.
    EXPECT_NEAR(sdlClip.frames(2) / asRecorded, 0.5, 0.001);
    EXPECT_NEAR(sdlClip.frames(0.5) / asRecorded, 2.0, 0.001);
    EXPECT_NEAR(sdlClip.frames(1.25) / asRecorded, 0.8, 0.001);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioDeviceTest, AFileThatCannotBeReadIsReportedOnce) {
    auto device = openAudioDevice(log);
    ASSERT_TRUE(device->audible());
    EXPECT_FALSE(device->loadClip(folder / "missing.ogg"));
    EXPECT_FALSE(device->loadClip(folder / "missing.ogg"));
    // The second attempt fails as well but adds no line, so a missing effect that is asked for
    // repeatedly does not flood the log.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("missing.ogg"), std::string::npos);
    EXPECT_FALSE(device->play(nullptr, {}));
}

TEST_F(AudioDeviceTest, VoicesPlayUntilStoppedAndAnOldVoiceStopsNothingElse) {
    auto device = openAudioDevice(log);
    ASSERT_TRUE(device->audible());
    auto clip = device->loadClip(tone);
    Voice first = device->play(clip, {0.8, -1, 1.5, true});
    ASSERT_TRUE(first);
    EXPECT_TRUE(device->isPlaying(first));
    device->stop(first);
    EXPECT_FALSE(device->isPlaying(first));

    // The next voice may well be on the same channel; the old handle must not reach it.
    Voice second = device->play(clip, {1, 0.5, 1, true});
    ASSERT_TRUE(second);
    // Handles have to differ even when a channel is used again; otherwise stopping the old voice
    // would silence the new one.
    EXPECT_NE(second, first);
    device->stop(first);
    EXPECT_TRUE(device->isPlaying(second));
    device->stop(second);
    EXPECT_FALSE(device->isPlaying(second));
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameRunsSilently) {
    // A driver that does not exist stands for a machine without sound.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name matters only while the device opens. It is put back before the first
    // assertion, because a fatal one leaves the test early and later tests would find no sound.
    auto device = openAudioDevice(log);
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    ASSERT_FALSE(device->audible());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text.rfind("No sound", 0), 0u);

    // The silent device answers as a device would.
    auto clip = device->loadClip(tone);
    ASSERT_TRUE(clip);
    // The clip is there but has no length, while a file that does not exist still gives null.
    EXPECT_EQ(clip->length(), 0);
    EXPECT_FALSE(device->loadClip(folder / "missing.ogg"));
    Voice voice = device->play(clip, {});
    EXPECT_FALSE(device->isPlaying(voice));
    device->stop(voice);
    device->playMusic({{{"", tone}}}, "", slowCrossFade);
    device->setMood("HAPPY", quickCrossFade);
    device->fadeMusic(0.5, 100);
    device->pauseMusic(true);
    auto stream = device->openStream(44100, 2);
    ASSERT_TRUE(stream);
    float samples[4] = {};
    // The count is in frames, not samples: four floats on two channels make two frames.
    stream->write(samples, 2);
    // Still only the line from opening: no call on the silent device, not even the load of a
    // missing file, adds another.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AudioDeviceTest, OnlyOneDeviceIsOpenAtATime) {
    auto first = openAudioDevice(log);
    ASSERT_TRUE(first->audible());
    auto second = openAudioDevice(log);
    EXPECT_FALSE(second->audible());
    ASSERT_EQ(log.lines.size(), 1u);
    // The first device has to be closed before the next attempt, which then succeeds.
    first.reset();
    EXPECT_TRUE(openAudioDevice(log)->audible()) << "free again once closed";
}

TEST_F(AudioDeviceTest, MusicAndStreamsPlayThroughTheDevice) {
    auto device = openAudioDevice(log);
    ASSERT_TRUE(device->audible());
    device->playMusic({{{"", tone}}}, "", 0);
    device->setMusicVolume(0.5);
    auto stream = device->openStream(22050, 1);
    ASSERT_TRUE(stream);
    std::vector<float> samples(2205, 0.25f);
    stream->write(samples.data(), samples.size());
    // The device answers with a stream even here, so callers need not check for null; the mixer on
    // its own returns null for the same rate.
    EXPECT_TRUE(device->openStream(0, 1)) << "a rate that makes no sense gives a silent stream";
    device->stopMusic(quickCrossFade);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("cannot be played"), std::string::npos);
}

TEST(StreamMixerTest, StreamsAreConvertedToTheOutputAndEndWhenClosed) {
    StreamMixer mixer(44100);
    mixer.setVolume(0.5);
    auto stream = mixer.open(22050, 1);
    ASSERT_TRUE(stream);
    std::vector<float> constant(2205, 0.4f);
    stream->write(constant.data(), constant.size());

    // A tenth of a second at half the rate is twice the frames at the output's, on both sides.
    std::vector<float> out(2 * 8820, 0.1f);
    // The 2205 frames written become 4410 in the output, so frame 2000 lies within the sound and
    // frame 8000 beyond it. Samples alternate left and right, hence index 2 * frame + side.
    mixer.mix(out.data(), 8820);
    // 0.1 already in the buffer plus 0.4 at volume 0.5 gives 0.3. Mixing adds to the buffer and
    // does not replace it.
    EXPECT_NEAR(out[2 * 2000], 0.3f, 0.01f) << "added to what was there, at the volume";
    EXPECT_NEAR(out[2 * 2000 + 1], 0.3f, 0.01f);
    EXPECT_NEAR(out[2 * 8000], 0.1f, 0.01f) << "nothing past what was written";

    stream->write(constant.data(), constant.size());
    // Closed with frames still waiting, and those must be dropped, not played out.
    stream.reset();
    std::vector<float> after(2 * 1000, 0.0f);
    mixer.mix(after.data(), 1000);
    EXPECT_EQ(*std::max_element(after.begin(), after.end()), 0.0f) << "a closed stream is not heard";
    EXPECT_FALSE(mixer.open(0, 1));
}

} // namespace
} // namespace crumb
