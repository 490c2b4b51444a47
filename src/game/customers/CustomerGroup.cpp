/*
 * Runs a group of guests as a state machine, from the queue to a place, through ordering and
 * eating, to the checkout and out. update counts the time in a state and moves on when the time,
 * the line or the mood says so; clicks, tasks and stations call in for placing and serving. The
 * guests walk by tasks of the level, so a change of plan cancels those first. Mood and money
 * gather during the visit until pay turns them into points. Each way out ends in leave, which acts
 * once.
 */
#include "game/customers/CustomerGroup.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/customers/OrderBalloon.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/objects/Station.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

// Indexed by the value of GroupState, so the names must keep the order of the enum. They also go
// out through the `state` getter and the level's state callback, so a changed spelling changes
// what those see.
constexpr std::array<const char*, 9> kStateNames = {"entering", "queue",  "walking to station",  "thinking",
                                                    "Ordering", "eating", "waiting at checkout", "Paying",
                                                    "leaving"};
/// A group left alone in the queue takes a place that has come free after this long.
constexpr Millis kSeekDelay = 3000;
/// How long the heroine takes to hand over what she brings.
constexpr Millis kHandOver = 300;
/// Guests of a group stand this far apart, one behind the other, while they wait.
constexpr Point kFollowerStep = {-24, 8};

// Any other name, an empty one too, means a table.
Place placeFrom(const std::string& name) {
    if (name == "counter")
        return Place::Counter;
    if (name == "disco")
        return Place::Disco;
    return Place::Table;
}

} // namespace

const char* groupStateName(GroupState state) {
    return kStateNames[static_cast<std::size_t>(state)];
}

void CustomerGroup::bind(Classes& classes) {
    classes.derive<CustomerGroup>("CustomerGroup", "Object")
        .field("place", &CustomerGroup::placeName)
        .field("size", &CustomerGroup::size)
        .field("orderSize", &CustomerGroup::orderSize)
        .field("orderSteps", &CustomerGroup::orderSteps)
        .field("startMood", &CustomerGroup::startMood)
        .field("moodDropEnabled", &CustomerGroup::moodDropEnabled)
        .field("specialFriend", &CustomerGroup::specialFriend)
        .method("onInitialized", &CustomerGroup::onInitialized)
        .method("leave", &CustomerGroup::leave)
        .method("handleCustomerPay", &CustomerGroup::handleCustomerPay)
        .method("handleGroupMoneyAndTips", &CustomerGroup::handleGroupMoneyAndTips)
        .method("onOrderDelivered", &CustomerGroup::onOrderDelivered)
        .getter("state", [](const CustomerGroup& g) { return std::string(groupStateName(g.state_)); })
        .getter("main", [](const CustomerGroup& g) { return g.main(); })
        .getter("station", [](const CustomerGroup& g) { return g.station_; })
        .getter("mood", [](const CustomerGroup& g) { return g.mood_.hearts(); });
}

void CustomerGroup::init(const Record& desc) {
    LevelObject::init(desc);
    clickable = false;
    // placeName and startMood are bound fields, so they are used only after the base init has had
    // the descriptor.
    place_ = placeFrom(placeName);
    mood_ = Mood(startMood);
    // Without this record order_ stays empty, and startOrdering asks the level for an order.
    if (const Record* o = desc.get(Key("order")).record())
        order_ = Order::from(*o);
}

void CustomerGroup::onInitialized() {
    CruLevel* l = level();
    if (!l)
        return;
    if (const Record* list = get("customers").record())
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (const Record* desc = list->at(i).record())
                if (auto* c = dynamic_cast<Customer*>(l->createCharacter(*desc))) {
                    c->setGroup(*this);
                    customers_.emplace_back(std::static_pointer_cast<Customer>(c->shared_from_this()));
                }
    // The guests enter only after all of them are made: enterRoom needs the final size for its
    // waits, and the main guest must be known.
    const int n = static_cast<int>(customers_.size());
    for (int k = 0; k < n; ++k)
        customers_[k]->enterRoom(k, n, 0);
    l->onGroupSpawned(*this);
    // No guest would ever take an empty group out, so it leaves at once; allGone is then true at
    // the next update, which removes it.
    if (customers_.empty())
        leave();
}

