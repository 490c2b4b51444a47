#pragma once

#include <string>
#include <vector>

#include "game/events/Event.h"

namespace crumb {

class Task;

/// Things mended by tapping: each tap on an item's object counts, shows a burst of sparks where it landed, and
/// moves the object's frames and its bar on; after its `fixAmount` taps the item is done. A target object may
/// show the repair of the whole. Every `FixableObject` of the room is an item.
class ClickFixEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void showItem(RecordPtr item) override;
    void onProgress() override;
    void onItemDone(RecordPtr item) override;
    double getProgress() override;

    double fixAmount = 20;
    bool trackProgressPerItem = true;
    Value tagetObject;
    std::string clickSoundId;
    int clicksDone = 0;
    int clicksTodo = 0;

    struct Taps {
        int done = 0;
        int amount = 0;
    };
    const Taps& taps(std::size_t index) const { return taps_.at(index); }

private:
    Value onClick(EventItem& item, LevelObject& object);
    /// The target's frame for a share of the whole.
    void showWhole(double share);

    std::vector<Taps> taps_;
};

/// Hidden things to find: a tap on one while it shows finds it. Every `HiddenObject` of the room is an item.
class HiddenObjectEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
};

/// Things that pop up at random moments, stay a while and pop back: each one tapped while it is up is
/// collected, at once or by its worker, who walks there. Every `PopupObject` of the room is an item.
class PopupEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void showItem(RecordPtr item) override;
    void onTick(Millis dt) override;
    /// Every item waits a new random time.
    void resetAppearTimers();

    bool canAppearAtTheSameTime = false;
    int itemsActive = 0;

    struct Popup {
        std::string popupAnimation, popbackAnimation;
        double popupFrameTime = 150, popbackFrameTime = 150;
        double stayDuration = 4000;
        double appearMin = 5000, appearMax = 15000;
        bool walkToObject = true;
        bool popupActive = false; ///< up, and its stay counts down
        bool collecting = false;  ///< tapped: its worker is on the way
        double stayTimer = 0;
        double appearTimer = 0;
        bool shown = false;
    };
    const Popup& popup(std::size_t index) const { return popups_.at(index); }

private:
    Popup& state(EventItem& item) { return popups_.at(indexOf(item)); }
    void popUp(EventItem& item, LevelObject& object);
    void popBack(EventItem& item, LevelObject& object);
    void gone(EventItem& item, LevelObject& object);
    void drawAppearTimer(Popup& popup);
    Value onClick(EventItem& item, LevelObject& object);
    Value onWorkStart(LevelObject& object, Task& work);
    Value onWorkFinish(EventItem& item, Task& work);

    std::vector<Popup> popups_;
};

} // namespace crumb
