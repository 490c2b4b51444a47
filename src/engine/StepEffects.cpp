/*
 * Carries out the effects of a step that happen at one moment instead of running over time: those
 * on reaching it, and the removal at its end.
 */
#include "engine/StepEffects.h"

#include "engine/Animation.h"
#include "engine/Hooks.h"
#include "engine/Node.h"
#include "engine/ParticleEffect.h"
#include "engine/Sprite.h"
#include "engine/Step.h"

namespace crumb {

namespace {

void sendCommand(const Command& command, Node& node) {
    // The shared pointer keeps the target alive while its handler runs, even if the handler
    // removes it from its parent.
    std::shared_ptr<Node> target =
        command.target ? command.target->lock() : std::static_pointer_cast<Node>(node.shared_from_this());
    if (!target)
        return;
    Node& to = *target;
    // Through the class chain, so that a node's own handler, or its class's, takes it.
    if (to.isLinked())
        to.call(hooks::onCommand, command.text);
    else
        to.onCommand(command.text);
}

} // namespace

void reachEffects(const Step& step, Node& node, const Animation& owner) {
    if (step.frame)
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->frame = *step.frame;
    if (step.command)
        sendCommand(*step.command, node);
    // The command's handler may have cancelled the animation, so the flag is read here and again
    // before onReach.
    if (step.burst && !owner.cancelled)
        ParticleEffect::startAt(node, *step.burst);
    if (step.onReach && !owner.cancelled)
        step.onReach(node);
}

void endEffects(const Step& step, Node& node) {
    if (step.removes)
        node.removeFromParent();
}

} // namespace crumb
