/*
 * Turns steps, or the script values that describe them, into a Sequence that the node runs, and a
 * period with a function into a Timer run the same way. Script arguments are unpacked and read
 * into steps first, then go to the typed form, which starts the sequence and asks it for its
 * handle. The bindings offer both as methods of Sprite, which must be bound before them.
 */
#include "engine/Animate.h"

#include "engine/AnimationHandle.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/StepReader.h"
#include "framework/Classes.h"
#include "framework/TextForm.h"

namespace crumb {

namespace {

const Record& stepRecord(const Value& v) {
    const Record* r = v.record();
    if (!r)
        throw ScriptError("Must specify each animation as a table");
    return *r;
}

std::vector<Value> entries(const Record& list) {
    std::vector<Value> out;
    for (std::size_t i = 1, n = list.length(); i <= n; ++i)
        out.push_back(list.at(i));
    return out;
}

// A null self fails the cast as well, so it ends in the same error as an object of another class.
Node& nodeOf(Object* self, const char* op) {
    auto* node = dynamic_cast<Node*>(self);
    check(node != nullptr, std::string(op) + " must be called on a node");
    return *node;
}

} // namespace

std::shared_ptr<AnimationHandle> animate(Node& node, std::vector<Step> steps, std::string name) {
    // The cast relies on run answering the very animation it was given.
    auto& sequence = static_cast<Sequence&>(node.run(std::make_unique<Sequence>(std::move(steps), std::move(name))));
    return sequence.handle(node);
}

std::shared_ptr<AnimationHandle> animate(Node& node, Args args) {
    std::vector<Value> list(args.begin(), args.end());
    // A lone argument is unpacked only when its first entry is a record: {{a}, {b}} becomes two
    // steps in a row, while a single step record with named keys stays as it is.
    if (list.size() == 1)
        if (const Record* only = list.front().record(); only && only->at(1).isRecord())
            list = entries(*only);
    std::string name;
    std::size_t first = 0;
    if (!list.empty() && list.front().isString()) {
        name = list.front().asString();
        first = 1;
    }
    // Every argument is read before anything starts, so that a fault starts nothing.
    std::vector<Step> steps;
    for (std::size_t i = first; i < list.size(); ++i) {
        const Record& r = stepRecord(list[i]);
        // Without list entries the record is itself a step; with them it is a group, even if it
        // holds just one.
        if (r.length() == 0) {
            steps.push_back(readStep(r, node));
            continue;
        }
        std::vector<Step> group;
        for (const Value& part : entries(r))
            group.push_back(readStep(stepRecord(part), node));
        steps.push_back(Step::group(std::move(group)));
    }
    return animate(node, std::move(steps), std::move(name));
}

void doEvery(Node& node, double period, RepeatFunction fn) {
    node.run(std::make_unique<Timer>(period, std::move(fn)));
}

void doEvery(Node& node, double period, FunctionPtr fn) {
    check(fn != nullptr, "doEvery needs a function");
    doEvery(node, period, [fn]() {
        const Value answer = (*fn)(nullptr);
        if (answer.isNil())
            return Repeat::same();
        if (answer.isNumber())
            return Repeat::after(answer.asNumber());
        // Only false stops the timer; true falls through to the error.
        if (answer == Value(false))
            return Repeat::stop();
        throw ScriptError("a doEvery function answers nothing, a number or false, not " + textForm(answer));
    });
}

void bindAnimation(Classes& classes) {
    AnimationHandle::bind(classes);
    ClassInfo* sprite = classes.getClass("Sprite");
    check(sprite != nullptr, "bind Sprite before its animations");
    sprite->set("animate", Function::make("animate", [](Object* self, Args args) {
                    return Value(std::static_pointer_cast<Object>(animate(nodeOf(self, "animate"), args)));
                }));
    sprite->set("doEvery", Function::make("doEvery", [](Object* self, Args args) {
                    // Missing arguments become nil, so they fail the check below and show up in
                    // its message.
                    const Value period = args.size() > 0 ? args[0] : Value();
                    const Value fn = args.size() > 1 ? args[1] : Value();
                    check(period.isNumber() && fn.isFunction(), "doEvery needs a period in ms and a function, not " +
                                                                    textForm(period) + " and " + textForm(fn));
                    doEvery(nodeOf(self, "doEvery"), period.asNumber(), fn.functionPtr());
                    return Value();
                }));
}

} // namespace crumb
