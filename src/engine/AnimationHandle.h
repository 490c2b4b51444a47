#pragma once

#include "framework/Object.h"

namespace crumb {

class Animation;
class Node;

/// What `animate` gives back: it names a running sequence so that its caller can stop it early. It forgets the
/// sequence once that is over, so a handle kept too long stops nothing.
class AnimationHandle : public Object {
public:
    static void bind(Classes& classes);

    /// Stops the sequence where it stands, if it still runs.
    void cancel();
    bool running() const;
    const Animation* animation() const { return animation_; }

private:
    friend class Sequence;
    Node* node_ = nullptr;
    const Animation* animation_ = nullptr;
};

} // namespace crumb