// The first guest still there, so the role passes on when an earlier Ref is empty. It may be
// nullptr, and callers have to check.
Customer* CustomerGroup::main() const {
    for (const auto& c : customers_)
        if (c)
            return c.get();
    return nullptr;
}

// The time in the state restarts at 0 even when the same state is set again. The level is told
// last, when state_ already holds the new value.
void CustomerGroup::setState(GroupState next) {
    const GroupState previous = state_;
    state_ = next;
    inState_ = 0;
    if (CruLevel* l = level())
        l->onCustomerGroupStateEnter(*this, groupStateName(next), groupStateName(previous));
}

double CustomerGroup::tuning(const char* valueName, double fallback) const {
    const Customer* m = main();
    return m ? m->calcValue(valueName, fallback) : calcValue(valueName, fallback);
}

// The state is looked at before the place: a table group in the queue or at the checkout uses the
// queue's multiplier. The disco shares the counter's. A drop time of 10000 with a multiplier of
// 1.5 gives 15000 ms.
Millis CustomerGroup::dropTime() const {
    const char* multiplier =
        state_ == GroupState::Queue || state_ == GroupState::Paying || state_ == GroupState::WaitingAtCheckout
            ? "queueMoodDurationMultiplier"
        : place_ == Place::Table ? "tableMoodDurationMultiplier"
                                 : "counterMoodDurationMultiplier";
    return static_cast<Millis>(tuning("moodDropTime", 10000) * tuning(multiplier, 1));
}

// Finding a place.

void CustomerGroup::arrive() {
    // A group arrives once; a second call would make it join the line again.
    if (arrived_)
        return;
    arrived_ = true;
    CruLevel* l = level();
    if (!l)
        return;
    // A place free on arrival is taken at once, without the delay that seek keeps.
    if (Station* free = l->freeStationFor(*this)) {
        goTo(*free);
        return;
    }
    setState(GroupState::Queue);
    // Only the main guest holds a spot in the line; the others stand behind it.
    if (Customer* m = main())
        lineSpot_ = l->room().queueIn.join(*m);
    walkInLine();
    showBalloon();
}

void CustomerGroup::walkInLine() {
    CruLevel* l = level();
    if (!l)
        return;
    const Point spot = l->room().queueIn.placeFor(lineSpot_);
    for (std::size_t k = 0; k < customers_.size(); ++k)
        if (Customer* c = customers_[k].get()) {
            // The third guest (k 2) stands at (-48, 16) from the spot.
            const Point at = spot + kFollowerStep * static_cast<double>(k);
            if (c->x != at.x || c->y != at.y)
                c->walkTo(at);
        }
}

void CustomerGroup::seek(Millis dt) {
    CruLevel* l = level();
    Customer* m = main();
    if (!l || !m)
        return;
    // The line moved up: walk forward.
    const auto spot = l->room().queueIn.spotOf(*m);
    // Either the line has moved or the main guest has no spot any more. In the second case it
    // joins again, and the group walks only if that gave it a spot.
    if (spot != lineSpot_ || !spot) {
        if (!spot)
            lineSpot_ = l->room().queueIn.join(*m);
        else
            lineSpot_ = spot;
        if (lineSpot_ != spot || spot)
            walkInLine();
    }
    if (patienceGone_)
        return; // it is on its way out
    Station* free = l->freeStationFor(*this);
    // The wait counts only while a place is free. When the place is taken after 2900 ms, it starts
    // again from 0.
    seekWait_ = free ? seekWait_ + dt : 0;
    // Asking for the first group waiting keeps the line's order: a group further back leaves the
    // place to the one in front.
    if (free && seekWait_ >= kSeekDelay && l->firstWaitingFor(*free) == this)
        goTo(*free);
}

