/*
 * Plays a record for a dancing group and runs the lights of the dance floor. A record asks its
 * notify object before it follows its own rules, so the answers given here replace the tray checks
 * and the usual commit. notify_onWorkStart serves a group and turns dancingActive on, onTick then
 * changes the tiles from update, and onCharactersLeave turns everything off again. The tiles are
 * looked up once, when the level is initialized, and without them onTick does nothing.
 */
#include "game/objects/Disco.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Texts.h"
#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/IngredientButton.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

/// Each record has its own music sting.
struct Sting {
    const char* record;
    int number;
};
// A record that is not listed here gets one of the three stings at random.
constexpr std::array<Sting, 3> kStings = {{{"#yellow_record", 1}, {"#purple_record", 2}, {"#green_record", 3}}};

/// Shows a frame and keeps it, also on a sprite that plays animations of its own.
void setFrame(Sprite& sprite, int frame) {
    if (auto* ext = dynamic_cast<SpriteExt*>(&sprite))
        ext->showFrame(frame);
    else
        sprite.frame = frame;
}

} // namespace

void Disco::bind(Classes& classes) {
    classes.derive<Disco>("Disco", "Desk")
        .field("startAnimationInShift", &Disco::startAnimationInShift)
        .field("dancingActive", &Disco::dancingActive)
        .field("tileDelay", &Disco::tileDelay)
        .method("notify_onWorkStart", &Disco::notify_onWorkStart)
        .method("notify_checkTrayAvailable", &Disco::notify_checkTrayAvailable)
        .method("notify_onCommit", &Disco::notify_onCommit)
        .method("onCharactersLeave", &Disco::onCharactersLeave);
}

void Disco::onLevelInitialized() {
    Desk::onLevelInitialized();
    CruLevel* l = level();
    if (!l)
        return;
    // Only from the given shift on, and only with a base picture to derive the animated name from.
    if (l->roomAndShift().second >= startAnimationInShift && !baseAnimation().empty()) {
        setBaseAnimation(baseAnimation() + "_animation");
        defaultCycles = -1;
        defaultFrameTime = 150;
        playDefaultAnimation();
    }
    dancingActive = false;
    tileDelay = 0;
    tiles_.clear();
    // Looks for discofloor_upgrade1 to discofloor_upgrade12, each with a partner whose name ends
    // in _glow. A tile enters the list only when both sprites exist, so a room without the upgrade
    // leaves the list empty.
    for (int i = 1; i <= kTiles; ++i) {
        const std::string tileName = "discofloor_upgrade" + std::to_string(i);
        auto* tile = dynamic_cast<Sprite*>(l->getSpriteExt(tileName));
        auto* glow = dynamic_cast<Sprite*>(l->getSpriteExt(tileName + "_glow"));
        if (!tile || !glow)
            continue;
        glow->blend = BlendMode::Add;
        glow->visible = false;
        tiles_.push_back({Ref<Sprite>(std::static_pointer_cast<Sprite>(tile->shared_from_this())),
                          Ref<Sprite>(std::static_pointer_cast<Sprite>(glow->shared_from_this()))});
    }
}

int Disco::litFrame(const Sprite& tile) {
    // A tile with four frames gives 1, 2 or 3; a tile with a single frame can only give 0.
    const int frames = tile.frameCount();
    return frames > 1 ? static_cast<int>(engine().effectsRandom().between(1, frames - 1)) : 0;
}

