/*
 * Plays the picture and sound of an Ogg file against a clock that `advance` moves. The constructor
 * runs `open`, which finds the streams, reads their headers and sets up the decoders; if that
 * fails, the video counts as ended. Each `advance` first decodes the pictures that are due and
 * converts the last of them, then writes sound up to a little ahead of the clock. Both streams are
 * fed by one reader, so looking for a packet of one may queue pages for the other. The end is
 * reported once, when pictures and sound are both over.
 */
#include "platform/TheoraVideoSource.h"

#include <cstdio>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include "engine/AudioDevice.h"
#include "framework/Log.h"
#include "platform/YCbCr.h"

namespace crumb {

namespace {

// Larger pictures than any screen would only be a way to make the decoder allocate without end.
constexpr ogg_uint32_t largestFrame = 4096;

} // namespace

/// The file and its decoders. Pages are read as either stream needs packets; the other stream's packets wait in
/// its own queue.
struct TheoraVideoSource::Codec {
    std::FILE* file = nullptr;
    ogg_sync_state sync{};
    ogg_page page{};

    ogg_stream_state video{};
    bool hasVideo = false;
    bool videoEnds = false; ///< the stream's last page was seen: it did not break off
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    int videoHeaders = 0;

    ogg_stream_state sound{};
    bool hasSound = false;
    vorbis_info soundInfo{};
    vorbis_comment soundComment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    // Set once `dsp` and `block` are initialised; the destructor clears them only then.
    bool soundReady = false;
    int soundHeaders = 0;

    // Everything that the destructor clears unconditionally is initialised here, so `open` may
    // give up at any point.
    Codec() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
        vorbis_info_init(&soundInfo);
        vorbis_comment_init(&soundComment);
    }
    ~Codec() {
        // The sound decoder refers to `soundInfo`, so the block and the decoder are cleared before
        // it.
        if (soundReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&soundComment);
        vorbis_info_clear(&soundInfo);
        if (hasSound)
            ogg_stream_clear(&sound);
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (hasVideo)
            ogg_stream_clear(&video);
        ogg_sync_clear(&sync);
        if (file)
            std::fclose(file);
    }

    /// The next page of the file, or false at its end.
    bool readPage() {
        for (;;) {
            // 1 means a whole page, 0 that more bytes are needed, and a negative number that bytes
            // were skipped to find the next page.
            int status = ogg_sync_pageout(&sync, &page);
            if (status == 1)
                return true;
            if (status < 0)
                continue; // skipped bytes that were not a page: go on to the next one
            char* buffer = ogg_sync_buffer(&sync, 4096);
            std::size_t got = buffer ? std::fread(buffer, 1, 4096, file) : 0;
            if (got == 0)
                return false;
            ogg_sync_wrote(&sync, static_cast<long>(got));
        }
    }

    /// Hands the current page to its stream, if it is one of ours.
    void route() {
        // Pages are told apart by serial number; those of any other stream are dropped. The stream
        // copies what it takes, so `page` may be overwritten by the next read.
        if (hasVideo && ogg_page_serialno(&page) == video.serialno) {
            ogg_stream_pagein(&video, &page);
            if (ogg_page_eos(&page))
                videoEnds = true;
        } else if (hasSound && ogg_page_serialno(&page) == sound.serialno) {
            ogg_stream_pagein(&sound, &page);
        }
    }

    /// The next packet of a stream; false when the file has no more.
    bool nextPacket(ogg_stream_state& stream, ogg_packet& packet) {
        for (;;) {
            int status = ogg_stream_packetout(&stream, &packet);
            if (status == 1)
                return true;
            if (status < 0)
                continue; // a gap in the stream: the packets after it still decode
            if (!readPage())
                return false;
            // The page may belong to the other stream, in which case the loop comes round and
            // reads on.
            route();
        }
    }
};

TheoraVideoSource::TheoraVideoSource(const std::filesystem::path& file, AudioDevice& audio, Log& log)
    : name_(file.string()), log_(log), codec_(std::make_unique<Codec>()) {
    std::string error;
    if (!open(audio, error)) {
        log_.warning("video " + name_ + ": " + error);
        // With the codec gone, `ended_` must be true: it keeps `advance` away from the decoders
        // and sends it straight to reporting the end.
        codec_.reset();
        width_ = height_ = 0;
        ended_ = true;
        picturesDone_ = true;
    }
}

TheoraVideoSource::~TheoraVideoSource() = default;

