#pragma once

#include "engine/Canvas.h"
#include "engine/Millis.h"

namespace crumb {

/// A picture of a video and when it is due, counted from the video's start.
struct VideoFrame {
    Pixels pixels; ///< opaque
    Millis time = 0;
};

/// A video that plays by game time. Its sound, if it has any, goes to the audio device as the video plays. A file
/// that cannot be read is a video that has ended.
class VideoSource {
public:
    virtual ~VideoSource() = default;

    /// The picture's size in pixels; 0 by 0 when the file could not be read.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Moves the video on by `dt` of game time. Gives true once: in the call in which it ends.
    virtual bool advance(Millis dt) = 0;
    /// The picture that is due now, or nullptr before the first. It changes only in `advance`.
    virtual const VideoFrame* frame() const = 0;
    virtual bool ended() const = 0;
};

} // namespace crumb
