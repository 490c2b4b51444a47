#include "engine/Video.h"

#include "engine/Engine.h"
#include "engine/VideoSource.h"
#include "framework/Classes.h"

namespace crumb {

namespace {
const Hook<void()> onEndReached{"onEndReached"};
}

void Video::bind(Classes& classes) {
    classes.host<Video>("TheoraVideo", "Sprite")
        .field("file", &Video::file)
        .field("autoSize", &Video::autoSize)
        .field("customStream", &Video::customStream)
        .getter("videoEnded", [](const Video& v) { return v.ended_; })
        .method("play", &Video::play)
        .value("onEndReached", Function::make("onEndReached", [](Object*, Args) { return Value(); }));
}

void Video::init(const Record& desc) {
    Sprite::init(desc);
    fill = Fill::Image;
}

Video::~Video() = default;

void Video::play() {
    ended_ = false;
    playing_ = true;
    const auto& open = engine().devices().openVideo;
    auto path = engine().resources().dataFile(file);
    if (open && path) {
        source_ = open(*path);
        if (source_ && autoSize && source_->width() > 0) {
            width = source_->width();
            height = source_->height();
        }
    }
    if (!customStream.empty())
        engine().sound().setMusicAndMood(customStream, "", true);
    if (!source_ || source_->ended()) {
        engine().resources().reportMissing("video", file);
        end();
    }
}

void Video::update(Millis dt) {
    if (!playing_ || ended_ || !source_)
        return;
    if (source_->advance(dt))
        end();
}

void Video::end() {
    if (ended_)
        return;
    ended_ = true;
    playing_ = false;
    if (!customStream.empty() && engine().sound().musicTrack() == customStream)
        engine().sound().stopMusic(250);
    call(onEndReached);
}

void Video::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    const VideoFrame* f = source_ ? source_->frame() : nullptr;
    if (!f)
        return;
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
