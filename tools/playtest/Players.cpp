#include "Players.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "Appliances.h"
#include "EventPlay.h"
#include "EventTaps.h"
#include "GestureHand.h"
#include "RoomView.h"
#include "TutorialPlay.h"
#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/events/Event.h"
#include "game/events/FixEvent.h"
#include "game/hints/HintBubble.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/memories/Memory.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Mouse.h"
#include "game/objects/QuillmereObject.h"
#include "game/objects/Stack.h"
#include "game/objects/Station.h"
#include "game/objects/Table.h"
#include "game/tray/ProductId.h"

namespace crumb::playtest {

void Hands::tap(Point at) {
    // The pointer comes over the point before it presses, as a mouse does: what it is over lights up.
    game_.pointer({PointerEvent::Phase::Move, at, true});
    game_.pointer({PointerEvent::Phase::Down, at, true});
    game_.pointer({PointerEvent::Phase::Up, at, true});
    ++taps_;
}

void Hands::drag(Point from, Point to) {
    game_.pointer({PointerEvent::Phase::Down, from, true});
    game_.pointer({PointerEvent::Phase::Move, {(from.x + to.x) / 2, (from.y + to.y) / 2}, true});
    game_.pointer({PointerEvent::Phase::Up, to, true});
    ++taps_;
}

void Hands::press(Point at) {
    game_.pointer({PointerEvent::Phase::Down, at, true});
    ++taps_;
}

void Hands::moveTo(Point at) {
    game_.pointer({PointerEvent::Phase::Move, at, true});
}

void Hands::release(Point at) {
    game_.pointer({PointerEvent::Phase::Up, at, true});
}

bool Hands::tap(const RoomView& view, Node& target) {
    if (auto at = view.tapPoint(target)) {
        tap(*at);
        return true;
    }
    const std::string what = target.name.empty() ? target.className() : target.name;
    if (std::find(unreachable_.begin(), unreachable_.end(), what) == unreachable_.end())
        unreachable_.push_back(what);
    return false;
}

namespace {

/// The camera of a memory moment while it waits for its photo, or nullptr.
Node* waitingCamera(const RoomView& view) {
    for (const auto& child : view.scene().children())
        if (auto* memory = dynamic_cast<Memory*>(child.get()); memory && !memory->isRemoved())
            if (Node* camera = memory->camera(); camera && camera->visible && camera->clickable)
                return camera;
    return nullptr;
}

/// Taps to get through a story: on every balloon, or the skip button at once. A memory's camera gets a tap
/// from a player who takes photos; one who does not lets the moment pass untouched.
class StoryReader {
public:
    explicit StoryReader(bool skip, bool takesPhotos = true, bool takesTour = true)
        : skip_(skip), takesPhotos_(takesPhotos), tour_(takesTour) {}
    /// True while a story holds the screen (and the player reads or skips it).
    bool step(Millis now, RoomView& view, Hands& hands) {
        CruLevel& level = view.level();
        if (!level.inStoryMode())
            return false;
        if (now < next_)
            return true;
        if (Node* camera = waitingCamera(view); camera && !skip_) {
            next_ = now + 700; // a moment to see it before the finger goes
            if (takesPhotos_ && sawCamera_)
                hands.tap(view, *camera);
            sawCamera_ = true;
            return true;
        }
        sawCamera_ = false;
        next_ = now + (skip_ ? 600 : 1500);
        // A question holds the story until it is answered, skip or no skip.
        if (tour_.answer(view, hands))
            return true;
        auto* bars = dynamic_cast<StoryBars*>(level.topLayer().getChild("storyBars"));
        // Every other look the skipping player taps the screen instead: a line that no story holds (a tour's)
        // goes on only by a tap.
        skipNext_ = !skipNext_;
        if (skip_ && bars && skipNext_)
            if (Node* button = bars->getChild("SKIP"); button && hands.tap(view, *button))
                return true;
        hands.tap({512, 384});
        return true;
    }

private:
    bool skip_;
    bool takesPhotos_;
    TutorialPlay tour_;
    bool sawCamera_ = false;
    bool skipNext_ = false;
    Millis next_ = 0;
};

/// Reads a hint that has come up and taps it away, as a person would before going on.
bool dismissHint(const RoomView& view, Hands& hands) {
    for (Node* n = view.scene().getNext(&view.scene()); n; n = n->getNext(&view.scene()))
        if (auto* bubble = dynamic_cast<HintBubble*>(n); bubble && !bubble->closed() && bubble->visible) {
            if (Node* ok = bubble->button(); ok && hands.tap(view, *ok))
                return true;
            if (Node* panel = bubble->panel())
                return hands.tap(view, *panel);
            return false;
        }
    return false;
}

/// Reads a dialog that has come up over the day for a moment, then closes it with its own button.
class DialogReader {
public:
    /// True while a dialog holds the screen (and the player reads it or closes it).
    bool step(Millis now, const RoomView& view, Hands& hands) {
        Dialog* shown = nullptr;
        bool fading = false; // a modal dialog takes every tap until it has faded out
        for (const auto& child : view.scene().children())
            if (auto* dialog = dynamic_cast<Dialog*>(child.get()); dialog && dialog->isOpen())
                shown = dialog;
            else if (dialog && dialog->modal && dialog->closing())
                fading = true;
        if (!shown)
            return fading;
        if (seen_.get() != shown) {
            seen_ = Ref<Node>(std::static_pointer_cast<Node>(shown->shared_from_this()));
            next_ = now + kReadingTime;
        }
        if (now < next_)
            return true;
        next_ = now + kReadingTime;
        for (const char* way : {"OK", "BACK"})
            if (auto* button = dynamic_cast<Button*>(shown->getChild(way))) {
                hands.tap(view, *button);
                return true;
            }
        // A banner without a button goes with a tap anywhere on it.
        hands.tap(shown->toWorld({shown->width / 2, shown->height / 2}));
        return true;
    }

private:
    static constexpr Millis kReadingTime = 1500;
    Ref<Node> seen_;
    Millis next_ = 0;
};

/// Taps what is hidden in the room while it shows: a collectible, the mouse while it is up.
bool takeFind(const RoomView& view, Hands& hands) {
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room)) {
        const bool find = dynamic_cast<QuillmereObject*>(n) || dynamic_cast<Mouse*>(n);
        if (find && n->visible && n->clickable && !n->isRemoved() && view.tapPoint(*n))
            return hands.tap(view, *n);
    }
    return false;
}

