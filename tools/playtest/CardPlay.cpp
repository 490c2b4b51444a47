#include "CardPlay.h"

#include "Players.h"
#include "RoomView.h"
#include "engine/Scene.h"
#include "game/level/CruLevel.h"
#include "game/objects/MemoryCard.h"
#include "game/objects/MemoryEgg.h"

namespace crumb::playtest {

namespace {

MemoryEgg* openGame(const Scene& scene) {
    for (const auto& child : scene.children())
        if (auto* game = dynamic_cast<MemoryEgg*>(child.get()); game && game->isOpen())
            return game;
    return nullptr;
}

} // namespace

bool CardPlay::open(const RoomView& view, Hands& hands) {
    if (opened_)
        return false;
    // The decorations that hide the game count their taps.
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (n->hasOwn("numEasterClicks") && n->visible && !n->isRemoved() && view.tapPoint(*n))
            return hands.tap(view, *n);
    return false;
}

bool CardPlay::step(Millis now, const RoomView& view, Hands& hands) {
    MemoryEgg* game = openGame(view.scene());
    if (!game)
        return false;
    opened_ = true;
    if (game != game_) {
        game_ = game;
        seen_.clear();
    }
    if (way_ == Way::Leave)
        return false;
    // What shows face up is remembered, the preview's cards too.
    for (const auto& ref : game->cards())
        if (const MemoryCard* card = ref.get(); card && card->pic() && card->pic()->visible)
            seen_[card->number] = card->name;
    if (way_ == Way::Solve && now >= next_ && game->startedGame && !game->closing) {
        play(*game, hands);
        next_ = now + betweenTaps_;
    }
    return true;
}

void CardPlay::play(MemoryEgg& game, Hands& hands) {
    std::vector<MemoryCard*> open;
    for (const auto& ref : game.cards())
        if (MemoryCard* card = ref.get(); card && !card->solved) {
            if (card->busy)
                return; // a card is still turning: wait until they all lie still
            open.push_back(card);
        }
    MemoryCard* first = game.selected();
    auto known = [&](const MemoryCard& card) {
        const auto found = seen_.find(card.number);
        return found == seen_.end() ? std::string() : found->second;
    };
    MemoryCard* pick = nullptr;
    for (MemoryCard* card : open) {
        if (card == first || known(*card).empty())
            continue;
        if (first && known(*card) == known(*first)) {
            pick = card; // the other card of the one turned up
            break;
        }
        if (!first)
            for (MemoryCard* other : open)
                if (other != card && known(*other) == known(*card)) {
                    pick = card; // a pair seen before
                    break;
                }
        if (pick)
            break;
    }
    for (MemoryCard* card : open)
        if (!pick && card != first && known(*card).empty())
            pick = card;
    // The game takes the press on its board and finds the card there itself: the middle of the card is tapped.
    if (pick)
        hands.tap(pick->toWorld({pick->width / 2, pick->height / 2}));
}

void CardGameWatch::look(const Scene& scene) {
    if (const MemoryEgg* game = openGame(scene))
        outcome_ = game->hasBeenSolved() ? "solved" : game->time >= game->duration ? "time-out" : "leave";
}

} // namespace crumb::playtest
