/*
 * Provides sound without output: clips have no length and streams discard what is written, so
 * callers need no special case for silence.
 */
#include "engine/AudioDevice.h"

namespace crumb {

namespace {

class SilentClip : public SoundClip {
public:
    Millis length() const override { return 0; }
};

class SilentStream : public AudioStream {
public:
    void write(const float*, std::size_t) override {}
};

} // namespace

std::shared_ptr<const SoundClip> NullAudioDevice::loadClip(const std::filesystem::path& file) {
    // With an error code, a failed lookup counts as "no file" instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    return std::make_shared<SilentClip>();
}

std::unique_ptr<AudioStream> NullAudioDevice::openStream(int, int) {
    return std::make_unique<SilentStream>();
}

} // namespace crumb