/// What the guests want that is not on the tray yet, most urgent group first.
std::vector<std::pair<CustomerGroup*, std::string>> wanted(const RoomView& view, bool firstGroupOnly) {
    std::vector<CustomerGroup*> ordering;
    for (CustomerGroup* g : view.groups())
        if (g->state() == GroupState::Ordering)
            ordering.push_back(g);
    std::stable_sort(ordering.begin(), ordering.end(),
                     [](CustomerGroup* a, CustomerGroup* b) { return a->mood().hearts() < b->mood().hearts(); });
    std::map<std::string, int> onTray;
    for (const auto& item : view.level().tray().items())
        if (item.complete)
            ++onTray[item.product];
    std::vector<std::pair<CustomerGroup*, std::string>> out;
    for (CustomerGroup* g : ordering) {
        if (const auto* step = g->order().currentStep())
            for (const auto& line : *step)
                if (!line.delivered && onTray[line.product]-- <= 0)
                    out.emplace_back(g, line.product);
        if (firstGroupOnly && !out.empty())
            break;
    }
    return out;
}

/// A person who serves: seats guests, makes what they ordered, brings it, takes their money, clears tables.
class Server : public Player {
public:
    struct Pace {
        Millis betweenTaps;
        std::size_t queued; ///< most works the heroine may have waiting
        bool oneOrderAtATime;
    };
    Server(Pace pace, EventPlay::Pace eventPace, CardPlay cards, bool skipStory, bool takesTour)
        : pace_(pace), story_(skipStory, true, takesTour), tour_(takesTour), events_(eventPace), cards_(cards) {}

