#pragma once

#include <optional>

#include "framework/Ref.h"
#include "game/tasks/Task.h"

namespace crumb {

class BalloonDialog;
class LevelObject;

/// A speech balloon over the actor. The task is the balloon's message: the balloon reads the task's keys
/// (`textId` or `text`, `tipSide`, `choices`...) and reports its clicks to the task's `onMessageClick` first. A
/// plain message stays until the player clicks it away; with `needsClick` false it closes itself when its
/// duration ends; with `keepOpen` the task ends at once and leaves the balloon for a RemoveMessageTask; a balloon
/// that asks for an answer (`msgType` "ok", "yesno", "choiceList") holds a story's skip and ends when answered.
class MessageTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    /// With `needsClick`, a click anywhere closes the task's own balloon.
    bool click() override;
    /// Presses the balloon's default answer, then takes the balloon away at once.
    void skip() override;

    BalloonDialog* balloon() const { return dlg_.get(); }

    std::string msgType = "message";
    bool keepOpen = false;
    bool needsClick = true;

private:
    LevelObject* speaker() const;
    /// The balloon while it lives; after that the text id it was shown under.
    Value shown() const;
    void hidePrompt() const;

    Ref<BalloonDialog> dlg_;
};

/// Closes the actor's balloon of `textId`. Without `wait` it ends at once; with any `wait` it waits until the
/// balloon has gone.
class RemoveMessageTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void skip() override;

private:
    LevelObject* speaker() const;
    bool waits_ = false;
};

} // namespace crumb