bool TheoraVideoSource::open(AudioDevice& audio, std::string& error) {
    Codec& c = *codec_;
    c.file = std::fopen(name_.c_str(), "rb");
    if (!c.file) {
        error = "cannot be read";
        return false;
    }
    // The first pages of an Ogg file begin its streams; the first packet of each tells what it holds.
    bool pending = false; // a page was read that is not a beginning and still has to be routed
    while (c.readPage()) {
        if (!ogg_page_bos(&c.page)) {
            pending = true;
            break;
        }
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&c.page));
        ogg_stream_pagein(&stream, &c.page);
        ogg_packet packet;
        bool kept = false;
        // The packet is only peeked at, so that both decoders can be offered it; it is taken out
        // once one of them accepts it.
        if (ogg_stream_packetpeek(&stream, &packet) == 1) {
            if (!c.hasVideo && th_decode_headerin(&c.info, &c.comment, &c.setup, &packet) > 0) {
                // The plain copy hands the stream's buffers over to the codec, which clears them
                // in its destructor. That is why a kept stream is not cleared below.
                c.video = stream;
                c.hasVideo = kept = true;
                c.videoHeaders = 1;
                ogg_stream_packetout(&c.video, &packet);
            } else if (!c.hasSound && vorbis_synthesis_headerin(&c.soundInfo, &c.soundComment, &packet) == 0) {
                c.sound = stream;
                c.hasSound = kept = true;
                c.soundHeaders = 1;
                ogg_stream_packetout(&c.sound, &packet);
            }
        }
        if (!kept)
            ogg_stream_clear(&stream);
    }
    if (!c.hasVideo) {
        error = "has no Theora picture";
        return false;
    }
    // This page may already hold further headers, which would be lost if it were not handed on. It
    // can be routed only now that the streams are known.
    if (pending)
        c.route();

    // The remaining headers: three for each stream.
    ogg_packet packet;
    while (c.videoHeaders < 3) {
        int status = 0;
        while ((status = ogg_stream_packetpeek(&c.video, &packet)) == 0) {
            if (!c.readPage()) {
                error = "breaks off in its headers";
                return false;
            }
            c.route();
        }
        // A gap is an error here, unlike in `nextPacket`: the decoder cannot be set up with a
        // header missing.
        if (status < 0 || th_decode_headerin(&c.info, &c.comment, &c.setup, &packet) <= 0) {
            error = "damaged picture headers";
            return false;
        }
        ogg_stream_packetout(&c.video, &packet);
        ++c.videoHeaders;
    }
    while (c.hasSound && c.soundHeaders < 3) {
        if (!c.nextPacket(c.sound, packet) || vorbis_synthesis_headerin(&c.soundInfo, &c.soundComment, &packet) != 0) {
            // The picture can still be shown.
            log_.warning("video " + name_ + ": damaged sound headers; playing it without sound");
            // The info and comment are cleared and initialised again because the destructor clears
            // them once more. `hasSound` goes false so that the stream is neither fed nor cleared
            // a second time.
            vorbis_comment_clear(&c.soundComment);
            vorbis_info_clear(&c.soundInfo);
            vorbis_info_init(&c.soundInfo);
            vorbis_comment_init(&c.soundComment);
            ogg_stream_clear(&c.sound);
            c.hasSound = false;
            break;
        }
        ++c.soundHeaders;
    }

    const th_info& info = c.info;
    // `frameTime` divides by the numerator, and a zero denominator would make every frame due at
    // time 0.
    if (info.fps_numerator == 0 || info.fps_denominator == 0) {
        error = "has no frame rate";
        return false;
    }
    // The picture is a window within the coded frame, whose sides are multiples of 16: 1080 rows
    // may sit in 1088, starting at row 0 to 8. A window reaching past the frame would have the
    // conversion read outside the planes.
    if (info.frame_width > largestFrame || info.frame_height > largestFrame || info.pic_width == 0 ||
        info.pic_height == 0 || info.pic_x + info.pic_width > info.frame_width ||
        info.pic_y + info.pic_height > info.frame_height ||
        (info.pixel_fmt != TH_PF_420 && info.pixel_fmt != TH_PF_422 && info.pixel_fmt != TH_PF_444)) {
        error = "has a picture size or format that cannot be shown";
        return false;
    }
    c.decoder = th_decode_alloc(&info, c.setup);
    if (!c.decoder) {
        error = "damaged picture headers";
        return false;
    }
    width_ = static_cast<int>(info.pic_width);
    height_ = static_cast<int>(info.pic_height);

    if (c.hasSound && vorbis_synthesis_init(&c.dsp, &c.soundInfo) == 0) {
        vorbis_block_init(&c.dsp, &c.block);
        c.soundReady = true;
        // The device may give no stream; sound is then still decoded and counted, but not written.
        sound_ = audio.openStream(static_cast<int>(c.soundInfo.rate), c.soundInfo.channels);
        soundDone_ = false;
    }
    return true;
}

// Working from the index keeps rounding errors from adding up. At 30000/1001 frames a second,
// frame 30 is due at 30 * 1000 * 1001 / 30000 = 1001 ms.
Millis TheoraVideoSource::frameTime(std::int64_t index) const {
    const th_info& info = codec_->info;
    return index * 1000 * info.fps_denominator / info.fps_numerator;
}

bool TheoraVideoSource::advance(Millis dt) {
    if (!ended_) {
        // A negative step counts as none, so the clock never runs backwards.
        time_ += std::max<Millis>(dt, 0);
        decodePictures();
        decodeSound();
        // Sound is decoded ahead of the clock, so having no more packets is not yet the end: 66150
        // frames at 44100 Hz hold it off until 1500 ms.
        const Millis soundEnd = codec_->soundReady ? soundFrames_ * 1000 / codec_->soundInfo.rate : 0;
        ended_ = picturesDone_ && time_ >= picturesEnd_ && soundDone_ && time_ >= soundEnd;
    }
    if (ended_ && !endReported_) {
        endReported_ = true;
        sound_.reset();
        return true;
    }
    return false;
}

