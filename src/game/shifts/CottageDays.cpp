// The cottage's days that need more than their level files: Nolla sprays the roses with the bottle that stands
// by them; Grandma's table waits aside, broken, until it is mended; the village women walk in to pick the meadow's
// flowers; Big Haskel's party eats in rounds; and the firefly's jar is handed to Posy.

#include "game/shifts/CottageDays.h"

#include <array>
#include <string>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Puppet.h"
#include "engine/Step.h"
#include "framework/Convert.h"
#include "framework/Environment.h"
#include "game/events/Event.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/shifts/HookSelf.h"
#include "game/shifts/PartyGuests.h"

namespace crumb {

namespace {

LevelObject* objectNamed(CruLevel& level, std::string_view name) {
    return dynamic_cast<LevelObject*>(level.getSpriteExt(name));
}

CruLevel* levelOfObject(Object* self) {
    auto* o = dynamic_cast<LevelObject*>(self);
    return o ? o->level() : nullptr;
}

// Day 1.

void showSprayBottle(CruLevel& level, bool shown) {
    if (Node* bottle = level.getSpriteExt("spraybottle"))
        bottle->visible = shown;
}

// Day 4.

constexpr const char* kGrandmasTable = "table2-2";
constexpr std::array<const char*, 2> kTableChairs = {"table2-2_chair1", "table2-2_chair2"};

void showTableChairs(CruLevel& level, bool shown) {
    for (const char* name : kTableChairs)
        if (Node* chair = level.getSpriteExt(name))
            chair->visible = shown;
}

// Day 5.

struct FlowerWalker {
    const char* trigger;
    const char* type;
    const char* walking;
    const char* picked;
};
constexpr std::array<FlowerWalker, 5> kFlowerWalkers = {{
    {"pickup_flower1", "elderly", "CUSTOMER-ELDERLY", "CUSTOMER-ELDERLY-FLOWERS"},
    {"pickup_flower2", "yup", "CUSTOMER-YUP", "CUSTOMER-YUP-FLOWERS"},
    {"pickup_flower3", "designer", "CUSTOMER-DESIGNER", "CUSTOMER-DESIGNER-FLOWERS"},
    {"pickup_flower4", "big", "CUSTOMER-BIG", "CUSTOMER-BIG-FLOWERS"},
    {"pickup_flower5", "regular", "CUSTOMER-REGULAR", "CUSTOMER-REGULAR-FLOWERS"},
}};
constexpr Point kFlowerPlace{91, 471};

const FlowerWalker* flowerWalker(const std::string& trigger) {
    for (const FlowerWalker& w : kFlowerWalkers)
        if (trigger == w.trigger)
            return &w;
    return nullptr;
}

Value task(std::initializer_list<std::pair<const char*, Value>> keys) {
    auto r = std::make_shared<Record>();
    for (const auto& [k, v] : keys)
        r->set(Key(k), v);
    return Value(r);
}

/// A village woman comes in by one of the ways in, picks the meadow's flowers and goes out by any way out.
void sendFlowerWalker(CruLevel& level, const FlowerWalker& w) {
    Room& room = level.room();
    if (room.entrances.empty() || room.exits.empty())
        return;
    auto* walker = dynamic_cast<SpriteExt*>(level.createCharacter(Record{{"base", w.type}, {"gender", "FEMALE"}}));
    if (!walker)
        return;
    Random& random = level.engine().random();
    const auto in = static_cast<std::size_t>(random.between(1, static_cast<std::int64_t>(room.entrances.size())));
    const auto out = random.between(1, room.exitCount()) - 1;
    walker->addTasks(Record::list({
        task({{"class", "PositionTask"}, {"position", toValue(room.entrances[in - 1])}}),
        task({{"class", "BaseAnimationTask"}, {"baseAnimation", w.walking}}),
        task({{"class", "WalkToTask"}, {"target", toValue(kFlowerPlace)}, {"playDefaultOnFinish", true}}),
        task({{"class", "BaseAnimationTask"}, {"baseAnimation", w.picked}}),
        task({{"class", "Task"}, {"duration", 1000}}),
        task({{"class", "ExitTask"}, {"exit", static_cast<double>(out)}}),
    }));
}

// Day 8: Big Haskel and his three friends at the long table.

PartyGuests haskelsParty() {
    return PartyGuests{{"CUSTOMER1", "CUSTOMER2", "CUSTOMER3", "BIGGIE"}, {"DRINK", "DRINK", "EAT", "EAT"}};
}

// Day 10.

/// Where the actor's right hand is, in the actor's own units; a figure drawn without a puppet holds things a little
/// above its feet. A child's units start at the top left of the parent's box, not at its feet.
Point handOf(const Node& actor) {
    const auto* sprite = dynamic_cast<const SpriteExt*>(&actor);
    const Puppet* puppet = sprite ? sprite->puppet() : nullptr;
    if (!puppet || puppet->parent() != &actor)
        return actor.anchorPoint() + Point{0, -40};
    const Point inPuppet = puppet->boneTransforms()[static_cast<std::size_t>(Bone::HandR)].apply(Point{0, 0});
    return puppet->localTransform().apply(inPuppet);
}

/// The object that the story hands over becomes the actor's, and floats into its hand.
void handOver(CruLevel& level, const Record& data) {
    const Value actorValue = data.get(Key("actor"));
    Node* actor = dynamic_cast<Node*>(actorValue.object().get());
    if (!actor && actorValue.isString())
        actor = level.getSpriteExt(actorValue.asString());
    const Value params = data.get(Key("params"));
    Node* thing = params.isString() ? level.getSpriteExt(params.asString()) : nullptr;
    if (!actor || !thing)
        return;
    thing->becomeChildOf(*actor);
    // Held about its middle: the jar stands on its bottom, so it comes down by half its height.
    animate(*thing, {Step::moveTo(handOf(*actor) + Point{0, thing->height / 2}, 1800, Ease::Out)});
}

} // namespace

void registerCottageDayHooks(Environment& env) {
    // Day 1: the bottle is in Nolla's hand while she sprays. Work broken off ends as work done does: the bottle
    // stands by the roses again and the spraying stops.
    env.registerHook("shift5_1.event_onWorkStart", [](Object* self, Args) {
        if (CruLevel* l = levelOfObject(self)) {
            showSprayBottle(*l, false);
            dynamic_cast<LevelObject*>(self)->loopSample("SOUND_SPRAYING_LOOP:sound");
        }
        return Value();
    });
    for (const char* end : {"shift5_1.event_onWorkFinish", "shift5_1.event_onWorkCancel"})
        env.registerHook(end, [](Object* self, Args) {
            if (CruLevel* l = levelOfObject(self)) {
                showSprayBottle(*l, true);
                dynamic_cast<LevelObject*>(self)->stopLoopSample();
            }
            return Value();
        });

    // Day 4: Grandma's table stands aside, broken and without its chairs, until it is mended.
    env.registerHook("shift5_4.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        LevelObject* table = objectNamed(l, kGrandmasTable);
        if (!table)
            return Value();
        table->set("usedInGameplay", false);
        table->playAnimation("BROKEN");
        l.set("oldTableLocation", toValue(Point{table->x, table->y}));
        table->x = 170;
        table->y = 303;
        showTableChairs(l, false);
        return Value();
    });
    env.registerHook("shift5_4.onEventItemDone", [](Object* self, Args) {
        auto* table = dynamic_cast<LevelObject*>(self);
        CruLevel* l = table ? table->level() : nullptr;
        if (!l)
            return Value();
        table->set("usedInGameplay", true);
        table->playDefaultAnimation();
        if (const Value old = l->get("oldTableLocation"); old.isRecord()) {
            const Point home = Convert<Point>::from(old);
            table->x = home.x;
            table->y = home.y;
        }
        showTableChairs(*l, true);
        return Value();
    });

    // Day 5: the flower pickers, while the beds are still to be dug.
    env.registerHook("shift5_5.handleTrigger", [](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        const std::string trigger = !args.empty() && args[0].isString() ? args[0].asString() : "";
        const Event* event = l.event();
        if (const FlowerWalker* w = flowerWalker(trigger); w && !(event && event->completed))
            sendFlowerWalker(l, *w);
        l.CruLevel::handleTrigger(trigger, args.size() > 1 ? args[1].recordPtr() : nullptr);
        return Value();
    });

    // Day 8.
    env.registerHook("shift5_8.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        if (LevelObject* table = objectNamed(l, "table2-4")) {
            table->set("usedInGameplay", false);
            table->clickable = false;
        }
        return Value();
    });
    registerPartyHooks(env, "shift5_8", haskelsParty());

    // Day 10.
    env.registerHook("shift5_10.handleTrigger", [](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        const std::string trigger = !args.empty() && args[0].isString() ? args[0].asString() : "";
        const RecordPtr data = args.size() > 1 ? args[1].recordPtr() : nullptr;
        l.CruLevel::handleTrigger(trigger, data);
        if (trigger == "girl_firefly" && data)
            handOver(l, *data);
        return Value();
    });
}

} // namespace crumb