    void step(Millis now, RoomView& view, Hands& hands) override {
        now_ = now;
        // A stroke on the screen goes on at every frame.
        if (gestures_.step(now, view, hands))
            return;
        // A person looks about a few times a second, not at every frame.
        if (now < nextLook_)
            return;
        nextLook_ = now + kLookEvery;
        if (story_.step(now, view, hands) || cards_.step(now, view, hands) || dialogs_.step(now, view, hands))
            return;
        eventTaps_.watch(view);
        // A work that waits for its moment gets its tap then, whatever else the player was about to do.
        if (tapInTime(view, hands, [&] { return wantedProducts(view); }))
            return;
        if (now < next_)
            return;
        if (act(view, hands))
            next_ = now + pace_.betweenTaps;
    }

private:
    bool act(RoomView& view, Hands& hands) {
        CruLevel& level = view.level();
        Character* hero = level.hero();
        if (!hero || roomHeldByWork(view))
            return false;
        // On a guided tour only what the arrow points at takes a tap.
        if (tour_.follow(view, hands))
            return true;
        if (takeFind(view, hands) || dismissHint(view, hands) || eventTaps_.act(view, hands) ||
            cards_.open(view, hands))
            return true;
        // The second tap of a seating: the table, once nobody walks in front of it.
        if (auto* table = dynamic_cast<Station*>(then_.get())) {
            auto* picked = dynamic_cast<CustomerGroup*>(level.selectedObject());
            if (!picked || !table->canWalkToStation(*picked)) {
                then_.reset(); // another group took the table in the meantime
                return false;
            }
            if (!view.tapPoint(*table)) {
                // Guests walk in front of it: wait a moment, and in a crowd give the seating up.
                if (++thenTries_ >= kThenTries)
                    then_.reset(), thenTries_ = 0;
                return false;
            }
            then_.reset();
            thenTries_ = 0;
            return hands.tap(view, *table);
        }
        // The gestures keep the heroine at their object, so they come before any count of her works.
        if (gestures_.wanted(view))
            return dismissHint(view, hands) || gestures_.act(now_, view, hands);
        // A repair on its way waits for the heroine to begin it: any work asked of her before would end it at once.
        if (repairOnItsWay(view))
            return false;
        // A repair is put aside for what the guests want: the work on it does not count as the heroine busy.
        const std::size_t busy = level.tasks().workCount(*hero) - (repairing(view) ? 1 : 0);
        if (busy >= pace_.queued)
            return false;
        // A shelf's work is broken off by the next work asked of the heroine.
        if (restocking(view))
            return dismissHint(view, hands) || seat(view, hands);
        // A repair takes the heroine away for a while: she sees to it between the guests' orders.
        const bool repair = dynamic_cast<FixEvent*>(level.event()) != nullptr;
        return dismissHint(view, hands) || (!repair && event(view, hands)) || pay(view, hands) ||
               deliver(view, hands) || seat(view, hands) || restock(view, hands, true) || restockShelves(view, hands) ||
               callOperators(view, hands) || build(view, hands, busy) || unstickPile(view, hands) ||
               fillStacks(view, hands, wantedProducts(view)) || (repair && busy == 0 && event(view, hands)) ||
               clean(view, hands) || restock(view, hands, false) || tidyTray(view, hands);
    }

    /// Keeps the collectors stocked: picks a tree through its ripe fruit, gathers a laid egg. First only for a
    /// collector that has run out, then, when there is nothing else to do, for any that has room.
    bool restock(RoomView& view, Hands& hands, bool emptyOnly) {
        const auto feeders = view.feeders();
        std::set<const IngredientButton*> between; // a tree: it is tapped through its fruit
        for (const auto& f : feeders)
            between.insert(f.through.begin(), f.through.end());
        for (const auto& f : feeders) {
            const IngredientButton& collector = *f.collector;
            // A pile is built to order: one that nobody wants would stand in the way of those that are wanted.
            if (dynamic_cast<const Stack*>(&collector))
                continue;
            const bool full = collector.maxStock > 0 && collector.stock >= collector.maxStock;
            if (full || (emptyOnly && collector.stock > 0) || between.contains(f.button) ||
                f.button->state() != ButtonState::Available)
                continue;
            bool queued = f.button->pendingWork > 0;
            for (const IngredientButton* step : f.through)
                queued = queued || step->pendingWork > 0;
            if (!queued && view.tapPoint(*f.button))
                return hands.tap(view, *f.button);
        }
        return false;
    }

    /// Whether the heroine has been sent to an item of a repair event and has not begun on it yet.
    static bool repairOnItsWay(const RoomView& view) {
        auto* e = dynamic_cast<FixEvent*>(view.level().event());
        if (!e || !e->started || e->completed)
            return false;
        for (EventItem& it : e->items())
            if (LevelObject* o = it.obj(); o && !it.done && o->pendingWork > 0 && !o->runningWork())
                return true;
        return false;
    }

