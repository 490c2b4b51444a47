#include "game/hints/ClickWrappers.h"

#include <array>
#include <utility>
#include <vector>

#include "framework/Function.h"
#include "framework/Object.h"

namespace crumb {

namespace {

using Body = std::function<Value(Object& self, const Value& saved, Args args)>;

// A wrap puts a handler of its own in place of the object's operation `field` and keeps the one it replaced under
// `savedKey`: the object's own handler, or false when it had none and used its class's. After one use it forgets
// the saved handler and gives it back, but only while the wrap is still the object's handler: a handler that an
// event installed in between stays.
class Wrap {
public:
    Wrap(Object& object, std::string field, std::string savedKey)
        : object_(object), field_(std::move(field)), savedKey_(std::move(savedKey)) {}

    bool saved() const { return object_.hasOwn(savedKey_); }

    /// Takes down a wrap of this kind that was never used.
    void undoEarlier() {
        if (!saved())
            return;
        const Value previous = object_.own(savedKey_);
        if (isOurs(object_.own(field_)))
            putBack(object_, field_, previous);
        object_.removeOwn(savedKey_);
    }

    void install(Body body) {
        object_.set(savedKey_, object_.hasOwn(field_) ? object_.own(field_) : Value(false));
        // One wrap of a kind stands on an object at a time, so its name tells whether it is still in place.
        const std::string field = field_, key = savedKey_, name = wrapperName();
        object_.set(field_, Function::make(name, [field, key, name, body](Object* o, Args args) {
                        const Value previous = o->own(key);
                        Value answer = body(*o, previous, args);
                        const Value current = o->own(field);
                        if (current.isFunction() && current.function()->name() == name)
                            putBack(*o, field, previous);
                        if (o->own(key) == previous)
                            o->removeOwn(key);
                        return answer;
                    }));
    }

private:
    std::string wrapperName() const { return savedKey_ + " wrapper"; }
    bool isOurs(const Value& v) const { return v.isFunction() && v.function()->name() == wrapperName(); }
    static void putBack(Object& o, const std::string& field, const Value& previous) {
        if (previous.isFunction())
            o.set(field, previous);
        else
            o.removeOwn(field);
    }

    Object& object_;
    std::string field_;
    std::string savedKey_;
};

/// Runs the handler that was in force before the wrap: the object's own, or its class's.
Value runSaved(Object& self, const Value& saved, const std::string& field, Args args) {
    if (const Function* f = saved.function())
        return (*f)(&self, args);
    const Value classOperation = self.classInfo().get(field);
    if (const Function* f = classOperation.function())
        return (*f)(&self, args);
    return Value();
}

} // namespace

void switchNeverShowHintClick(Object& object, std::string hintId, const HintServices& hints) {
    Wrap wrap(object, "onClick", "oldShowHintClick");
    wrap.undoEarlier();
    wrap.install([hintId, hints](Object& self, const Value& saved, Args args) {
        Value answer = runSaved(self, saved, "onClick", args);
        if (hints.setNeverShowHint)
            hints.setNeverShowHint(hintId);
        return answer;
    });
}

void switchHintArrowClick(Object& object, std::string arrowId, const HintServices& hints) {
    Wrap wrap(object, "onClick", "oldHintArrowClick");
    wrap.undoEarlier();
    wrap.install([arrowId, hints](Object& self, const Value& saved, Args args) {
        const bool showing = hints.hasArrow && hints.hasArrow(arrowId);
        if (hints.removeArrows)
            hints.removeArrows(arrowId, true);
        Value answer = runSaved(self, saved, "onClick", args);
        if (showing && hints.onArrowRemoved)
            hints.onArrowRemoved(arrowId, self);
        return answer;
    });
}

void switchCustomerGroupLeave(Object& group, std::string hintId, const HintServices& hints) {
    Wrap wrap(group, "groupLeave", "oldGroupLeave");
    if (wrap.saved())
        return; // a group is wrapped once
    static const std::array<std::pair<const char*, std::vector<const char*>>, 4> chains{{
        {"CompoundOrdered", {"CompoundOrdered", "compound_ordered_2", "compound_ordered_3"}},
        {"JamEmpty", {"JamEmpty", "jam_empty_2"}},
        {"PieReady", {"PieReady", "pie_2"}},
        {"Pizza", {"Pizza", "pizza_2"}},
    }};
    wrap.install([hintId, hints](Object& self, const Value& saved, Args args) {
        Value answer = runSaved(self, saved, "groupLeave", args);
        for (const auto& [first, arrows] : chains) {
            if (hintId != first)
                continue;
            for (const char* arrow : arrows)
                if (hints.removeArrows && hints.removeArrows(arrow, true)) {
                    if (hints.removeNeverShowHint)
                        hints.removeNeverShowHint(first);
                    break;
                }
        }
        return answer;
    });
}

} // namespace crumb