bool Disco::notify_onWorkStart(IngredientButton& record, Task& work) {
    CruLevel* l = level();
    if (!l)
        return false;
    const std::string id = record.getIngredientNameForLogic();
    CustomerGroup* served = nullptr;
    // removeProduct stands last in the condition because it changes the order: it is tried only on
    // a disco group that is ordering and has a current step. The first group that gives up the
    // product is served and the search ends, so one record serves one group.
    for (CustomerGroup* g : l->seating().groups())
        if (g->place() == Place::Disco && g->state() == GroupState::Ordering && g->order().currentStep() &&
            g->order().removeProduct(id)) {
            served = g;
            break;
        }
    // False is an answer too: the record's onWorkStart then ends without work.
    if (!served)
        return false;
    l->noteDelivered(id);
    served->onOrderDelivered();
    served->handleGroupMoneyAndTips(0);

    defaultCycles = -1;
    playDefaultAnimation();
    int sting = 0;
    for (const Sting& s : kStings)
        if (id == s.record)
            sting = s.number;
    if (sting == 0)
        sting = static_cast<int>(engine().effectsRandom().between(1, 3));
    loopSample("SOUND_STING" + std::to_string(sting) + ":sound");

    // This sets the duration of the work, so it has to run before danceTime is worked out from it.
    record.defaultOnWorkStart(work);
    // For an actor other than the hero the main customer's danceTime decides the length, with the
    // duration just set as the default.
    if (Customer* m = served->main(); m && work.actor() != static_cast<Object*>(l->hero()))
        work.timer.duration =
            static_cast<Millis>(m->calcValue("danceTime", static_cast<double>(work.timer.duration.value_or(0))));

    dancingActive = true;
    tileDelay = 0;
    for (const Tile& t : tiles_) {
        Sprite* tile = t.tile.get();
        Sprite* glow = t.glow.get();
        if (tile && glow) {
            const int lit = litFrame(*tile);
            setFrame(*tile, lit);
            setFrame(*glow, lit);
            // The draw is below 500 in 499 of 1000 cases, so about half of the glows start lit.
            glow->visible = engine().effectsRandom().between(1, 1000) < 500;
        }
    }
    return true;
}

bool Disco::notify_checkTrayAvailable(IngredientButton&, Task&) {
    // A boolean answer overrides the record's own tray check, so a full tray does not stop a
    // record from being played.
    return true;
}

bool Disco::notify_onCommit(IngredientButton&, std::string, double, double) {
    // Any answer ends the record's onCommit before defaultOnCommit, which would deactivate it or
    // take one from its stock.
    return true;
}

void Disco::onCharactersLeave(CustomerGroup& group) {
    defaultCycles = 0;
    playDefaultAnimation();
    engine().sound().pauseMusic(false);
    stopLoopSample();
    dancingActive = false;
    CruLevel* l = level();
    auto* danceFloor = l ? dynamic_cast<SpriteExt*>(l->getSpriteExt("disco_floor")) : nullptr;
    // Without a disco_floor sprite there is no bonus to pay.
    if (!danceFloor)
        return;
    const auto bonus = static_cast<std::int64_t>(danceFloor->calcValue("extraDiscofloorBonus"));
    const Customer* m = group.main();
    // The score appears at the main customer, or at the disco itself when the group has none.
    const Point at = m ? m->floaterPosition() : Point{x, y};
    l->handleScore(static_cast<double>(bonus), at.x, at.y, false, 0);
    l->showScoreFloater(engine().texts().getString("R3_DISCOFLOOR_BONUS").value_or("") + std::to_string(bonus), at,
                        bonus);
    for (const Tile& t : tiles_) {
        if (Sprite* tile = t.tile.get())
            setFrame(*tile, 0);
        if (Sprite* glow = t.glow.get())
            glow->visible = false;
    }
}

void Disco::update(Millis dt) {
    Desk::update(dt);
    onTick(dt);
}

void Disco::onTick(Millis dt) {
    if (!dancingActive || tiles_.empty())
        return;
    // The delay starts at 0, so the first tick changes the pattern at once: with a dt of 16 it
    // falls to -16 and is then raised to 284.
    tileDelay -= dt;
    if (tileDelay > 0)
        return;
    Random& random = engine().effectsRandom();
    // The range needs at least one tile, which the check at the top ensures.
    const auto anyTile = [&]() -> const Tile& {
        return tiles_[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(tiles_.size()) - 1))];
    };
    // About one change in five redraws every tile, without touching the glow frames. The others
    // redraw two random tiles with their glows, and both picks may fall on the same tile.
    if (random.between(1, 1000) < 200) {
        for (const Tile& t : tiles_)
            if (Sprite* tile = t.tile.get())
                setFrame(*tile, litFrame(*tile));
    } else {
        for (int i = 0; i < 2; ++i) {
            const Tile& t = anyTile();
            Sprite* tile = t.tile.get();
            Sprite* glow = t.glow.get();
            if (!tile || !glow)
                continue;
            const int lit = litFrame(*tile);
            setFrame(*tile, lit);
            setFrame(*glow, lit);
        }
    }
    // The pattern changes every 300 ms on average; a late frame is made up.
    tileDelay += kTilePattern;
    // The four picks are independent, so a glow picked twice ends as it was.
    for (int i = 0; i < 4; ++i)
        if (Sprite* glow = anyTile().glow.get())
            glow->visible = !glow->visible;
}

} // namespace crumb
