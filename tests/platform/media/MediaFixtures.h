#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace crumb::test {

/// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// A sample of channel `channel` at frame `frame`.
using Signal = std::function<float(int channel, std::int64_t frame)>;

/// Writes an Ogg Vorbis file of `frames` frames.
void writeVorbis(const std::filesystem::path& file, int sampleRate, int channels, std::int64_t frames,
                 const Signal& signal);

struct Rgb {
    std::uint8_t r, g, b;
};

/// Writes an Ogg Theora video of one solid colour a frame, at `fps`, with a mono 440 Hz tone of the same length at
/// 44100 Hz when `tone` is set.
void writeVideo(const std::filesystem::path& file, int width, int height, int fps, const std::vector<Rgb>& frames,
                bool tone);

/// Decodes a whole Ogg Vorbis file as stereo, interleaved.
std::vector<float> decodeVorbis(const std::filesystem::path& file);

} // namespace crumb::test