void CustomerGroup::goTo(Station& target) {
    // The place is claimed before the tasks run, so it is kept for the group on its way. If the
    // group leaves first, leave finds the station by what it holds and gives it back.
    target.comeIn(*this);
    addTasks(Record::list({Record::make({{"class", "LeaveStationTask"}}),
                           Record::make({{"class", "PlaceCustomerTask"}, {"target", target.shared_from_this()}})}));
}

// Gives up the spot in the line and the station, whichever it has, but the group stays in the
// level and can be placed again.
void CustomerGroup::leaveStation() {
    CruLevel* l = level();
    if (!l)
        return;
    if (Customer* m = main())
        l->room().queueIn.leave(*m);
    lineSpot_.reset();
    if (Station* s = station_.get())
        s->leave(*this);
    station_.reset();
}

void CustomerGroup::placeAt(Station& target) {
    CruLevel* l = level();
    // A placing task may come after the group has left; it must not bring the group back.
    if (!l || left_)
        return;
    if (Customer* m = main())
        l->room().queueIn.leave(*m);
    lineSpot_.reset();
    station_ = Ref<Station>(std::static_pointer_cast<Station>(target.shared_from_this()));
    target.comeIn(*this);
    // Set before the walks are queued, because customerSettled moves the group on only in this
    // state.
    setState(GroupState::WalkingToStation);
    removeBalloon();
    settled_ = 0;
    const std::vector<Point> places = target.placesFor(*this);
    // The tasks below hold the group and the guest by shared pointers, so both still exist when
    // the walk ends.
    auto self = std::static_pointer_cast<CustomerGroup>(shared_from_this());
    for (std::size_t k = 0; k < customers_.size(); ++k) {
        Customer* c = customers_[k].get();
        if (!c)
            continue;
        // Being given a place ends the waiting: the entry tasks go.
        l->tasks().cancelAllTasksFor(*c);
        auto cref = std::static_pointer_cast<Customer>(c->shared_from_this());
        auto sit = Function::make("sit", [self, cref, k](Object*, Args) {
            if (Station* s = self->station())
                s->settle(*cref, k);
            self->customerSettled(*cref);
            return Value();
        });
        // A guest for whom the station has no place goes to the station's own point: with 3
        // places, that is the fourth guest (k 3).
        const Point to = k < places.size() ? places[k] : Point{target.x, target.y};
        c->addTasks(Record::list({Record::make({{"class", "WalkToTask"}, {"target", toValue(to)}}),
                                  Record::make({{"class", "CallTask"}, {"func", sit}})}));
    }
}

void CustomerGroup::customerSettled(Customer&) {
    // The last guest to settle moves the group on; in a group of 3 the first two calls end here. A
    // group that has changed state in the meantime is left alone.
    if (++settled_ < customers_.size() || state_ != GroupState::WalkingToStation)
        return;
    // Dancers order straight away, without thinking first.
    if (place_ == Place::Disco)
        startOrdering();
    else
        startThinking();
}

// At the place.

void CustomerGroup::startThinking() {
    // Also entered between the steps of an order, from onOrderDelivered.
    setState(GroupState::Thinking);
    for (const auto& c : customers_)
        if (c)
            c->act(c->sitting() ? "READ" : "IDLE");
    if (Customer* m = main())
        m->setEmotion("THINKING");
}