// The last picture stays up for its full duration: at 25 frames a second, with frame 49 the last,
// the pictures end at 2000 ms. An empty `why` is a normal end, and at most one warning is logged.
void TheoraVideoSource::finishPictures(std::string_view why) {
    picturesDone_ = true;
    picturesEnd_ = frameTime(lastFrame_ + 1);
    if (!why.empty() && !warned_) {
        warned_ = true;
        log_.warning("video " + name_ + ": " + std::string(why));
    }
}

// At 25 frames a second, with frame 1 decoded, a clock that moves on to 130 ms makes frames 2 and
// 3 due, at 80 and 120 ms. Both are decoded and only frame 3 is converted.
void TheoraVideoSource::decodePictures() {
    Codec& c = *codec_;
    bool changed = false;
    // Every packet is decoded, since each picture builds on the one before; only the last one due is converted.
    while (!picturesDone_ && frameTime(lastFrame_ + 1) <= time_) {
        ogg_packet packet;
        if (!c.nextPacket(c.video, packet)) {
            finishPictures(c.videoEnds ? "" : "breaks off early");
            break;
        }
        ogg_int64_t granule = -1;
        int status = th_decode_packetin(c.decoder, &packet, &granule);
        if (status < 0) {
            // What follows cannot be trusted, the sound included.
            finishPictures("damaged picture data");
            soundDone_ = true;
            break;
        }
        ogg_int64_t index = th_granule_frame(c.decoder, granule);
        // The index has to grow with each packet or the loop might not end. A granule that gives
        // no later frame counts as the next one, so 7 becomes 8; a later one moves ahead, which
        // keeps time across a gap.
        lastFrame_ = index > lastFrame_ ? index : lastFrame_ + 1;
        // A positive status means that the packet repeats the previous picture, so there is
        // nothing new to convert.
        if (status == 0)
            changed = true;
        if (packet.e_o_s)
            finishPictures("");
    }
    if (!changed)
        return;
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(c.decoder, planes) != 0)
        return;
    const ChromaLayout layout = c.info.pixel_fmt == TH_PF_444   ? ChromaLayout::Full
                                : c.info.pixel_fmt == TH_PF_422 ? ChromaLayout::HalfWidth
                                                                : ChromaLayout::HalfBoth;
    // The planes cover the whole coded frame; the offset and size cut the visible picture out of
    // it.
    frame_.pixels = ycbcrToPixels({planes[0].data, planes[0].stride}, {planes[1].data, planes[1].stride},
                                  {planes[2].data, planes[2].stride}, layout, static_cast<int>(c.info.pic_x),
                                  static_cast<int>(c.info.pic_y), width_, height_);
    frame_.time = frameTime(lastFrame_);
    hasFrame_ = true;
}

void TheoraVideoSource::decodeSound() {
    Codec& c = *codec_;
    if (soundDone_)
        return;
    const long rate = c.soundInfo.rate;
    const int channels = c.soundInfo.channels;
    // Sound that is due before the picture's time, less a little slack, comes too late to be heard in step.
    const std::int64_t lateBefore = (time_ - 40) * rate / 1000;
    // Decoding runs `soundLead` past the clock, so the output has something to play until the next
    // call.
    const std::int64_t wantUntil = (time_ + soundLead) * rate / 1000;
    std::vector<float> interleaved;
    while (soundFrames_ < wantUntil) {
        float** pcm = nullptr;
        int got = vorbis_synthesis_pcmout(&c.dsp, &pcm);
        if (got > 0) {
            // At 1000 ms and 48000 Hz, frames before 46080 are late. With 46000 already passed and
            // 1024 decoded, 80 are skipped and 944 written.
            std::int64_t skip = std::clamp<std::int64_t>(lateBefore - soundFrames_, 0, got);
            interleaved.resize(static_cast<std::size_t>(got - skip) * channels);
            for (std::int64_t i = skip; i < got; ++i)
                for (int ch = 0; ch < channels; ++ch)
                    interleaved[static_cast<std::size_t>(i - skip) * channels + ch] = pcm[ch][i];
            if (sound_ && got > skip)
                sound_->write(interleaved.data(), static_cast<std::size_t>(got - skip));
            // Skipped frames are consumed and counted as well, so `soundFrames_` stays the
            // position in the track and not the amount written.
            vorbis_synthesis_read(&c.dsp, got);
            soundFrames_ += got;
            continue;
        }
        ogg_packet packet;
        if (!c.nextPacket(c.sound, packet)) {
            soundDone_ = true;
            break;
        }
        // A packet that does not decode is passed over, and the loop goes on with the next.
        if (vorbis_synthesis(&c.block, &packet) == 0)
            vorbis_synthesis_blockin(&c.dsp, &c.block);
    }
}

} // namespace crumb
