#pragma once

#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace crumb {

class VideoSource;

/// A node that plays an Ogg Theora file by game time, drawn over its box, with the file's own sound or a music
/// resource (`customStream`) beside it. When it ends it calls its `onEndReached` once and keeps its last picture.
class Video : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    ~Video() override;

    void play();
    bool playing() const { return playing_; }
    bool ended() const { return ended_; }
    void update(Millis dt) override;

    std::string file;
    bool autoSize = true;
    std::string customStream; ///< a music resource that plays with the video
    bool loop = false;        ///< starts again at its end, without `onEndReached`

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    void end();
    void open();

    std::unique_ptr<VideoSource> source_;
    mutable std::unique_ptr<Texture> texture_;
    mutable Millis textureTime_ = -1;
    mutable const Canvas* textureCanvas_ = nullptr;
    bool playing_ = false;
    bool ended_ = false;
};

} // namespace crumb
