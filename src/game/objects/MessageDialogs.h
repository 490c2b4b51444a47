#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Millis.h"
#include "framework/Function.h"
#include "framework/Hook.h"
#include "framework/Key.h"
#include "framework/Point.h"
#include "framework/Record.h"
#include "framework/Ref.h"

namespace crumb {

class BalloonDialog;
class LevelObject;
class Node;
template <class T>
class Binder;

namespace hooks {

/// The speaker has moved, or its balloons have changed: their tips go back onto it.
inline constexpr Hook<void()> onMessagePositionChanged{"onMessagePositionChanged"};
/// A click on a balloon, with the name of the part clicked ("ok", "yes", a choice, "message") and the balloon's
/// id; true when it was handled. The level, an event and a message task take the speaker as a third argument.
inline constexpr Hook<bool(std::string, Value)> onMessageClick{"onMessageClick"};

} // namespace hooks

/// The speech balloons of one object. Each is a child of the object, built from a message descriptor (the text
/// or text id, the tip, buttons or pictures under the words) and open under its dialog id until it is removed or
/// has hidden and gone; one id has one open balloon. A click on a balloon asks the message task, the speaker, the
/// level and the running event in turn what it means, and closes that balloon.
class MessageDialogs {
public:
    /// What a message task shows, by its `msgType`.
    enum class Kind { Message, Ok, YesNo, Choice, Input };
    /// "ok", "yesno", "choiceList" and "input" ask for an answer; anything else is a plain message.
    static Kind kindNamed(std::string_view msgType);

    explicit MessageDialogs(LevelObject& owner) : owner_(owner) {}
    /// The speaker's balloons go with it: they lie in the level's floater layer, not under the speaker.
    ~MessageDialogs();
    MessageDialogs(const MessageDialogs&) = delete;
    MessageDialogs& operator=(const MessageDialogs&) = delete;

    /// The object's balloon operations, and its fields `messageDialogs` and `messageDialogOffset`.
    static void bind(Binder<LevelObject>& binder);

    // Each copies the descriptor before it fills in defaults, and answers the balloon.
    BalloonDialog* show(Kind kind, const Record& desc);
    BalloonDialog* showMessage(const Record& desc);
    /// The words and a button "ok".
    BalloonDialog* showOk(const Record& desc);
    /// The words and the buttons "yes" and "no", side by side.
    BalloonDialog* showYesNo(const Record& desc);
    /// The words and a row of picture buttons, one for each of the `choices`.
    BalloonDialog* showChoice(const Record& desc);
    /// Typing into a balloon is not supported: the fault is reported and the words are shown.
    BalloonDialog* showInput(const Record& desc);
    /// Opens a built balloon: an open one of the same id goes, every part of the balloon gets the click, and the
    /// balloon shows and takes its place over the speaker.
    BalloonDialog& setup(BalloonDialog& balloon, const Record& desc);

    /// A balloon and the id it is open under (its own id when it is not open); or, given an id, the balloon
    /// open under it, else the first open one that carries that id. Anything else gives neither.
    std::pair<BalloonDialog*, std::optional<Key>> balloonAndId(const Value& balloonOrId) const;
    /// The balloon open under an id, or under the id of a balloon or a descriptor (`dialogId`, else `textId`).
    BalloonDialog* find(const Value& balloonDescOrId) const;
    /// Takes the balloon out at once; with `all`, every other open balloon that carries its id too.
    void remove(const Value& balloonOrId, bool all = true);
    /// Asks the balloon to hide over `ms` (and with `all` the others of its id); each stays open until it has gone.
    void hide(const Value& balloonOrId, bool all = true, Millis ms = 0);
    /// Puts the tips of the open balloons on the speaker and keeps the frames on the screen.
    void place();
    bool empty() const;

    /// Where the tips point, from the speaker's anchor point; nothing: the middle of its top edge.
    std::optional<Point> offset;

private:
    enum class Taps { AnyPart, AnswersOnly };
    struct Open {
        Key id;
        Ref<BalloonDialog> balloon;
    };

    BalloonDialog* showPlain(const Record& desc, Taps taps);
    /// How much of the screen's top the story's band covers, with a margin: a balloon stays below it.
    double coveredTop() const;
    /// A button setup of the table `setups`, or nothing.
    Value buttonSetup(std::string_view name) const;
    BalloonDialog& setup(BalloonDialog& balloon, const Record& desc, Taps taps);
    FunctionPtr clickAction(const Record& desc, BalloonDialog& balloon, const Key& id, Taps taps) const;
    /// The click chain: the task, the speaker, the level and the event are asked until one takes the command.
    void answer(const Node& clicked, BalloonDialog& balloon, const Key& id, Object* task, Millis hideMs);
    BalloonDialog* registered(const Key& id) const;
    std::vector<BalloonDialog*> carrying(const Key& id, const BalloonDialog* except) const;
    void forget(const BalloonDialog& balloon);
    /// The open balloons by id, as content reads them; nothing before the first.
    Value openRecord() const;

    LevelObject& owner_;
    std::vector<Open> open_;
    bool everOpened_ = false;
};

} // namespace crumb
