#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/events/Event.h"

namespace crumb {

class Character;
class Task;

/// Treasures hidden about the room: the spots (every `SearchSpotsObject`) are never drawn, and a tap on one sends
/// its worker to search it. Halfway through the search a picture over the worker tells what the spot held, a
/// treasure or nothing. Each treasure found is an item done; the last one wins. The treasures are dealt over the
/// spots anew for every play.
class SearchSpotsEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    int getNumItemsTodo() override;
    void showItem(RecordPtr item) override;
    /// Only a spot that holds a treasure is an item done.
    void itemDone(RecordPtr item) override;
    void hideItem(RecordPtr item) override;
    void onTick(Millis dt) override;
    void update(Millis dt) override;

    std::vector<std::string> treasureImageIds;
    std::string noTreasureOverheadImageId = "ICON_THINK:icons";
    /// Played once in the whole event, by the worker who reveals the first treasure.
    std::string foundItemSoundId;
    int objectsFound = 0; ///< searches begun at spots that hold a treasure
    double hintTimer = 5000;
    std::optional<int> numTreasuresToFind;

    /// What the event keeps of a spot.
    struct Spot {
        std::string hiddenItem; ///< the treasure's picture, "" for none
        double timeForOverhead = 0;
        bool overheadShown = false;
        /// Tapped: its worker is held for it until the search, and the walk after it, are over.
        bool held = false;
        bool searched = false; ///< the search is over and only the release waits
        Ref<Character> worker;
        bool clickable = true;
        bool workerStationaryActive = true;
        bool workerBlockWork = false;
    };
    const Spot& spot(std::size_t index) const { return spots_.at(index); }

private:
    Spot& state(EventItem& item) { return spots_.at(indexOf(item)); }
    void deal();
    Value onClick(EventItem& item, LevelObject& object);
    Value onWorkStart(EventItem& item, LevelObject& object, Task& work);
    Value onWorkUpdate(EventItem& item, Task& work, double dt);
    Value onWorkFinish(EventItem& item, LevelObject& object, Task& work);
    /// The worker and the spot are free again, as they were at the tap.
    void release(EventItem& item);

    std::vector<Spot> spots_;
};

} // namespace crumb
