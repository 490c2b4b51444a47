#pragma once

#include <string>

#include "engine/Millis.h"
#include "framework/Point.h"

namespace crumb {

/// A picture that stands for the mouse pointer: its image (an animation when the image has several frames),
/// the point of the picture that lies under the pointer, and whether the system's own pointer hides.
struct CursorLook {
    std::string image;
    Point hotSpot;
    /// ms a frame; 0 or less shows the first frame only.
    Millis frameTime = 0;
    bool hideSystemPointer = false;

    /// The frame shown after `elapsed` ms, of `frames`.
    int frameAt(Millis elapsed, int frames) const {
        return frameTime > 0 && frames > 1 ? static_cast<int>((elapsed / frameTime) % frames) : 0;
    }
    friend bool operator==(const CursorLook&, const CursorLook&) = default;
};

} // namespace crumb