    /// Whether the heroine is at work on an item of a repair event.
    static bool repairing(const RoomView& view) {
        auto* e = dynamic_cast<FixEvent*>(view.level().event());
        if (!e || !e->started || e->completed)
            return false;
        for (EventItem& it : e->items())
            if (LevelObject* o = it.obj(); o && o->runningWork())
                return true;
        return false;
    }

    /// The day's event: what it shows and still wants is tapped, one thing at a time.
    bool event(RoomView& view, Hands& hands) {
        Event* e = view.level().event();
        if (!e || !e->started || e->completed)
            return false;
        // A hiding place (not drawn) is searched once, the nearest first; everything else is the event's own play.
        LevelObject* hidingPlace = nullptr;
        for (EventItem& it : e->items())
            if (LevelObject* o = it.obj(); o && it.shown && !it.done && o->visible && o->clickable &&
                                           o->pendingWork == 0 && !o->doRender && view.tapPoint(*o))
                if (!searched_.contains(o) && nearer(view, o, hidingPlace))
                    hidingPlace = o;
        if (hidingPlace)
            return search(view, hands, *hidingPlace);
        return events_.act(view, hands);
    }

    /// A hiding place (something of the event that is not drawn) is searched once, the nearest first: the player
    /// remembers where the heroine has looked, once a tap has really sent her there.
    bool search(RoomView& view, Hands& hands, LevelObject& place) {
        if (!hands.tap(view, place))
            return false;
        if (place.pendingWork > 0)
            searched_.insert(&place);
        return true;
    }
    static bool nearer(const RoomView& view, const LevelObject* o, const LevelObject* than) {
        const Character* hero = view.level().hero();
        if (!than || !hero)
            return !than;
        const auto distance = [&](const LevelObject* p) {
            const Point at = p->workPosition();
            return std::hypot(at.x - hero->x, at.y - hero->y);
        };
        return distance(o) < distance(than);
    }

    std::vector<std::string> wantedProducts(const RoomView& view) const {
        // What a party calls for comes first: the party's time runs out, the guests' patience only wears thin.
        std::vector<std::string> products = events_.wanted(view);
        for (const auto& [group, product] : wanted(view, pace_.oneOrderAtATime))
            products.push_back(product);
        return products;
    }

    bool pay(RoomView& view, Hands& hands) {
        auto* reg = dynamic_cast<LevelObject*>(view.level().getSpriteExt("register"));
        if (!reg || reg->pendingWork > 0)
            return false;
        for (CustomerGroup* g : view.groups())
            if (g->state() == GroupState::Paying)
                return hands.tap(view, *reg);
        return false;
    }

    Node* placeOf(CustomerGroup& g) const {
        if (auto* table = dynamic_cast<Table*>(g.station()))
            return table;
        return g.main();
    }

    bool deliver(RoomView& view, Hands& hands) {
        const bool trayFull = view.level().tray().full();
        for (CustomerGroup* g : view.groups()) {
            if (!g->canTakeFromTray() || g->pendingWork > 0)
                continue;
            // Bring a whole step when it can be had; a full tray goes out at once.
            bool whole = true;
            std::map<std::string, int> onTray;
            for (const auto& item : view.level().tray().items())
                ++onTray[item.product];
            for (const auto& line : *g->order().currentStep())
                if (!line.delivered && onTray[line.product]-- <= 0)
                    whole = false;
            if (whole || trayFull || pace_.oneOrderAtATime || g->mood().hearts() <= 1) {
                // The table, or a guest at it when the guests stand in front of it; when people walk in front of
                // both, a moment later.
                if (Node* place = placeOf(*g); place && view.tapPoint(*place))
                    return hands.tap(view, *place);
                if (Customer* guest = g->main(); guest && view.tapPoint(*guest))
                    return hands.tap(view, *guest);
            }
        }
        return false;
    }

    bool seat(RoomView& view, Hands& hands) {
        for (CustomerGroup* g : view.groups()) {
            if (g->state() != GroupState::Queue || !g->main() || g->place() != Place::Table)
                continue;
            if (Station* free = view.level().freeStationFor(*g); free && view.tapPoint(*g->main()))
                if (hands.tap(view, *g->main())) {
                    then_ = Ref<Node>(std::static_pointer_cast<Node>(free->shared_from_this()));
                    return true;
                }
        }
        return false;
    }