void CustomerGroup::startOrdering() {
    CruLevel* l = level();
    Customer* m = main();
    if (!l || !m)
        return;
    m->setEmotion("");
    // An order from the descriptor, or one with a step still open, is kept. That is how the second
    // step of an order follows the first instead of a new order.
    if (order_.empty() || !order_.currentStep())
        order_ = Order::from(*l->createOrder(orderSteps, orderSize, *m));
    setState(GroupState::Ordering);
    mood_.served();
    for (const auto& c : customers_)
        if (c)
            c->act(place_ == Place::Disco ? "DANCE" : c->sitting() ? "SIT" : "IDLE");
    // Comes after the loop, which would otherwise replace the main guest's gesture at once. It
    // plays once, then Customer::update goes back to the pose given here.
    m->act("ORDER", 1, place_ == Place::Disco ? "DANCE" : m->sitting() ? "SIT" : "IDLE");
    m->playSample("SOUND_CUSTOMER_ORDER");
    showBalloon();
}

bool CustomerGroup::canTakeFromTray() const {
    CruLevel* l = level();
    if (!l || state_ != GroupState::Ordering)
        return false;
    for (const auto& item : l->tray().items())
        if (item.complete && order_.wants(item.product))
            return true;
    return false;
}

bool CustomerGroup::onClick() {
    CruLevel* l = level();
    if (!l)
        return false;
    // A waiting group is selected rather than worked on; leave drops the selection again.
    if (state_ == GroupState::Queue) {
        l->selectObject(this);
        return true;
    }
    // Dancers take no clicks while they order; table and counter groups go through the base
    // class's handling of work.
    if (state_ == GroupState::Ordering && place_ != Place::Disco)
        return LevelObject::onClick();
    return false;
}

bool CustomerGroup::allowWork(Character*) {
    return canTakeFromTray();
}

Point CustomerGroup::workPosition() const {
    if (Station* s = station())
        return s->workPointFor(*this);
    const Customer* m = main();
    return m ? Point{m->x, m->y + 40} : Point{x, y};
}

bool CustomerGroup::onWorkStart(Task& work) {
    // Asked again although allowWork has asked before: the tray or the group's state may have
    // changed since.
    if (!canTakeFromTray())
        return false;
    work.timer.duration = kHandOver;
    if (auto* worker = dynamic_cast<SpriteExt*>(work.actor()))
        worker->playAnimation("SERVE", 1, -1, SpriteExt::WhenFinished::Default);
    return true;
}

void CustomerGroup::onWorkFinish(Task&) {
    CruLevel* l = level();
    if (!l || state_ != GroupState::Ordering)
        return;
    const auto* step = order_.currentStep();
    const std::size_t stepSize = step ? step->size() : 0;
    std::size_t delivered = 0;
    bool more = true;
    // Removing a product changes the tray's list, so the inner loop stops after each one and the
    // search starts again from the front. It ends when no finished item is wanted.
    while (more) {
        more = false;
        for (const auto& item : l->tray().items())
            if (item.complete && order_.wants(item.product)) {
                // A copy, because the item may be gone once the tray has removed it.
                const std::string product = item.product;
                l->tray().removeProduct(product);
                order_.removeProduct(product);
                if (Station* s = station())
                    s->serve(*this, product);
                l->onDelivered(product);
                ++delivered;
                more = true;
                break;
            }
    }
    if (delivered == 0)
        return;
    // The record is made after the removals, so it shows the order without what was just handed
    // over.
    l->onDeliver(std::make_shared<Record>(order_.toRecord()), shared_from_this());
    playSample("SOUND_FOOD_DELIVERED");
    // With the fallback values, a step of 3 products brought in one go earns 3 * 10 here and 3 * 5
    // for being whole, 45 in all.
    money_ += tuning("moneyPerProduct", 10) * static_cast<double>(delivered);
    if (order_.stepDone() && delivered == stepSize)
        money_ += tuning("moneyFullOrderAtOncePerProduct", 5) * static_cast<double>(delivered);
    // Prompt service cheers a group up.
    if (mood_.served() * 2 < dropTime())
        mood_.raise();
    if (order_.stepDone())
        onOrderDelivered();
    else
        showBalloon();
}

