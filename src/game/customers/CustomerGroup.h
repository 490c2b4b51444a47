#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/customers/Mood.h"
#include "game/customers/Order.h"
#include "game/objects/Object.h"

namespace crumb {

class Customer;
class OrderBalloon;
class Station;

enum class Place { Table, Counter, Disco };

/// Where a group is in its visit, from the door to the door.
enum class GroupState {
    Entering,          ///< walking in
    Queue,             ///< waiting in the entrance queue for a place
    WalkingToStation,  ///< "walking to station"
    Thinking,          ///< reading the menu
    Ordering,          ///< waiting for its order: "Ordering"
    Eating,            ///< at the table
    WaitingAtCheckout, ///< on its way to pay: "waiting at checkout"
    Paying,            ///< at a spot of the checkout queue: "Paying"
    Leaving,           ///< on the way out, paid or not
};
const char* groupStateName(GroupState state);

/// Customers who came together: they wait for a place together, order together, and leave together. The group is
/// an actor of its own, so that the seating runs in its queue; its customers walk in the room.
class CustomerGroup : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    /// Builds the customers and sends them in.
    void onInitialized();

    GroupState state() const { return state_; }
    void setState(GroupState state);
    Place place() const { return place_; }
    const std::vector<Ref<Customer>>& customers() const { return customers_; }
    Customer* main() const;
    Station* station() const { return station_.get(); }
    Order& order() { return order_; }
    const Mood& mood() const { return mood_; }
    bool paid() const { return paid_; }

    /// A guest's queueing began: the group looks for a place, or waits in the entrance queue.
    void arrive();
    /// Whether the group's patience ran out while it waited for a place.
    bool patienceGone() const { return patienceGone_; }
    /// The group goes to the station: it leaves the queue, walks there and takes its places.
    void placeAt(Station& station);
    /// Leaves the place it is at (the queue, or its station).
    void leaveStation();
    /// A guest has reached its place.
    void customerSettled(Customer& customer);

    bool onClick() override;
    bool allowWork(Character* actor) override;
    Point workPosition() const override;
    bool onWorkStart(Task& work) override;
    void onWorkFinish(Task& work) override;
    /// Whether the tray holds something that the group's current step wants.
    bool canTakeFromTray() const;
    /// Everything the group ordered for this step has come (the disco's records count too).
    void onOrderDelivered();
    /// A special treat from the tray: a group at its place takes one, for its main guest. True when it took it.
    bool acceptSpecialTreat(const std::string& product);
    /// The entertainer played to the group: a heart more, and its wait starts afresh.
    void cheerUp();

    /// Pays after the delay: money for the products, tip by mood, chains. Then the group goes.
    void handleCustomerPay(Millis delay);
    void handleGroupMoneyAndTips(Millis delay);
    /// The whole group walks out.
    void leave();

    void update(Millis dt) override;

    std::string placeName;
    int size = 0;
    int orderSize = 0;
    int orderSteps = 1;
    int startMood = 3;
    bool moodDropEnabled = true;
    bool specialFriend = false;

protected:
    bool showsWorkTick() const override { return false; }

private:
    void seek(Millis dt);
    void goTo(Station& station);
    void walkInLine();
    void startThinking();
    void startOrdering();
    void startEating();
    void goPay();
    void pay();
    void leaveAngry();
    void showBalloon();
    void removeBalloon();
    Millis dropTime() const;
    double tuning(const char* valueName, double fallback = 0) const;
    /// Every guest is gone from the room.
    bool allGone() const;

    GroupState state_ = GroupState::Entering;
    Place place_ = Place::Table;
    std::vector<Ref<Customer>> customers_;
    Ref<Station> station_;
    Order order_;
    Mood mood_;
    Ref<OrderBalloon> balloon_;
    Millis inState_ = 0;
    Millis seekWait_ = 0;
    std::size_t settled_ = 0;
    std::optional<std::size_t> lineSpot_;
    std::optional<Millis> payIn_;
    double money_ = 0;
    bool arrived_ = false;
    bool patienceGone_ = false;
    bool paid_ = false;
    bool left_ = false;
    bool inCheckout_ = false;
};

} // namespace crumb
