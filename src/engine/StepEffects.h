#pragma once

namespace crumb {

class Animation;
class Node;
struct Step;

/// What a step does once, when it is reached: show a frame, send a command, start particles, call back.
/// The call comes last, so that it sees the rest done; it may cancel `owner`, remove the node or start more.
void reachEffects(const Step& step, Node& node, const Animation& owner);
/// What a step does once its changes are over: the node leaves its parent (at the frame's end).
void endEffects(const Step& step, Node& node);

} // namespace crumb