// The mark is kept on the main guest and limits it to one treat. A group that is not ordering or
// eating takes none, and false tells the caller so.
bool CustomerGroup::acceptSpecialTreat(const std::string& product) {
    Customer* guest = main();
    const bool atPlace = state_ == GroupState::Ordering || state_ == GroupState::Eating;
    if (!guest || !atPlace || guest->get("hasSpecialTreat").truthy())
        return false;
    guest->set("hasSpecialTreat", true);
    guest->createOverhead("PRODUCT" + product, "SOUND_FOOD_DELIVERED");
    return true;
}

void CustomerGroup::onOrderDelivered() {
    removeBalloon();
    // With a step left, the group thinks and orders again, so an order of two steps goes through
    // both states twice.
    if (order_.nextStep()) {
        startThinking();
        return;
    }
    if (place_ == Place::Table)
        startEating();
    else if (place_ == Place::Counter)
        goPay();
    else
        setState(GroupState::Eating); // the dancers dance until they are paid
}

void CustomerGroup::cheerUp() {
    mood_.served();
    mood_.raise();
    for (const auto& c : customers_)
        if (c)
            c->setEmotion("HAPPY");
}

void CustomerGroup::startEating() {
    setState(GroupState::Eating);
    for (const auto& c : customers_)
        if (c)
            c->act("EAT");
}

// Paying and leaving.

void CustomerGroup::goPay() {
    CruLevel* l = level();
    Customer* m = main();
    if (!l || !m)
        return;
    setState(GroupState::WaitingAtCheckout);
    // The station is given up before the walk to the checkout, so another group can have it while
    // this one still waits to pay. It hears that the group is done while the group is still there.
    if (Station* s = station_.get()) {
        s->groupDone(*this);
        s->leave(*this);
    }
    station_.reset();
    // Only the main guest stays to pay; the others walk out now.
    for (std::size_t k = 0; k < customers_.size(); ++k)
        if (Customer* c = customers_[k].get(); c && c != m)
            c->leaveRoom(static_cast<int>(k), std::nullopt);
    lineSpot_ = l->room().queueOut.join(*m);
    inCheckout_ = true;
    m->setSitting(false);
    // Old tasks go before the new walk, so that none of them pulls the guest away from the
    // checkout.
    l->tasks().cancelAllTasksFor(*m);
    m->walkTo(l->room().queueOut.placeFor(lineSpot_));
    showBalloon();
}

// Starts a countdown that update runs down to pay. Calls during the countdown or after paying are
// ignored, so the first delay stands and the group pays once.
void CustomerGroup::handleCustomerPay(Millis delay) {
    if (paid_ || payIn_)
        return;
    payIn_ = delay;
}

// A group with hand-overs keeps the money counted there. For 4 products without one, the fallback
// values give 4 * (10 + 5) = 60.
void CustomerGroup::handleGroupMoneyAndTips(Millis delay) {
    // What came without a hand-over (the disco's records) is paid for here, each step having come whole.
    if (money_ == 0)
        money_ = (tuning("moneyPerProduct", 10) + tuning("moneyFullOrderAtOncePerProduct", 5)) *
                 static_cast<double>(order_.productCount());
    handleCustomerPay(delay);
}

void CustomerGroup::pay() {
    CruLevel* l = level();
    Customer* m = main();
    if (!l || paid_)
        return;
    // Set before leave is called, because leave counts an unpaid group as one that left angry.
    paid_ = true;
    const int hearts = mood_.hearts();
    double tip = hearts >= 5   ? tuning("tipExstatic", 30)
                 : hearts == 4 ? tuning("tipHappy", 20)
                 : hearts == 3 ? tuning("tipNormal", 10)
                               : 0;
    if (place_ == Place::Table)
        tip *= tuning("tableTipMultiplier", 1);
    const double bonus = l->service().paid(m ? m->base : std::string(),
                                           {tuning("moneyCustomerChain", 11), tuning("moneySameCustomerType", 11)});
    // Rounded once, on the sum: money 45, the happy tip 20 at a table multiplier of 1.5 and a
    // bonus of 11 give 45 + 30 + 11 = 86 points.
    const auto points = static_cast<std::int64_t>(std::lround(money_ + tip + bonus));
    const Point at = m ? m->floaterPosition() : Point{x, y};
    l->handleScore(static_cast<double>(points), at.x, at.y, false, 0);
    l->showScoreFloater("+" + std::to_string(points), at, points);
    if (m)
        m->playSample("SOUND_CUSTOMER_PAY");
    if (place_ != Place::Disco) // dancers dance on for a while after they are paid
        leave();
}

