#include "game/events/Event.h"
#include "game/level/CruLevel.h"

namespace crumb {

bool CruLevel::onPointer(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    const bool wasDown = pointerDown_;
    if (event.phase != Phase::Move)
        pointerDown_ = event.phase == Phase::Down;
    Event* e = event_.get();
    if (!e)
        return false;
    // A release always reaches the event, so that a stroke never stays held; presses and moves wait while a
    // story or a dialog holds the day.
    if (event.phase == Phase::Up)
        return e->onMouseUp(event.at) && wasDown;
    if (inStoryMode() || paused())
        return false;
    if (event.phase == Phase::Down)
        return e->onMouseDown(event.at);
    return e->onMouseMoved(event.at, pointerDown_);
}

} // namespace crumb
