/*
 * Plays a video file as a sprite, with optional music beside it. play opens a source, update
 * advances it and either reopens it for a loop or finishes through end, and drawSelf shows its
 * current frame. playing_ and ended_ steer this: update does nothing unless a playback is running,
 * and end acts once per play.
 */
#include "engine/Video.h"

#include "engine/Engine.h"
#include "engine/VideoSource.h"
#include "framework/Classes.h"

namespace crumb {

namespace {
// The name must match the value set in bind, whose empty function is the default for scripts that
// define none.
const Hook<void()> onEndReached{"onEndReached"};
}

void Video::bind(Classes& classes) {
    classes.host<Video>("TheoraVideo", "Sprite")
        .field("file", &Video::file)
        .field("autoSize", &Video::autoSize)
        .field("customStream", &Video::customStream)
        .field("loop", &Video::loop)
        .getter("videoEnded", [](const Video& v) { return v.ended_; })
        .method("play", &Video::play)
        .value("onEndReached", Function::make("onEndReached", [](Object*, Args) { return Value(); }));
}

void Video::init(const Record& desc) {
    // The base reads the record first, so the fill set afterwards holds whatever the record says.
    Sprite::init(desc);
    fill = Fill::Image;
}

Video::~Video() = default;

void Video::open() {
    const auto& opener = engine().devices().openVideo;
    auto path = engine().resources().dataFile(file);
    if (!opener || !path)
        return;
    // The picture of the old source shows until the new one has its first.
    auto next = opener(*path);
    // A source that is already over does not displace a current one; it is taken just when there
    // is none, and the callers then see that it has ended.
    if (next && !next->ended())
        source_ = std::move(next);
    else if (!source_)
        source_ = std::move(next);
    if (source_ && autoSize && source_->width() > 0) {
        width = source_->width();
        height = source_->height();
    }
}

void Video::play() {
    ended_ = false;
    playing_ = true;
    // Dropped before opening, so that a failed open cannot pass off the old source as the new one.
    source_.reset();
    open();
    if (!customStream.empty())
        engine().sound().setMusicAndMood(customStream, "", true);
    // The flags and music are set by now, so end can run in full: it stops the music and calls the
    // hook even for a video that never showed.
    if (!source_ || source_->ended()) {
        engine().resources().reportMissing("video", file);
        end();
    }
}

void Video::update(Millis dt) {
    if (!playing_ || ended_ || !source_)
        return;
    if (!source_->advance(dt))
        return;
    if (!loop) {
        end();
        return;
    }
    // Kept aside so that, if reopening fails, its picture can still be drawn after the end.
    auto last = std::move(source_);
    open();
    if (!source_ || source_->ended()) {
        source_ = std::move(last);
        end();
    }
}

void Video::end() {
    if (ended_)
        return;
    // Both flags change before the hook runs, so a hook that calls play again does not have its
    // new state overwritten.
    ended_ = true;
    playing_ = false;
    // Music that has since been replaced by another track is left playing.
    if (!customStream.empty() && engine().sound().musicTrack() == customStream)
        engine().sound().stopMusic(250);
    call(onEndReached);
}

void Video::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    const VideoFrame* f = source_ ? source_->frame() : nullptr;
    if (!f)
        return;
    // Uploads again just for a new frame time or another canvas; a failed upload leaves no texture
    // and is tried again at the next draw.
    if (!texture_ || textureTime_ != f->time || textureCanvas_ != &canvas) {
        texture_ = canvas.upload(f->pixels);
        textureTime_ = f->time;
        textureCanvas_ = &canvas;
    }
    if (texture_)
        canvas.drawTexture(*texture_,
                           Rect{0, 0, static_cast<double>(texture_->width()), static_cast<double>(texture_->height())},
                           transform, width, height, tint(opacity), blend);
}

} // namespace crumb