void CustomerGroup::leaveAngry() {
    CruLevel* l = level();
    if (!l || left_)
        return;
    for (const auto& c : customers_)
        if (c)
            c->setEmotion("ANGRY");
    if (Customer* m = main())
        m->playSample("SOUND_CUSTOMER_ANGRY");
    leave();
}

void CustomerGroup::leave() {
    CruLevel* l = level();
    // Paying, lost patience, the entry task and scripts can all lead here, so only the first call
    // counts.
    if (!l || left_)
        return;
    if (!paid_)
        l->service().leftAngry(); // nothing is deducted: the group simply goes without paying
    left_ = true;
    removeBalloon();
    // Drops the group's own tasks too, such as a placing queued by goTo.
    l->tasks().cancelAllTasksFor(*this);
    if (Station* s = station_.get()) {
        // The station counts the group as done only if it was eating or had got past the first
        // step of its order.
        if (state_ == GroupState::Eating || order_.currentStepIndex() > 0)
            s->groupDone(*this);
        s->onCharactersLeave(*this);
    }
    // Also a place that was kept for the group on its way there.
    for (const auto& s : l->seating().stations())
        if (s && s->holds(*this))
            s->leave(*this);
    station_.reset();
    // A group can leave from any state, so its main guest is taken out of both lines.
    if (Customer* m = main()) {
        l->room().queueIn.leave(*m);
        l->room().queueOut.leave(*m);
    }
    if (l->selectedObject() == this)
        l->resetSelectedObject();
    // From here on update only waits for the guests to be gone.
    setState(GroupState::Leaving);
    for (std::size_t k = 0; k < customers_.size(); ++k)
        if (Customer* c = customers_[k].get())
            c->leaveRoom(static_cast<int>(k), std::nullopt);
}

// An empty Ref counts as gone, and so does a group that never had a guest.
bool CustomerGroup::allGone() const {
    return std::none_of(customers_.begin(), customers_.end(),
                        [](const Ref<Customer>& c) { return c && !c->isRemoved(); });
}

// Time.

