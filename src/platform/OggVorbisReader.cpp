/*
 * Wraps vorbisfile to deliver interleaved stereo floats. A reader comes only from open, which
 * checks the headers and that the length is known; read then moves forward from the current place
 * and seek moves it. A short read is either the end or damage, and a successful seek clears the
 * failure.
 */
#include "platform/OggVorbisReader.h"

#include <algorithm>

#include <vorbis/vorbisfile.h>

namespace crumb {

struct OggVorbisReader::File {
    // ov_clear may only run on a file that ov_fopen accepted, hence the flag, which is set after
    // the status check.
    OggVorbis_File vf{};
    bool open = false;
    ~File() {
        if (open)
            ov_clear(&vf);
    }
};

std::unique_ptr<OggVorbisReader> OggVorbisReader::open(const std::filesystem::path& path, std::string& error) {
    auto file = std::make_unique<File>();
    int status = ov_fopen(path.string().c_str(), &file->vf);
    if (status != 0) {
        error = status == OV_ENOTVORBIS ? "not an Ogg Vorbis file"
                : status == OV_EREAD    ? "cannot be read"
                                        : "damaged Ogg Vorbis headers";
        return nullptr;
    }
    file->open = true;
    const vorbis_info* info = ov_info(&file->vf, -1);
    std::int64_t length = ov_pcm_total(&file->vf, -1);
    // A stream that cannot be seeked has no known total and gives a negative length here; looping
    // needs both.
    if (!info || info->channels < 1 || length < 0) {
        error = "not a seekable Ogg Vorbis file";
        return nullptr;
    }
    std::unique_ptr<OggVorbisReader> reader(new OggVorbisReader(std::move(file)));
    reader->sampleRate_ = static_cast<int>(info->rate);
    reader->length_ = length;
    return reader;
}

OggVorbisReader::OggVorbisReader(std::unique_ptr<File> file) : file_(std::move(file)) {}

OggVorbisReader::~OggVorbisReader() = default;

std::size_t OggVorbisReader::read(float* out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames && !failed_) {
        float** pcm = nullptr;
        int link = 0;
        // The decoder may return fewer frames than asked, so the loop goes on. The limit of 4096
        // also keeps the cast to int in range.
        long got = ov_read_float(&file_->vf, &pcm, static_cast<int>(std::min<std::size_t>(frames - done, 4096)), &link);
        if (got == OV_HOLE)
            continue; // a lost page: the decoder picks up after it
        if (got < 0)
            failed_ = true;
        // Zero is the plain end and leaves failed_ unset.
        if (got <= 0)
            break;
        // Asked again for each piece, because a chained file can change its channel count from one
        // link to the next.
        const vorbis_info* info = ov_info(&file_->vf, link);
        const float* left = pcm[0];
        const float* right = info && info->channels > 1 ? pcm[1] : pcm[0];
        // The sample pointers belong to the decoder and hold only until its next call, so the
        // frames are copied at once.
        for (long i = 0; i < got; ++i) {
            out[2 * (done + i)] = left[i];
            out[2 * (done + i) + 1] = right[i];
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool OggVorbisReader::seek(std::int64_t frame) {
    if (ov_pcm_seek(&file_->vf, frame) != 0) {
        failed_ = true;
        return false;
    }
    failed_ = false;
    return true;
}

} // namespace crumb
