/*
 * Passes a cancel on to the node and reads the running state off the animation; a handle whose
 * pointers are null cancels nothing and answers that nothing runs.
 */
#include "engine/AnimationHandle.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "framework/Classes.h"

namespace crumb {

void AnimationHandle::bind(Classes& classes) {
    classes.host<AnimationHandle>("Modifier");
    classes.host<AnimationHandle>("ModifierRoot", "Modifier").getter("running", [](const AnimationHandle& h) {
        return h.running();
    });
}

void AnimationHandle::cancel() {
    if (node_ && animation_)
        node_->cancelAnimation(animation_);
}

bool AnimationHandle::running() const {
    return animation_ && !animation_->cancelled;
}

} // namespace crumb
