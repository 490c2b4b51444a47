#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "framework/Point.h"
#include "framework/Ref.h"

namespace crumb {

class Character;
class CruLevel;
class CustomerGroup;
class Environment;
class LevelObject;
class Task;

/// The guided tutorial of the first day: the father leads the player through one counter order and one table
/// order with balloons and arrows, while everything but the arrowed object is locked. It lives as a child of the
/// level ("tutorial"), built by the day's `onLevelInitialized`, and the day's hooks hand it what happens.
class FirstShiftTutorial : public Node {
public:
    static void bind(Classes& classes);

    /// Not started; 0 to 10 while it runs; 100 when it has ended.
    static constexpr int kNotStarted = -1;
    static constexpr int kFinished = 100;

    /// The day's tutorial, or nullptr.
    static FirstShiftTutorial* of(CruLevel& level);

    /// The balloon "DO_TUTORIAL" was answered.
    void onMessageClick(const std::string& command, const std::string& id);
    void onTrigger(const std::string& trigger);
    void onGroupStateEnter(CustomerGroup& group, const std::string& state);
    void onWorkFinish();

    void startTutorial();
    /// Locks every object of the level and the tray, keeping what they were; a second lock keeps the first.
    void disableAllObjects();
    void restoreAllObjects();
    void removeLastMessage();
    /// The tutor's balloon: with `wait` the story holds the shift until the player clicks it, then the trigger
    /// named like the text follows; without, it stays open and the trigger follows at once.
    void doTutorialMessage(const std::string& messageId, bool wait);
    /// An arrow on the object, which alone takes a click; its click goes on as usual, then the step advances.
    void doHintArrow(LevelObject& object, Point offset = {});

    int state() const { return state_; }
    bool active() const { return active_; }
    Character* tutor() const;

private:
    CruLevel& level() const;
    void setState(int state);
    void onArrowObjectClick(LevelObject& object);
    /// The tutor walks back to his place behind the counter.
    void tutorWalks();
    void arrowOn(const char* objectName, Point offset = {});
    void spawn(const char* which);
    void endTutorial();

    int state_ = kNotStarted;
    bool active_ = false;
    std::string currentMessageId_;
    Ref<CustomerGroup> currentGroup_;
    Ref<LevelObject> currentTable_;
    std::optional<bool> trayOldClickable_;
    bool closing_ = false; ///< the closing words are queued
};

/// The hooks of the first day's level file.
void registerFirstShiftHooks(Environment& env);

} // namespace crumb