void CustomerGroup::update(Millis dt) {
    LevelObject::update(dt);
    CruLevel* l = level();
    if (!l)
        return;
    // Stands before the early returns, so the balloon still follows the bars while the story holds
    // the groups.
    if (OrderBalloon* b = balloon_.get(); b && l->storyBars())
        b->bandBottom = l->storyBars()->coveredTop();
    // Comes before the story check, so a group on its way out is still removed during a story.
    if (state_ == GroupState::Leaving) {
        if (allGone()) {
            l->onGroupGone(*this);
            removeFromParent();
        }
        return;
    }
    // The story holds the groups still.
    if (l->inStoryMode())
        return;
    inState_ += dt;
    if (payIn_) {
        *payIn_ -= dt;
        if (*payIn_ <= 0) {
            // The countdown is cleared before paying, and update stops afterwards because pay may
            // have made the group leave; the switch below must not act on it.
            payIn_.reset();
            pay();
            return;
        }
    }
    Customer* m = main();
    switch (state_) {
    case GroupState::Queue:
        seek(dt);
        break;
    case GroupState::Thinking:
        if (inState_ >= (m ? m->thinkTime : 6000))
            startOrdering();
        break;
    case GroupState::Eating:
        // The dance time counts from the start of this state, not from the payment: dancers paid
        // after 8000 ms with a dance time of 6000 leave at the next update.
        if (place_ == Place::Table && inState_ >= (m ? m->eatTime : 15000))
            goPay();
        else if (place_ == Place::Disco && paid_ && inState_ >= tuning("danceTime", 6000))
            leave();
        break;
    case GroupState::WaitingAtCheckout:
        if (m && inCheckout_) {
            const auto spot = l->room().queueOut.spotOf(*m);
            if (!spot)
                lineSpot_ = l->room().queueOut.join(*m);
            // Looked at when the line has moved or the guest has stopped walking. Paying begins
            // only when the guest stands exactly on its spot; until then it is sent there again.
            if (lineSpot_ != spot || (!m->walking() && spot)) {
                lineSpot_ = l->room().queueOut.spotOf(*m);
                const Point at = l->room().queueOut.placeFor(lineSpot_);
                if (m->x != at.x || m->y != at.y)
                    m->walkTo(at);
                else if (lineSpot_)
                    setState(GroupState::Paying);
            }
        }
        break;
    case GroupState::Paying:
        if (m) {
            // The line can still move up in this state; the guest follows it without going back to
            // waiting.
            const auto spot = l->room().queueOut.spotOf(*m);
            const Point at = l->room().queueOut.placeFor(spot);
            if (!m->walking() && (m->x != at.x || m->y != at.y))
                m->walkTo(at);
        }
        break;
    default:
        break;
    }
    // Patience runs only while the group needs the player; walking, thinking and eating cost no
    // mood.
    const bool waitsForPlayer = state_ == GroupState::Queue || state_ == GroupState::Ordering ||
                                state_ == GroupState::WaitingAtCheckout || state_ == GroupState::Paying;
    // wait stands last in the condition, so no waiting time is counted while the mood is held or a
    // payment is counting down.
    if (waitsForPlayer && moodDropEnabled && !payIn_ && mood_.wait(dt, dropTime())) {
        if (state_ == GroupState::Queue)
            patienceGone_ = true; // its queueing ends, and the first guest's next task takes the group out
        else
            leaveAngry();
    } else if (waitsForPlayer && state_ != GroupState::Queue && mood_.hearts() == 0) {
        leaveAngry(); // no heart left, whichever way it lost them
    }
    // Fetched again here, because leaving angrily has removed the balloon by now.
    if (OrderBalloon* b = balloon_.get())
        b->setHearts(mood_.hearts(), mood_.warning(dropTime(), static_cast<Millis>(tuning("moodDropWarning", 5000))));
}

// The balloon over the group.

void CustomerGroup::showBalloon() {
    CruLevel* l = level();
    if (!l)
        return;
    // The balloon is built anew for each change, so nothing of the old content stays.
    removeBalloon();
    Point tip;
    if (Station* s = station())
        tip = s->balloonPoint(*this);
    else if (Customer* m = main())
        tip = {m->x, m->y - 150};
    auto made = l->floaterLayer().newChild(Record{{"class", "OrderBalloon"}, {"x", tip.x}, {"y", tip.y}});
    auto balloon = std::dynamic_pointer_cast<OrderBalloon>(made);
    if (!balloon)
        return;
    balloon_ = Ref<OrderBalloon>(balloon);
    // In the queue neither case applies, and the balloon shows only the hearts.
    if (state_ == GroupState::Ordering && order_.currentStep())
        balloon->showOrder(*order_.currentStep());
    else if (state_ == GroupState::WaitingAtCheckout || state_ == GroupState::Paying)
        balloon->showPay();
    balloon->setHearts(mood_.hearts(), false);
    // An ordering group at a station keeps its balloon at the station's point; otherwise the
    // balloon goes along with the main guest, who may still walk.
    balloon->follow(state_ == GroupState::Ordering && station() ? nullptr : main());
}

void CustomerGroup::removeBalloon() {
    if (OrderBalloon* b = balloon_.get())
        b->removeFromParent();
    balloon_.reset();
}

} // namespace crumb
