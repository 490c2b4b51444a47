/*
 * Runs a hidden game of pairs in a dialog. initSource() arms a node of the level so that its
 * fourth tap opens the dialog, and onShow() then pauses the level, sets the timings and deals the
 * cards. After a preview, onTick() counts time up towards duration while onMouseLeftDown() opens
 * cards and hands the second of two to tryCard(). The game ends when the cards are solved, the
 * time is up or BACK comes; closing then stops taps and the clock. onClose() lets the level go on.
 */
#include "game/objects/MemoryEgg.h"

#include <algorithm>
#include <array>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/level/RoomPictures.h"
#include "game/objects/MemoryCard.h"

namespace crumb {

namespace {

constexpr int kOpeningClick = 4;
constexpr int kSwapsPerCard = 100;
constexpr Millis kStagger = 100; ///< between the cards as they turn face down after the preview
constexpr Millis kBlinkAfter = 300;
constexpr Millis kBlinkFade = 100;
constexpr int kBlinks = 3;
constexpr Millis kFlashAfter = 400;
constexpr Millis kSecondFlash = 200;
constexpr Millis kRevealStagger = 180;
constexpr Millis kTintAfter = 400;
constexpr Millis kTintTime = 500;
constexpr Millis kHeaderDelay = 800;
constexpr Millis kCloseAfterHeaders = 3000;
constexpr double kTurnBackShare = 0.8;
constexpr double kColumnStep = 130, kRowStep = 190;
constexpr Point kFirstCard{187, 195};

constexpr Color kMatched{0, 1, 0, 1};
constexpr Color kMissed{1, 0, 0, 1};
constexpr Color kTimeUpTint{1, 0.4f, 0.4f, 1};
constexpr Color kGreenWords = Color::rgb(0x8fff8f);
constexpr double kSlant = -0.3;

void openGame(Node& source) {
    Scene* scene = Scene::of(source);
    if (auto dialog = scene ? scene->createDialog("memory_egg") : nullptr)
        scene->openDialog(dialog);
}

} // namespace

void MemoryEgg::bind(Classes& classes) {
    classes.derive<MemoryEgg>("MemoryEgg", "CruDialog")
        .field("numX", &MemoryEgg::numX)
        .field("numY", &MemoryEgg::numY)
        .field("previewDuration", &MemoryEgg::previewDuration)
        .field("turnDuration", &MemoryEgg::turnDuration)
        .field("room", &MemoryEgg::room)
        .field("duration", &MemoryEgg::duration)
        .field("extraTime", &MemoryEgg::extraTime)
        .field("subTime", &MemoryEgg::subTime)
        .field("time", &MemoryEgg::time)
        .field("startedGame", &MemoryEgg::startedGame)
        .field("closing", &MemoryEgg::closing)
        .field("turnBack", &MemoryEgg::turnBack);
    MemoryCard::bind(classes);
}

// Takes a node by name or as an object and does nothing when neither gives one. It can run again
// on the same node: the kept handler stays and the tap count goes back to 0.
void MemoryEgg::initSource(CruLevel& level, const Value& source) {
    Node* node = source.isString() ? level.getSpriteExt(source.asString()) : dynamic_cast<Node*>(source.object().get());
    if (!node)
        return;
    // What a tap did before is kept once. The plain object's tap would send the heroine over: that is dropped.
    if (!node->hasOwn("easter_onClick")) {
        // The node's own handler goes before its class's. Without the check above, a second call
        // would keep the egg's own handler here, and a single tap would then call it over and over
        // up to the fourth count and open the game.
        Value kept = node->hasOwn("onClick") ? node->own("onClick") : node->classInfo().get("onClick");
        const ClassInfo* plain = level.engine().classes().getClass("Object");
        const Value plainClick = plain ? plain->get("onClick") : Value();
        if (!kept.isFunction() || (plainClick.isFunction() && kept.function() == plainClick.function()))
            kept = Function::make("easter_onClick", [](Object*, Args) { return Value(); });
        node->set("easter_onClick", kept);
    }
    node->clickable = true;
    node->set("doHighlight", false);
    node->set("numEasterClicks", 0);
    node->set("onClick", Function::make("easter click", [](Object* self, Args args) -> Value {
                  // Counts 1, 2 and 3 are stored and the kept handler runs. The fourth tap sets
                  // the count back to 0, so the next opening takes four taps again, and it skips
                  // the kept handler.
                  const int clicks = static_cast<int>(self->get("numEasterClicks").asNumber()) + 1;
                  if (clicks >= kOpeningClick) {
                      self->set("numEasterClicks", 0);
                      if (auto* n = dynamic_cast<Node*>(self))
                          openGame(*n);
                      return Value(true);
                  }
                  self->set("numEasterClicks", clicks);
                  const Value kept = self->get("easter_onClick");
                  return kept.isFunction() ? (*kept.function())(self, args) : Value();
              }));
}

// Column and row count from 1: (1, 1) gives (187, 195) and (6, 3) gives (837, 575).
Point MemoryEgg::getPos(int column, int row) {
    return {kFirstCard.x + (column - 1) * kColumnStep, kFirstCard.y + (row - 1) * kRowStep};
}

// Sets up a new game. The settings must be in place before pickNewCards(), which reads the grid,
// the room, the timings and the level.
void MemoryEgg::onShow() {
    CruLevel* l = nullptr;
    if (Scene* scene = Scene::of(*this))
        for (const auto& child : scene->children())
            if ((l = dynamic_cast<CruLevel*>(child.get())))
                break;
    if (l) {
        // Paired with decPaused() in onClose(), which reaches the level through level_. With no
        // level in the scene nothing is paused and the cards get no pictures.
        l->incPaused();
        level_ = Ref<CruLevel>(std::static_pointer_cast<CruLevel>(l->shared_from_this()));
    }
    numX = 6;
    numY = 3;
    previewDuration = 3000;
    turnDuration = 200;
    const std::optional<int> profileRoom = l ? l->finds().room() : std::nullopt;
    // The argument of value_or() is evaluated in any case, so a random number is drawn even when
    // the profile gives the room.
    room = profileRoom.value_or(static_cast<int>(engine().random().between(1, 5)));
    // Room 1 gives 12500 ms, room 5 gives 22500 ms.
    duration = 10000 + 2500 * static_cast<Millis>(room);
    extraTime = 1500;
    subTime = 0;
    time = 0;
    startedGame = false;
    closing = false;
    turnBack = false;
    pickNewCards();
    createHeaderAnimation(0, Headers::Welcome);
}

// Replaces the cards on the table with numX * numY new ones, face up, and spreads the pictures
// over them in pairs. The count must be even, and choices left from an earlier deal are dropped
// with the old cards.
void MemoryEgg::pickNewCards() {
    const int count = numX * numY;
    check(count % 2 == 0, "Not an even number of cards!");
    for (const auto& ref : cards_)
        if (MemoryCard* card = ref.get())
            card->removeFromParent();
    cards_.clear();
    selected_.reset();
    card1_.reset();
    card2_.reset();

    const std::string face = "CARD" + std::to_string(room);
    for (int row = 1; row <= numY; ++row)
        for (int column = 1; column <= numX; ++column) {
            const Point at = getPos(column, row);
            auto card =
                std::dynamic_pointer_cast<MemoryCard>(newChild(Record{{"class", "MemoryCard"},
                                                                      {"defaultSection", "easter"},
                                                                      {"baseAnimation", face},
                                                                      {"defaultAnimation", face},
                                                                      {"anchor", "center"},
                                                                      {"x", at.x},
                                                                      {"y", at.y},
                                                                      {"ii", static_cast<int>(cards_.size()) + 1}}));
            card->playAnimation(face);
            cards_.emplace_back(card);
        }

    // After the preview the cards turn face down one after another; then the game takes taps.
    animate(*this, {Step::delay(previewDuration), Step::call([](Node& n) {
                        auto& egg = static_cast<MemoryEgg&>(n);
                        for (const auto& ref : egg.cards_)
                            if (MemoryCard* card = ref.get()) {
                                // Card 1 starts to turn at 3100 ms and card 18 at 4800, done by
                                // 5000. That is also when startedGame is set: 3000 + 18 * 100 +
                                // 200.
                                egg.hideCard(*card, card->number * kStagger, egg.turnDuration);
                                // turn() has just set busy and would hold it until 400 ms after
                                // the turn began. For card 18 that is 5200, so a tap in the first
                                // 200 ms of the game would be lost.
                                card->busy = false;
                            }
                    }),
                    Step::delay(count * kStagger + turnDuration),
                    Step::call([](Node& n) { static_cast<MemoryEgg&>(n).startedGame = true; })});

    auto pictures =
        level_ ? randomRoomPictures(*level_.get(), count / 2, room) : std::vector<std::shared_ptr<const RoomPicture>>{};
    std::vector<MemoryCard*> shuffled;
    for (const auto& ref : cards_)
        shuffled.push_back(ref.get());
    Random& random = engine().random();
    // Each round swaps two random places, and drawing the same place twice changes nothing.
    for (int i = 0; i < kSwapsPerCard * count; ++i)
        std::swap(shuffled[static_cast<std::size_t>(random.between(0, count - 1))],
                  shuffled[static_cast<std::size_t>(random.between(0, count - 1))]);
    // With fewer pictures than pairs, pictures come round again: four cards of one picture make two pairs.
    for (int pair = 0; pair < count / 2; ++pair) {
        // With 7 pictures for 9 pairs, pairs 7 and 8 take pictures 0 and 1 again. Both cards must
        // get the same shared pointer, since tryCard() compares pointers.
        auto picture = pictures.empty() ? nullptr : pictures[static_cast<std::size_t>(pair) % pictures.size()];
        shuffled[static_cast<std::size_t>(2 * pair)]->showPicture(picture);
        shuffled[static_cast<std::size_t>(2 * pair + 1)]->showPicture(picture);
    }
}

void MemoryEgg::showCard(MemoryCard& card, Millis delay, Millis turnTime) {
    card.turn("CARD" + std::to_string(room), true, delay, turnTime);
}

void MemoryEgg::hideCard(MemoryCard& card, Millis delay, Millis turnTime) {
    card.turn("BACK", false, delay, turnTime);
}

MemoryCard* MemoryEgg::cardAt(Point at) const {
    for (const auto& ref : cards_)
        if (MemoryCard* card = ref.get(); card && card->holds(at))
            return card;
    return nullptr;
}

// Opens at most one card per tap and returns true for every tap, also for those it ignores. A
// missed pair stays open until a later tap, which turns it back and may open a new card in one go.
bool MemoryEgg::onMouseLeftDown(Point at) {
    if (!startedGame || closing)
        return true;
    MemoryCard* clicked = cardAt(at);
    if (turnBack) {
        MemoryCard* newer = card1_.get();
        MemoryCard* older = card2_.get();
        // A tap on either missed card is ignored while that card is busy, so a quick second tap
        // does not hide the pair before it has been seen.
        if (clicked && clicked->busy && (clicked == newer || clicked == older))
            return true;
        const auto backTime = static_cast<Millis>(static_cast<double>(turnDuration) * kTurnBackShare);
        // The newer card turns first, the older one 200 ms later, each in 160 ms. turn() makes
        // both busy at once, so a tap that hit one of them stops at the check below and does not
        // open it again.
        if (newer)
            hideCard(*newer, 0, backTime);
        if (older)
            hideCard(*older, turnDuration, backTime);
        turnBack = false;
        card1_.reset();
        card2_.reset();
    }
    // Leaving out the selected card keeps a card from being matched with itself.
    if (!clicked || clicked->busy || clicked->solved || clicked == selected_.get())
        return true;
    showCard(*clicked, 0, turnDuration);
    if (MemoryCard* first = selected_.get()) {
        selected_.reset();
        tryCard(*clicked, *first);
    } else {
        selected_ = Ref<MemoryCard>(std::static_pointer_cast<MemoryCard>(clicked->shared_from_this()));
    }
    return true;
}

// Judges a finished pair, with card the newer of the two. A match marks both solved; a miss leaves
// them open and remembers them for the next tap to turn back.
void MemoryEgg::tryCard(MemoryCard& card, MemoryCard& first) {
    // Two cards dealt as different pairs also match when they share one picture.
    const bool match = card.match() == first.match();
    card.solved = first.solved = match;
    if (!match) {
        turnBack = true;
        card1_ = Ref<MemoryCard>(std::static_pointer_cast<MemoryCard>(card.shared_from_this()));
        card2_ = Ref<MemoryCard>(std::static_pointer_cast<MemoryCard>(first.shared_from_this()));
        time += subTime;
    }
    for (MemoryCard* c : {&card, &first}) {
        Step blink;
        blink.pause = kBlinkAfter;
        blink.blinkColor = Pulse<Color>{Color::white(), match ? kMatched : kMissed, kBlinkFade, kBlinkFade, kBlinks};
        animate(*c, {std::move(blink)});
    }
    if (!match)
        return;
    celebrateMatch(card, first);
    if (hasBeenSolved()) {
        // Set before the header's delay begins, so the clock cannot run out and call timeUp()
        // during the wait.
        closing = true;
        createHeaderAnimation(kHeaderDelay, Headers::Solved);
    } else {
        // A match gives back 1500 ms but stops at zero: 4000 becomes 2500 and 1000 becomes 0.
        time = std::max<Millis>(0, time - extraTime);
    }
}

void MemoryEgg::celebrateMatch(MemoryCard& newer, MemoryCard& older) {
    const auto flashAt = [](const MemoryCard& card) {
        const Point at{card.x, card.y};
        return [at](Node& dialog) {
            dialog.newChild(Record{{"class", "ParticleEffect"},
                                   {"library", "flash_effect"},
                                   {"section", "memories_ingame"},
                                   {"x", at.x},
                                   {"y", at.y},
                                   {"scale", 0.5}});
        };
    };
    // The steps run in sequence: the older card flashes at 400 ms, the newer one at 600.
    animate(*this, {Step::call(flashAt(older)).after(kFlashAfter), Step::call(flashAt(newer)).after(kSecondFlash)});
    for (const MemoryCard* card : {&older, &newer}) {
        auto* words = dynamic_cast<Label*>(newChild(Record{{"class", "Label"},
                                                           {"textId", "MEMORY_MATCH"},
                                                           {"font", "FONT_DIALOG_HEADER:default"},
                                                           {"anchor", "center"},
                                                           {"align", "center"},
                                                           {"x", card->x},
                                                           {"y", card->y - 40}})
                                               .get());
        if (!words)
            continue;
        words->scaleX = words->scaleY = 0.75;
        words->skewX = kSlant;
        words->color = kGreenWords;
        words->alpha = 0;
        // It grows as it rises, and meanwhile fades in, holds and fades out.
        animate(*words, {Step::group({Step::scaleTo(1.6, 1200), Step::moveBy({0, -20}, 1200)}).after(300)});
        // Both animations end at 1500 ms: 300 + 1200 above, 200 + 200 + 900 + 200 here. An earlier
        // removal would cut the rise short.
        animate(*words, {Step::fade(1, 200).after(200), Step::fade(0, 200).after(900), Step::remove()});
    }
}

// A card that no longer exists counts as unsolved. An empty list would count as solved, but
// tryCard() asks only after a match, when there are cards.
bool MemoryEgg::hasBeenSolved() const {
    return std::all_of(cards_.begin(), cards_.end(), [](const Ref<MemoryCard>& ref) {
        const MemoryCard* card = ref.get();
        return card && card->solved;
    });
}

void MemoryEgg::update(Millis dt) {
    Dialog::update(dt);
    onTick(dt);
}

void MemoryEgg::onTick(Millis dt) {
    if (!startedGame || closing)
        return;
    time += dt;
    // The clip keeps its size and slides down by the share of time used: 7500 of 15000 ms moves it
    // half the bar's height. A match lowers time, so the bar grows back.
    if (Node* bar = child("BAR"))
        bar->clipRect = Rect{bar->x, bar->y + static_cast<double>(time) / static_cast<double>(duration) * bar->height,
                             bar->width, bar->height};
    if (time >= duration)
        timeUp();
}

void MemoryEgg::timeUp() {
    closing = true;
    Millis at = 0;
    for (const auto& ref : cards_) {
        MemoryCard* card = ref.get();
        if (!card || card->solved)
            continue;
        // Drops a pending blink or turn that would work against the new one. If a turn was cut off
        // midway, the new turn ends by bringing scale and skew back to normal.
        card->cancelAnimations();
        showCard(*card, at, turnDuration);
        animate(*card, {Step::tint(kTimeUpTint, kTintTime).after(at + kTintAfter)});
        // Four unsolved cards start at 0, 180, 360 and 540 ms. The sum then stands at 720, and the
        // headers follow at 1520.
        at += kRevealStagger;
    }
    createHeaderAnimation(at + kHeaderDelay, Headers::TimeUp);
}

void MemoryEgg::createHeaderAnimation(Millis delay, Headers kind) {
    animate(*this, {Step::call([kind](Node& n) { static_cast<MemoryEgg&>(n).showHeaders(kind); }).after(delay)});
}

// Headers go onto the scene, so they can outlast the dialog. Without a scene they go onto the
// dialog itself.
Node& MemoryEgg::stage() {
    Scene* scene = Scene::of(*this);
    return scene ? static_cast<Node&>(*scene) : *this;
}

void MemoryEgg::showHeaders(Headers kind) {
    Node& on = stage();
    const auto words = [&](const char* textId, const char* font, Point at, bool green) -> Label* {
        auto* label = dynamic_cast<Label*>(on.newChild(Record{{"class", "Label"},
                                                              {"textId", textId},
                                                              {"font", font},
                                                              {"section", "easter"},
                                                              {"anchor", "center"},
                                                              {"align", "center"},
                                                              {"x", at.x},
                                                              {"y", at.y}})
                                               .get());
        if (label) {
            label->scaleX = label->scaleY = 1.3;
            if (green) {
                label->skewX = kSlant;
                label->color = kGreenWords;
            }
        }
        return label;
    };
    // A line comes in from the right, stays a while and goes out to the left.
    const auto passBy = [&](const char* textId, const char* font, double lineY, bool green, Millis after) {
        Label* label = words(textId, font, {1024 + 200, lineY}, green);
        if (!label)
            return;
        // A line takes 2800 ms after its own wait: 400 in, 2000 standing still, 400 out.
        Step in, out;
        in.x = 512;
        in.duration = 400;
        in.ease = Ease::Out;
        in.pause = after;
        out.x = -200;
        out.duration = 400;
        out.ease = Ease::In;
        out.pause = 2000;
        animate(*label, {std::move(in), std::move(out), Step::remove()});
    };
    if (kind == Headers::Welcome)
        passBy("MEMORY_WELCOME", "FONT_DIALOG_HEADER", 200, false, 0);
    passBy("MEMORY_TITLE", "FONT_DIALOG_HEADER:default", 240, true, 200);
    passBy("MEMORY_MEMORY", "FONT_DIALOG_HEADER", 270, false, 400);
    // The welcome must leave here, before the step at the end that closes the dialog.
    if (kind == Headers::Welcome)
        return;

    if (Label* result = words(kind == Headers::Solved ? "MEMORY_SOLVED" : "MEMORY_TIME_UP", "FONT_DIALOG_HEADER",
                              {512, 220}, false)) {
        // Starts at size 0 and needs 1000 + 300 + 1800 + 1000 = 4100 ms until it is removed. The
        // dialog closes after 3000, so the words rely on being a child of the scene to finish.
        result->scaleX = result->scaleY = 0;
        animate(*result,
                {Step::group({Step::scaleTo(1.8, 300, Ease::In), Step::moveBy({0, -30}, 300, Ease::In)}).after(1000),
                 Step::fade(0, 1000).after(1800), Step::remove()});
    }
    if (kind == Headers::Solved) {
        constexpr std::array<Point, 3> kDaisies{{{240, 220}, {784, 220}, {512, 560}}};
        std::vector<Step> bursts;
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < kDaisies.size(); ++i) {
                Step burst;
                // The longer wait sets the second round apart: the pauses run 200, 200, 200, 1000,
                // 200, 200.
                burst.pause = round == 1 && i == 0 ? 1000 : 200;
                burst.burst = Burst{"DAISIES:particles", "expert_reached", kDaisies[i]};
                bursts.push_back(std::move(burst));
            }
        animate(on, std::move(bursts));
    }
    animate(*this, {Step::call([](Node& n) { static_cast<MemoryEgg&>(n).close(); }).after(kCloseAfterHeaders)});
}

void MemoryEgg::handleCommand(const std::string& command, Node&) {
    if (command != "BACK")
        return;
    closing = true;
    close();
}

void MemoryEgg::onClose() {
    closing = true;
    if (resumed_)
        return;
    // close() can be called twice, by BACK and by the step planned in showHeaders(). The level was
    // paused once, so it may be released only once.
    resumed_ = true;
    if (CruLevel* l = level_.get())
        l->decPaused();
}

} // namespace crumb
