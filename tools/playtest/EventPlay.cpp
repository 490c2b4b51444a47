#include "EventPlay.h"

#include <algorithm>
#include <map>

#include "Players.h"
#include "RoomView.h"
#include "engine/Sprite.h"
#include "game/customers/CustomerGroup.h"
#include "game/events/Event.h"
#include "game/events/FixEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/OrderEvents.h"
#include "game/events/PartyOrderDisplay.h"
#include "game/level/CruLevel.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/ProgressBar.h"

namespace crumb::playtest {

namespace {

constexpr std::string_view kTreat = "#treat-";
constexpr std::string_view kProductPicture = "PRODUCT";

Event* running(const RoomView& view) {
    Event* e = view.level().event();
    return e && e->started && !e->completed ? e : nullptr;
}

/// Whether a tap on the item's object now would land and be taken; a thing only just fading in is not seen yet.
bool tappable(const RoomView& view, const EventItem& it) {
    constexpr double kSeenFrom = 0.6;
    LevelObject* o = it.obj();
    return o && it.shown && !it.done && o->visible && o->alpha >= kSeenFrom && o->clickable && !o->isRemoved() &&
           o->pendingWork == 0 && view.tapPoint(*o);
}

/// The products shown in the balloons of the parties, one entry for each picture.
std::vector<std::string> partyCalls(const RoomView& view) {
    std::vector<std::string> out;
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (auto* balloon = dynamic_cast<PartyOrderDisplay*>(n); balloon && balloon->visible && !balloon->isRemoved())
            for (const auto& child : balloon->children())
                if (auto* picture = dynamic_cast<Sprite*>(child.get());
                    picture && picture->image().starts_with(kProductPicture))
                    out.push_back(picture->image().substr(kProductPicture.size()));
    return out;
}

/// The finished products on the tray, by how many of each.
std::map<std::string, int> onTray(const RoomView& view) {
    std::map<std::string, int> out;
    for (const auto& item : view.level().tray().items())
        if (item.complete)
            ++out[item.product];
    return out;
}

/// Keeps the bars up: the object whose bar is lowest under the mark is tapped, so its worker fills it.
bool topUp(const RoomView& view, Hands& hands, Event& e, double below) {
    EventItem* lowest = nullptr;
    for (EventItem& it : e.items())
        if (ProgressBar* bar = it.bar.get(); bar && bar->progress() < below && tappable(view, it))
            if (!lowest || bar->progress() < lowest->bar->progress())
                lowest = &it;
    return lowest && hands.tap(view, *lowest->obj());
}

/// Brings the party what its balloon asks for, once the tray has as much of it as one of its orders holds (or
/// all that it still asks for), or is full: each walk to the party's table should count.
bool serveParty(const RoomView& view, Hands& hands, ShoutAndMakeEvent& e) {
    std::map<std::string, int> tray = onTray(view);
    const std::vector<std::string> calls = partyCalls(view);
    std::size_t carrying = 0;
    for (const std::string& product : calls)
        carrying += tray[product]-- > 0 ? 1 : 0;
    const auto oneOrder = static_cast<std::size_t>(std::max(1, e.numProductsPerOrder));
    if (carrying == 0 || (carrying < std::min(oneOrder, calls.size()) && !view.level().tray().full()))
        return false;
    for (EventItem& it : e.items())
        if (tappable(view, it))
            return hands.tap(view, *it.obj());
    return false;
}

/// Takes a treat from its stand when none is on the tray, there is room for it beside what is being made, and
/// guests wait for their food, so that it goes out with the next delivery.
bool fetchTreat(const RoomView& view, Hands& hands) {
    const Tray& tray = view.level().tray();
    bool waiting = false;
    for (CustomerGroup* g : view.groups())
        waiting = waiting || g->state() == GroupState::Ordering;
    if (!waiting || static_cast<int>(tray.items().size()) + 1 >= tray.maxSize())
        return false;
    // A treat begins an item of its own: what is being put together then could not be finished.
    if (const auto current = tray.currentIndex(); current && !tray.items()[*current].complete)
        return false;
    for (const auto& item : tray.items())
        if (item.product.starts_with(kTreat))
            return false;
    for (const RoomView::Source& s : view.sources())
        if (s.gives.starts_with(kTreat) && s.button->state() == ButtonState::Available && s.button->pendingWork == 0 &&
            view.tapPoint(*s.button))
            return hands.tap(view, *s.button);
    return false;
}

/// Whether a shown item that is not done yet is out of reach of taps because someone is on the way to it or at it.
bool mending(Event& e) {
    for (EventItem& it : e.items())
        if (LevelObject* o = it.obj(); o && it.shown && !it.done && !o->clickable)
            return true;
    return false;
}

} // namespace

bool EventPlay::act(const RoomView& view, Hands& hands) const {
    Event* e = running(view);
    if (!e)
        return false;
    if (dynamic_cast<KeepItUpEvent*>(e))
        return topUp(view, hands, *e, pace_.topUpBelow);
    if (auto* party = dynamic_cast<ShoutAndMakeEvent*>(e))
        return serveParty(view, hands, *party);
    if (dynamic_cast<SpecialTreatEvent*>(e))
        return fetchTreat(view, hands);
    // What is mended, found or caught by tapping it, or sends the heroine to work at it. A repair under way is
    // seen through first: tapping the next one would break it off.
    if (dynamic_cast<FixEvent*>(e) && mending(*e))
        return false;
    for (EventItem& it : e->items())
        if (tappable(view, it))
            return hands.tap(view, *it.obj());
    return false;
}

std::vector<std::string> EventPlay::wanted(const RoomView& view) const {
    std::vector<std::string> out;
    Event* e = running(view);
    if (!e || !dynamic_cast<ShoutAndMakeEvent*>(e))
        return out;
    // What is on the tray goes to the guests' orders first, the rest to the party.
    std::map<std::string, int> spare = onTray(view);
    for (CustomerGroup* g : view.groups())
        if (const auto* step = g->order().currentStep(); step && g->state() == GroupState::Ordering)
            for (const auto& line : *step)
                if (!line.delivered)
                    --spare[line.product];
    for (const std::string& product : partyCalls(view))
        if (spare[product]-- <= 0)
            out.push_back(product);
    return out;
}

bool EventPlay::keeps(const RoomView& view, const std::string& product) const {
    return running(view) && product.starts_with(kTreat);
}

} // namespace crumb::playtest
