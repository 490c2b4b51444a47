#pragma once

#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/events/Event.h"

namespace crumb {

class PartyOrderDisplay;
class Task;

/// Parties that call out orders: at intervals each item's party (at its object) wants a few products drawn from a
/// pool, and the heroine works at the object to hand over from her tray what it wants. An item is served when its
/// last order has come and all of it is delivered, and runs out of time when its own clock ends first. The event
/// is won when every party is served, and lost when any ran out of time.
class ShoutAndMakeEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void showItem(RecordPtr item) override;
    void onTick(Millis dt) override;
    void onProgress() override;
    double getProgress() override;
    void removeDecals(RecordPtr item) override;
    virtual void objectOutOfTime(RecordPtr item);
    virtual void objectAllProductsDone(RecordPtr item);

    Value productPool;
    int numProductsPerOrder = 0;
    int numOrders = 0;
    Millis timeUntilFirstOrder = 0;
    Millis timeUntilNextOrder = 0;
    int numObjectsOutOfTime = 0;
    int numObjectsDone = 0;

    /// A party: what it still wants, how many orders it has yet to call, and its clocks.
    struct Party {
        std::vector<std::string> pool;
        int perOrder = 0;
        int ordersLeft = 0;
        double nextOrderTimer = 0;
        double betweenOrders = 0;
        double timeUntilEnd = 0;
        double duration = 0;
        int maxGroupCount = 9;
        int maxHorizontalSlotCount = 3;
        bool hasOrder = false;
        std::vector<std::string> wanted; ///< the current order's products still to come
        Ref<PartyOrderDisplay> display;
    };
    const Party& party(std::size_t index) const { return parties_.at(index); }

private:
    Party& state(EventItem& item) { return parties_.at(indexOf(item)); }
    void callOrder(EventItem& item);
    void updateOrderOverhead(EventItem& item);
    Value onWorkStart(EventItem& item, LevelObject& object, Task& work);
    Value onWorkFinish(EventItem& item, LevelObject& object, Task& work);

    std::vector<Party> parties_;
};

/// Treats for the guests: a product whose id begins with "#treat-", carried on the tray, goes to the first group
/// served that has none yet and takes it. A given number of treats handed out wins the event. A treat thrown
/// off the tray goes back to its source.
class SpecialTreatEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    int getNumItemsTodo() override;
    /// A product leaves the tray: true when it was a treat, which goes back to its source.
    bool onRemoveProductFromTray(RecordPtr product);
    /// Products were delivered to a group: it may take a treat from the tray as well.
    void onDeliver(RecordPtr order, Value owner);

    int numTreats = 0;
    bool useProgress = false;
};

} // namespace crumb