    bool build(RoomView& view, Hands& hands, std::size_t busy) {
        // What was planned goes out tap after tap, as long as the sources still give.
        while (!plan_.empty()) {
            IngredientButton* next = plan_.front().get();
            if (next && tapLater(view, *next)) {
                // Wait for the work there to end; a tray that does not suit the tap any more wants a new plan.
                if (!next->runningWork())
                    plan_.clear();
                return false;
            }
            plan_.pop_front();
            if (next && next->visible && next->state() == ButtonState::Available)
                return hands.tap(view, *next);
        }
        // A new plan only once the tray shows what the last one made.
        if (busy > 0)
            return false;
        const Tray& tray = view.level().tray();
        const std::vector<std::string> products = wantedProducts(view);
        // What has to cook is begun first, since it takes the longest; what goes in before the cooked piece (a tin
        // of pastry before the fruit) is followed at once by that piece, before any other work can close it.
        // A source that people stand in front of waits for the next look.
        for (const std::string& product : products)
            if (IngredientButton* source = view.nextSourceFor(product); source && view.tapPoint(*source))
                if (IngredientButton* cooked = view.startsCooking(product, *source))
                    return hands.tap(view, *source) && (cooked == source || hands.tap(view, *cooked));
        const int room = tray.maxSize() - static_cast<int>(tray.items().size());
        const auto taps = view.plan(products, pace_.oneOrderAtATime ? std::min(room, 1) : room);
        if (!taps.empty()) {
            for (std::size_t i = 1; i < taps.size() && pace_.queued > 1; ++i)
                plan_.emplace_back(std::static_pointer_cast<IngredientButton>(taps[i]->shared_from_this()));
            return hands.tap(view, *taps.front());
        }
        // Nothing can be put together now: start what must be cooked first.
        for (const std::string& product : products)
            if (IngredientButton* source = view.nextSourceFor(product);
                source && source->notifyObject.get() && view.tapPoint(*source))
                return hands.tap(view, *source);
        return turnDispenser(view, hands, products);
    }

    /// A dispenser whose turn gives nothing wanted, while a later turn would begin something wanted, is tapped on
    /// (what it gives now is thrown away later), when the tray has room and the level takes what it gives.
    bool turnDispenser(RoomView& view, Hands& hands, const std::vector<std::string>& products) {
        const Tray& tray = view.level().tray();
        if (tray.full())
            return false;
        auto begins = [&](const std::string& piece) {
            return std::any_of(products.begin(), products.end(),
                               [&](const std::string& p) { return startsProduct(piece, p); });
        };
        for (const RoomView::Source& s : view.sources())
            if (s.turns.size() > 1 && !begins(s.gives) && std::any_of(s.turns.begin(), s.turns.end(), begins) &&
                view.level().products().isValidProduct(s.gives) && s.button->state() == ButtonState::Available &&
                s.button->checkStock())
                return hands.tap(view, *s.button);
        return false;
    }

    bool unstickPile(RoomView& view, Hands& hands) {
        const auto taken = takeStuckPile(view, hands, wantedProducts(view));
        if (taken)
            discard_.insert(*taken);
        return taken.has_value();
    }

    bool clean(RoomView& view, Hands& hands) {
        for (const auto& s : view.level().seating().stations())
            if (auto* table = dynamic_cast<Table*>(s.get()); table && table->dirty() && table->pendingWork == 0)
                if (view.tapPoint(*table)) // not while guests walk past in front of it
                    return hands.tap(view, *table);
        return false;
    }

    bool tidyTray(RoomView& view, Hands& hands) {
        // A piece that can no longer be finished (something else was begun after it) goes at once.
        const Tray& tray = view.level().tray();
        for (std::size_t i = 0; i < tray.items().size(); ++i)
            if (!tray.items()[i].complete && tray.currentIndex() != i)
                return throwAway(view, hands, i);
        // A finished piece that no guest ever orders (a slice of bread left alone) is thrown away at once.
        for (std::size_t i = 0; i < tray.items().size(); ++i)
            if (tray.currentIndex() != i && tray.items()[i].complete && neverOrdered(view, tray.items()[i].product) &&
                !events_.keeps(view, tray.items()[i].product))
                return throwAway(view, hands, i);
        std::map<std::string, int> want;
        for (CustomerGroup* g : view.groups())
            if (const auto* step = g->order().currentStep(); step && g->state() == GroupState::Ordering)
                for (const auto& line : *step)
                    if (!line.delivered)
                        ++want[line.product];
        // A pile taken off its plate to free it goes, unless a guest has come to want it meanwhile; a full tray
        // of things nobody wants is emptied.
        for (std::size_t i = 0; i < tray.items().size(); ++i) {
            const std::string& product = tray.items()[i].product;
            const bool unwanted = want[product]-- <= 0 && !events_.keeps(view, product);
            if (unwanted && (tray.full() || discard_.contains(product))) {
                discard_.erase(product);
                return throwAway(view, hands, i);
            }
        }
        return false;
    }

