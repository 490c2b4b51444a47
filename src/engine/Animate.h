#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Step.h"
#include "engine/Timer.h"
#include "framework/Function.h"

namespace crumb {

class AnimationHandle;
class Classes;
class Node;

/// Runs the steps on the node one after another, from the next frame on. Gives the handle that stops them early.
std::shared_ptr<AnimationHandle> animate(Node& node, std::vector<Step> steps, std::string name = {});

/// The form that data uses: an optional name, then step records and groups (lists of step records, run at the
/// same time); or one single list of them, whose entries then run one after another. An argument that is no
/// record raises "Must specify each animation as a table", and nothing starts.
std::shared_ptr<AnimationHandle> animate(Node& node, Args args);

/// Calls `fn` after `period` ms, and again as it answers. A negative period raises a ScriptError.
void doEvery(Node& node, double period, RepeatFunction fn);
/// The form that data uses: the function answers nothing (the same period), a number (the next period) or
/// false (stop).
void doEvery(Node& node, double period, FunctionPtr fn);

/// Binds `animate` and `doEvery` on Sprite, and the cancelling of animations on GameNode.
void bindAnimation(Classes& classes);

} // namespace crumb
