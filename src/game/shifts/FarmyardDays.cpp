// The farmyard's last two days: Grandma's day with the decorations to mend, and the day on which Halvora's mood
// has to be kept up.

#include "game/shifts/FarmyardDays.h"

#include <algorithm>

#include "framework/Environment.h"
#include "game/events/Event.h"
#include "game/events/KeepItUpEvent.h"
#include "game/hints/HintManager.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/shifts/HookSelf.h"

namespace crumb {

namespace {

// Turns the untyped self of a hook into the event and throws when it is something else, so the
// callers below can use the reference without a test.
KeepItUpEvent& keepItUpOf(Object* self) {
    auto* e = dynamic_cast<KeepItUpEvent*>(self);
    if (!e)
        throw std::runtime_error("a keep-it-up hook called without its event");
    return *e;
}

RecordPtr point(double x, double y) {
    return Record::make({{"x", x}, {"y", y}});
}

// Day 9.

/// The big garland hangs in front of the shelf once it is up, behind it while it still lies about.
void placeGarland(CruLevel& level) {
    auto* garland = dynamic_cast<SpriteExt*>(level.getSpriteExt("decorations2"));
    if (!garland)
        return;
    // One floor per frame, so the array needs an entry for each value the clamp lets through.
    // Frame 1 gives -36; a frame of 5 is first cut to 2 and gives -28.
    static constexpr double kFloorByFrame[] = {-80, -36, -28};
    const int frame = std::clamp(garland->frame, 0, 2);
    garland->floor = kFloorByFrame[frame];
}

void pointToTheOtherDecorations(CruLevel& level) {
    level.hintManager().openHint(Record{{"hintId", "AllDecorations"}});
    struct Arrow {
        int number;
        double x, y;
    };
    // Number 2 is left out because decorations2 is the piece whose finished step leads here. For
    // number 3 the sprite is decorations3 and the hint is AllDecorationsArrow3; a decoration the
    // level lacks gets no arrow.
    for (const Arrow a : {Arrow{1, 90, 190}, Arrow{3, 40, 200}, Arrow{4, 100, 230}}) {
        const std::string name = "decorations" + std::to_string(a.number);
        if (Node* decoration = level.getSpriteExt(name))
            level.hintManager().placeArrow(Record{{"hintId", "AllDecorationsArrow" + std::to_string(a.number)},
                                                  {"parent", decoration->shared_from_this()},
                                                  {"x", a.x},
                                                  {"y", a.y}});
    }
}

// Day 10.

struct Halvora {
    // Looks at the event's own key first and falls back to a search by name in the level. A hit is
    // stored on the event, so later ticks can skip the search; a miss is not stored and is tried
    // again on the next call.
    static Character* find(KeepItUpEvent& event) {
        if (auto* found = dynamic_cast<Character*>(event.get("halvora").object().get()))
            return found;
        CruLevel* l = event.level();
        auto* h = l ? dynamic_cast<Character*>(l->getSpriteExt("halvora")) : nullptr;
        if (h)
            event.set("halvora", h->shared_from_this());
        return h;
    }
};

/// She laughs while the bar is high, sits quietly in the middle and cries when it runs low.
void followTheBar(KeepItUpEvent& event) {
    if (!event.started || event.completed)
        return;
    Character* h = Halvora::find(event);
    CruLevel* l = event.level();
    if (!h || !l)
        return;
    const double p = event.bar().progress;
    // The limits are strict: 0.75 laughs, exactly 0.7 sits, exactly 0.4 already cries, and 0.15
    // cries and asks for the hint as well.
    if (p > 0.7) {
        h->stopLoopSample();
        // This runs on each tick of a running event, so the animation and its sound start only
        // when she is not in that pose yet. Without the test they would be started over on each
        // tick.
        if (h->currentAnimation() != "SITLAUGH") {
            h->playAnimation("SITLAUGH");
            h->playSample("SOUND_BABY_LAUGH:sound");
        }
    } else if (p > 0.4) {
        h->stopLoopSample();
        if (h->currentAnimation() != "SITTING")
            h->playAnimation("SITTING");
    } else {
        if (p < 0.2)
            l->hintManager().openHint(Record{{"hintId", "BarAlmostEmpty"},
                                             {"target", h->shared_from_this()},
                                             {"subject", h->shared_from_this()},
                                             {"offset", point(10, 20)}});
        // The crying loop starts together with the switch to SITCRY. Once halvoraWorkStart has
        // silenced it, this branch starts it again only after another animation has come in
        // between.
        if (h->currentAnimation() != "SITCRY") {
            h->playAnimation("SITCRY");
            h->loopSample("SOUND_BABY_CRYING:sound");
        }
    }
}

/// Her bar has run out: she gets up in tears and walks off the top of the yard.
void halvoraLeaves(KeepItUpEvent& event) {
    Character* h = Halvora::find(event);
    event.KeepItUpEvent::eventLost();
    // With completed set, followTheBar returns at once, so a later tick can't replace her serious
    // crying with one of the sitting poses.
    event.completed = true;
    if (!h)
        return;
    h->stopLoopSample();
    // The station is told that she gets up only if she has one and it offers standUp as a
    // function.
    if (auto station = h->get("station").object(); station && station->get("standUp").isFunction()) {
        Value args[] = {h->shared_from_this()};
        station->callOperation("standUp", args);
    }
    h->playAnimation("CRYSERIOUS", 0, -1, SpriteExt::WhenFinished::Stay);
    // The pause of 3000 stands ahead of the walk in the list, so she cries on the spot before she
    // goes.
    h->addTasks(Record::list({Record::make({{"class", "Task"}, {"duration", 3000}}),
                              Record::make({{"class", "WalkToTask"}, {"target", point(800, -10)}})}));
    h->walkSpeed = 200;
}

} // namespace

void registerFarmyardDayHooks(Environment& env) {
    env.registerHook("shift1_9.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        if (Character* cleaner = l.cleaner())
            cleaner->set("followObject", "grandma");
        return Value();
    });
    env.registerHook("shift1_9.onEventProgress", [](Object* self, Args) {
        placeGarland(levelOf(self));
        return Value();
    });
    env.registerHook("shift1_9.onEventStepDone", [](Object* self, Args args) {
        auto* event = args.empty() ? nullptr : dynamic_cast<Event*>(args[0].object().get());
        // With fewer than two arguments, or a first one that is no Event, item stays null and no
        // hint is opened.
        const EventItem* item = event && args.size() > 1 ? event->item(args[1].recordPtr()) : nullptr;
        if (item && item->obj() && item->obj()->name == "decorations2")
            pointToTheOtherDecorations(levelOf(self));
        return Value();
    });
    env.registerHook("shift1_10.onTick", [](Object* self, Args args) {
        KeepItUpEvent& e = keepItUpOf(self);
        // The event's own tick goes first, so followTheBar reads the bar as this tick left it. A
        // call without arguments counts as 0 elapsed time.
        e.KeepItUpEvent::onTick(args.empty() ? 0 : static_cast<Millis>(args[0].asNumber()));
        followTheBar(e);
        return Value();
    });
    env.registerHook("shift1_10.eventLost", [](Object* self, Args) {
        halvoraLeaves(keepItUpOf(self));
        return Value();
    });
    env.registerHook("shift1_10.halvoraWorkStart", [](Object* self, Args) {
        // Dancing for her stops the crying at once; the dance itself is the event's.
        if (auto* h = dynamic_cast<SpriteExt*>(self))
            h->stopLoopSample();
        return Value();
    });
}

} // namespace crumb
