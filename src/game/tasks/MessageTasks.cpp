/*
 * Shows a speech balloon through the speaker's `messages` and closes balloons again. MessageTask
 * settles in init() what may end the message, start() shows the balloon and keeps a reference in
 * dlg_, and update() ends the task once the balloon is no longer found. click() and the timer only
 * ask for the balloon to be hidden, whereas skip() removes it. The task's own fields are handed to
 * the balloon, so they must be complete before start(). RemoveMessageTask works by text id alone
 * and needs no link to the task that opened the balloon.
 */
#include "game/tasks/MessageTasks.h"

#include "engine/BalloonDialog.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Object.h"
#include "game/tasks/TaskLevel.h"

namespace crumb {

namespace {

constexpr Millis kPromptDelay = 2000;

/// The message keys that the task fills when its descriptor leaves them out.
void fillMessageDefaults(Object& task) {
    // Only nil keys are filled, so a 0, false or empty string that was set on purpose stays.
    const std::pair<const char*, Value> defaults[] = {
        {"tipType", "point"}, {"tipSide", "center"}, {"maxLineCount", 4}, {"labelWidth", 200}};
    for (const auto& [key, value] : defaults)
        if (task.get(key).isNil())
            task.set(key, value);
}

} // namespace

void MessageTask::bind(Classes& classes) {
    classes.derive<MessageTask>("MessageTask", "ScriptTask")
        .field("msgType", &MessageTask::msgType)
        .field("keepOpen", &MessageTask::keepOpen)
        .field("needsClick", &MessageTask::needsClick)
        .getter("dlg", [](const MessageTask& t) { return t.dlg_; });
}

void MessageTask::init(const Record& desc) {
    Task::init(desc);
    needsClick = desc.get(Key("needsClick")).asBool(true); // only false turns it off
    // Follows Task::init(), so that the descriptor's values are already in place and are not taken
    // for missing ones.
    fillMessageDefaults(*this);
    set("task", shared_from_this());
    if (MessageDialogs::kindNamed(msgType) != MessageDialogs::Kind::Message) {
        // An answer closes the balloon, and nothing else does: no click, no time, no skip.
        needsUserInput = true;
        needsClick = false;
        skippable = false;
        timer.duration = -1;
    }
    // Comes last, so that it overrides the block above: a question with `keepOpen` is skippable
    // again, and its skip() leaves the balloon alone.
    if (keepOpen)
        skippable = true;
}

LevelObject* MessageTask::speaker() const {
    return dynamic_cast<LevelObject*>(actor());
}

Value MessageTask::shown() const {
    // While the balloon lives it is looked up by itself, which tells it apart from another one
    // with the same text id.
    if (BalloonDialog* b = dlg_.get())
        return b->shared_from_this();
    return get("textId");
}

void MessageTask::hidePrompt() const {
    if (CruLevel* level = levelOf(*this))
        level->hideClickToContinue();
}

std::optional<bool> MessageTask::start() {
    LevelObject* owner = speaker();
    if (!owner)
        return false; // nobody to say it
    BalloonDialog* shownBalloon = owner->messages.show(MessageDialogs::kindNamed(msgType), fields());
    dlg_ = Ref<BalloonDialog>(std::static_pointer_cast<BalloonDialog>(shownBalloon->shared_from_this()));
    if (needsClick)
        if (CruLevel* level = levelOf(*this))
            level->showClickToContinue(kPromptDelay);
    // The first update() then reports the end and hides the prompt, while the balloon stays.
    if (keepOpen)
        return true;
    return std::nullopt;
}

bool MessageTask::update(Millis dt) {
    const bool timeUp = Task::update(dt);
    LevelObject* owner = speaker();
    // Looked up before the hide below. A balloon whose time has just run out still counts as open
    // in this call, so without `keepOpen` the task ends on a later update at the earliest.
    const bool open = owner && owner->messages.find(shown());
    // The timer counts only where neither an answer nor a click is awaited.
    const bool close = timeUp && !needsUserInput && !needsClick;
    if (close && !keepOpen && owner)
        owner->messages.hide(shown());
    const bool done = !open || keepOpen;
    if (done || close)
        hidePrompt();
    return done;
}

// The task does not end here: the next update() that no longer finds the balloon ends it.
bool MessageTask::click() {
    if (!needsClick)
        return false;
    // The task's own balloon, whatever id it was shown under.
    if (LevelObject* owner = speaker())
        owner->messages.hide(shown());
    return true;
}

void MessageTask::skip() {
    // A kept balloon is meant to outlive its task, so a skip must not take it away.
    if (keepOpen)
        return;
    BalloonDialog* b = balloon();
    if (b && b->get("onTaskSkip").isFunction())
        b->callOperation("onTaskSkip");
    // The default answer may have closed the balloon already; a newer balloon of its id is left alone.
    LevelObject* owner = speaker();
    if (owner && b && !b->isRemoved())
        owner->messages.remove(shown());
    hidePrompt();
}

void RemoveMessageTask::bind(Classes& classes) {
    classes.derive<RemoveMessageTask>("RemoveMessageTask", "ScriptTask");
}

void RemoveMessageTask::init(const Record& desc) {
    Task::init(desc);
    waits_ = desc.has(Key("wait")); // any wait, false too
}

LevelObject* RemoveMessageTask::speaker() const {
    return dynamic_cast<LevelObject*>(actor());
}

std::optional<bool> RemoveMessageTask::start() {
    // Checked before the speaker is looked up, so a missing id is reported even when there is no
    // actor.
    check(get("textId").isString(), "A RemoveMessageTask needs a text ID to remove that message");
    if (LevelObject* owner = speaker())
        owner->messages.hide(get("textId"));
    return waits_;
}

bool RemoveMessageTask::update(Millis) {
    LevelObject* owner = speaker();
    const Value textId = get("textId");
    if (!owner || !textId.isString())
        return true;
    // Asked again on each update, so a balloon shown under this id during the wait is closed as
    // well.
    owner->messages.hide(textId);
    return owner->messages.find(textId) == nullptr;
}

void RemoveMessageTask::skip() {
    // Uses remove() where start() uses hide(), so that the balloon goes without a wait.
    if (LevelObject* owner = speaker())
        owner->messages.remove(get("textId"));
}

} // namespace crumb
