/*
 * Makes the sound and video files that the tests play by running the real Vorbis and Theora
 * encoders, and decodes Vorbis back to samples. Packets go from an encoder into an
 * ogg_stream_state; OggFile takes them out as pages and appends these to the file, so the order of
 * the calls to pages is the order of the streams in the file. Headers must go in before sound or
 * pictures, and the sound encoder has to be finished, or the samples it still holds are lost. A
 * file that cannot be opened or an encoder that cannot be set up throws.
 */
#include "MediaFixtures.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace crumb::test {

TempFolder::TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("crumb-media-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error_code a failed removal is reported instead of thrown; an exception leaving a
    // destructor would end the whole test process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path) : file_(std::fopen(path.string().c_str(), "wb")) {
        if (!file_)
            throw std::runtime_error("cannot write " + path.string());
    }
    ~OggFile() { std::fclose(file_); }

    /// Writes the pages that are full, or all of them with `flush`.
    void pages(ogg_stream_state& stream, bool flush) {
        ogg_page page;
        // Both calls hand out one page at a time and return zero when none is left. The page
        // points into the stream's own buffers, so it is written before the next call.
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file_);
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file_);
        }
    }

private:
    std::FILE* file_;
};

/// A Vorbis encoder feeding one Ogg stream.
class VorbisStream {
public:
    VorbisStream(int serial, int sampleRate, int channels) : channels_(channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, sampleRate, 0.6f) != 0)
            throw std::runtime_error("vorbis encoder set-up failed");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream, serial);
    }
    ~VorbisStream() {
        // Taken down in the reverse order of the set-up, since the dsp state refers to info_ and
        // the block to the dsp state.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    /// Puts the first header in the stream (its page must stand alone), then the other two.
    void firstHeader(ogg_packet& rest1, ogg_packet& rest2) {
        // The three packets point at memory that dsp_ holds. The first is copied into the stream
        // here; the caller must queue the other two while this object lives.
        ogg_packet first;
        vorbis_analysis_headerout(&dsp_, &comment_, &first, &rest1, &rest2);
        ogg_stream_packetin(&stream, &first);
    }
    void feed(const Signal& signal, std::int64_t from, std::int64_t count) {
        // The count has to be above zero: reporting zero samples tells the encoder that the sound
        // is over, which is how finish works.
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (std::int64_t i = 0; i < count; ++i)
            for (int ch = 0; ch < channels_; ++ch)
                buffer[ch][i] = signal(ch, from + i);
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        drain();
    }
    void finish() {
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
    }

    ogg_stream_state stream;

private:
    void drain() {
        // A block comes out only once the encoder has enough samples for it, so one feed may give
        // no packet or several. Packets are fetched from the bitrate stage, so each block has to
        // pass through it.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet))
                ogg_stream_packetin(&stream, &packet);
        }
    }

    int channels_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
};

float tone440(int, std::int64_t frame) {
    return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(frame) / 44100.0));
}

} // namespace

void writeVorbis(const std::filesystem::path& file, int sampleRate, int channels, std::int64_t frames,
                 const Signal& signal) {
    OggFile out(file);
    VorbisStream vorbis(1, sampleRate, channels);
    ogg_packet second, third;
    vorbis.firstHeader(second, third);
    out.pages(vorbis.stream, true);
    ogg_stream_packetin(&vorbis.stream, &second);
    ogg_stream_packetin(&vorbis.stream, &third);
    // Flushed so that the sound begins on a fresh page after the headers, as Vorbis in Ogg
    // requires.
    out.pages(vorbis.stream, true);
    for (std::int64_t at = 0; at < frames; at += 1024) {
        vorbis.feed(signal, at, std::min<std::int64_t>(1024, frames - at));
        out.pages(vorbis.stream, false);
    }
    vorbis.finish();
    out.pages(vorbis.stream, true);
}