    static bool neverOrdered(RoomView& view, const std::string& product) {
        const Record* settings = view.level().get("productSettings").record();
        const Record* own = settings ? settings->get(Key(product)).record() : nullptr;
        return own && own->has(Key("orderable")) && !own->get(Key("orderable")).truthy();
    }

    static bool throwAway(RoomView& view, Hands& hands, std::size_t index) {
        Node* trayView = view.scene().getChild("tray");
        if (!trayView)
            return false;
        hands.tap(trayView->toWorld({14 + 30 + static_cast<double>(index) * 72, trayView->height / 2}));
        return true;
    }

    static constexpr Millis kLookEvery = 48;
    Millis nextLook_ = 0;
    Millis now_ = 0;
    GestureHand gestures_;
    Pace pace_;
    StoryReader story_;
    TutorialPlay tour_;
    DialogReader dialogs_;
    EventTaps eventTaps_;
    EventPlay events_;
    CardPlay cards_;
    std::deque<Ref<IngredientButton>> plan_;
    Millis next_ = 400;
    Ref<Node> then_;
    std::set<const Node*> searched_;
    std::set<std::string> discard_; ///< piles taken off their plate only to be thrown away
    int thenTries_ = 0;
    static constexpr int kThenTries = 8;
};

/// Taps only to get past stories.
class IdlePlayer : public Player {
public:
    explicit IdlePlayer(bool takesTour) : story_(false, false, takesTour) {}
    void step(Millis now, RoomView& view, Hands& hands) override {
        if (story_.step(now, view, hands) || dialogs_.step(now, view, hands) || now < next_)
            return;
        if (dismissHint(view, hands))
            next_ = now + 1500;
    }

private:
    StoryReader story_;
    DialogReader dialogs_;
    Millis next_ = 0;
};

/// Ten random taps, drags and skips a second, anywhere.
class Monkey : public Player {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}
    void step(Millis now, RoomView& view, Hands& hands) override {
        if (now < next_)
            return;
        next_ = now + 100;
        const Point at{random_.fraction() * 1024, random_.fraction() * 768};
        const double roll = random_.fraction();
        if (onMenuButton(view, at))
            return; // the monkey never leaves the day through its menu
        if (roll < 0.15)
            hands.drag(at, {random_.fraction() * 1024, random_.fraction() * 768});
        else if (roll < 0.2 && view.level().inStoryMode())
            hands.tap({1024 - 40, 36});
        else
            hands.tap(at);
    }

private:
    static bool onMenuButton(RoomView& view, Point at) {
        Scene* scene = Scene::of(view.level());
        Node* button = scene ? scene->getChild("BUTTON_INGAME_MENU") : nullptr;
        if (!button)
            return false;
        const auto local = button->toLocal(at);
        return local && local->x >= -8 && local->y >= -8 && local->x <= button->width + 8 &&
               local->y <= button->height + 8;
    }

    Random random_;
    Millis next_ = 0;
};

} // namespace

std::unique_ptr<Player> Player::make(const std::string& kind, std::uint64_t seed, bool skipStory, CardPlay::Way cards,
                                     std::optional<bool> takesTour) {
    if (kind == "good")
        return std::make_unique<Server>(Server::Pace{400, 3, false}, EventPlay::Pace{0.5}, CardPlay(cards, 300),
                                        skipStory, takesTour.value_or(true));
    if (kind == "slow")
        return std::make_unique<Server>(Server::Pace{1000, 1, true}, EventPlay::Pace{0.3}, CardPlay(cards, 900),
                                        skipStory, takesTour.value_or(true));
    if (kind == "idle")
        return std::make_unique<IdlePlayer>(takesTour.value_or(false));
    if (kind == "monkey")
        return std::make_unique<Monkey>(seed);
    return nullptr;
}

} // namespace crumb::playtest
