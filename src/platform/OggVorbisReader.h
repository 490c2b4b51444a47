#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace crumb {

/// Reads an Ogg Vorbis file as it plays, as stereo: a mono file is heard on both sides, and of more channels the
/// first two are kept.
class OggVorbisReader {
public:
    /// The reader of that file, or nothing with the reason in `error`.
    static std::unique_ptr<OggVorbisReader> open(const std::filesystem::path& file, std::string& error);
    ~OggVorbisReader();
    OggVorbisReader(const OggVorbisReader&) = delete;
    OggVorbisReader& operator=(const OggVorbisReader&) = delete;

    int sampleRate() const { return sampleRate_; }
    /// Frames in the file.
    std::int64_t length() const { return length_; }
    /// Reads up to `frames` frames, interleaved left and right; fewer only at the end or on damage, which
    /// `failed` then tells apart.
    std::size_t read(float* out, std::size_t frames);
    /// Goes to a frame, exactly.
    bool seek(std::int64_t frame);
    bool failed() const { return failed_; }

private:
    struct File;
    explicit OggVorbisReader(std::unique_ptr<File> file);

    std::unique_ptr<File> file_;
    int sampleRate_ = 0;
    std::int64_t length_ = 0;
    bool failed_ = false;
};

} // namespace crumb