void writeVideo(const std::filesystem::path& file, int width, int height, int fps, const std::vector<Rgb>& frames,
                bool tone) {
    th_info info;
    th_info_init(&info);
    // Theora codes whole 16 by 16 blocks, so the coded frame is rounded up while the picture keeps
    // its size: a width of 50 is coded as 64, and 64 stays 64.
    info.frame_width = static_cast<ogg_uint32_t>((width + 15) & ~15);
    info.frame_height = static_cast<ogg_uint32_t>((height + 15) & ~15);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_ITU_REC_470BG;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder)
        throw std::runtime_error("theora encoder set-up failed");
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state video;
    ogg_stream_init(&video, 7);

    OggFile out(file);
    ogg_packet packet;
    for (int headers = 0; th_encode_flushheader(encoder, &comment, &packet) > 0; ++headers) {
        ogg_stream_packetin(&video, &packet);
        if (headers == 0)
            out.pages(video, true); // the first page of each stream stands alone, before all others
    }
    std::unique_ptr<VorbisStream> sound;
    ogg_packet second, third;
    if (tone) {
        sound = std::make_unique<VorbisStream>(9, 44100, 1);
        sound->firstHeader(second, third);
        out.pages(sound->stream, true);
        ogg_stream_packetin(&sound->stream, &second);
        ogg_stream_packetin(&sound->stream, &third);
    }
    // The first pages of both streams are in the file by now, so the remaining headers may follow;
    // no data page may come before them.
    out.pages(video, true);
    if (sound)
        out.pages(sound->stream, true);

    const int chromaWidth = static_cast<int>(info.frame_width) / 2,
              chromaHeight = static_cast<int>(info.frame_height) / 2;
    std::vector<unsigned char> y(info.frame_width * info.frame_height),
        cb(static_cast<std::size_t>(chromaWidth * chromaHeight)), cr(cb.size());
    const std::int64_t soundFrames = static_cast<std::int64_t>(frames.size()) * 44100 / fps;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        if (sound) {
            // Both ends are worked out from zero, so rounding never adds up. At 24 pictures a
            // second each lasts 1837.5 sound frames, and the pieces run from 0 to 1837, then from
            // 1837 to 3675.
            std::int64_t from = static_cast<std::int64_t>(k) * 44100 / fps;
            std::int64_t to = static_cast<std::int64_t>(k + 1) * 44100 / fps;
            sound->feed(tone440, from, std::min(to, soundFrames) - from);
            out.pages(sound->stream, true); // interleaved with the pictures, as a muxer would
        }
        // Studio-range BT.601, worked out here independently of the decoder's conversion.
        const double r = frames[k].r, g = frames[k].g, b = frames[k].b;
        // White gives 16 + 219 = 235 and black 16. For a grey the chroma weights cancel out and
        // leave 128; grey 128 has a luma of 125.9, stored as 126.
        std::fill(y.begin(), y.end(),
                  static_cast<unsigned char>(std::lround(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255)));
        std::fill(cb.begin(), cb.end(),
                  static_cast<unsigned char>(std::lround(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255)));
        std::fill(cr.begin(), cr.end(),
                  static_cast<unsigned char>(std::lround(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255)));
        th_ycbcr_buffer planes = {
            {static_cast<int>(info.frame_width), static_cast<int>(info.frame_height),
             static_cast<int>(info.frame_width), y.data()},
            {chromaWidth, chromaHeight, chromaWidth, cb.data()},
            {chromaWidth, chromaHeight, chromaWidth, cr.data()},
        };
        th_encode_ycbcr_in(encoder, planes);
        // The flag is set for the last picture, whose packet then marks the end of the stream. A
        // packet's data belongs to the encoder, so it is copied into the stream before the next
        // call.
        while (th_encode_packetout(encoder, k + 1 == frames.size(), &packet) > 0)
            ogg_stream_packetin(&video, &packet);
        out.pages(video, true);
    }
    if (sound) {
        sound->finish();
        out.pages(sound->stream, true);
    }
    ogg_stream_clear(&video);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
}

std::vector<float> decodeVorbis(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0)
        throw std::runtime_error("cannot decode " + file.string());
    std::vector<float> out;
    const int channels = ov_info(&vf, -1)->channels;
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        long got = ov_read_float(&vf, &pcm, 4096, &link);
        // Zero is the end of the file and a negative number an error; either ends the loop, and
        // what was decoded up to there is returned.
        if (got <= 0)
            break;
        for (long i = 0; i < got; ++i) {
            // A mono file has its channel written twice, so the result holds two floats a frame
            // for any file; channels past the second are left out.
            out.push_back(pcm[0][i]);
            out.push_back(pcm[channels > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&vf);
    return out;
}

} // namespace crumb::test
