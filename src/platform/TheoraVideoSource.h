#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/VideoSource.h"

namespace crumb {

class AudioDevice;
class AudioStream;
class Log;

/// An Ogg Theora video and its Vorbis sound, if it has one. Decodes as game time goes, a picture only when it is
/// due; the sound is written a little ahead of the picture to an audio stream, and what falls behind the picture
/// (after a stall) is dropped, so that the two stay in step. A file that cannot be read ends at once, and one that
/// breaks off or is damaged ends there, each with one log line.
class TheoraVideoSource : public VideoSource {
public:
    /// How far ahead of the picture the sound is written.
    static constexpr Millis soundLead = 120;

    TheoraVideoSource(const std::filesystem::path& file, AudioDevice& audio, Log& log);
    ~TheoraVideoSource() override;
    TheoraVideoSource(const TheoraVideoSource&) = delete;
    TheoraVideoSource& operator=(const TheoraVideoSource&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool advance(Millis dt) override;
    const VideoFrame* frame() const override { return hasFrame_ ? &frame_ : nullptr; }
    bool ended() const override { return ended_; }

private:
    struct Codec;
    bool open(AudioDevice& audio, std::string& error);
    void decodePictures();
    void decodeSound();
    void finishPictures(std::string_view why);
    Millis frameTime(std::int64_t index) const;

    std::string name_;
    Log& log_;
    std::unique_ptr<Codec> codec_;
    std::unique_ptr<AudioStream> sound_;
    int width_ = 0;
    int height_ = 0;
    Millis time_ = 0;
    VideoFrame frame_;
    bool hasFrame_ = false;
    std::int64_t lastFrame_ = -1;
    bool picturesDone_ = false;
    Millis picturesEnd_ = 0;
    bool soundDone_ = true;
    std::int64_t soundFrames_ = 0;
    bool ended_ = false;
    bool endReported_ = false;
    bool warned_ = false;
};

} // namespace crumb
