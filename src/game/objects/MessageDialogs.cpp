/*
 * Shows speech balloons for one speaker, keeps track of the open ones, passes on the player's
 * answers and keeps each balloon at the speaker's head. Scripts call operations bound on the
 * speaker's class, which go to its `messages` member. Each kind of message completes a copy of the
 * caller's descriptor and ends in `showPlain`, which builds the node and hands it to `setup`. From
 * there `open_` is the shared state: `setup` adds the entry, `place` walks it to position
 * balloons, and `forget` drops it when the balloon reports that it is gone. A click runs through
 * `clickAction` to `answer`, which asks the handlers and then hides the balloon.
 */
#include "game/objects/MessageDialogs.h"

#include <algorithm>

#include "engine/BalloonDialog.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Numbers.h"
#include "framework/RecordHelpers.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/objects/Object.h"

namespace crumb {

namespace {

constexpr double kScreenWidth = 1024;
/// Room kept between a balloon and the story's top band.
constexpr double kBandMargin = 6;
/// How far the band may push a balloon down over its speaker's head before the words would hide the face.
constexpr double kHeadRoom = 30;
/// Room between a speaker's head and a balloon moved beside it.
constexpr double kBesideHead = 28;
// Upper end of the ids drawn for a balloon that has words but neither a `dialogId` nor a `textId`.
constexpr std::int64_t kHighestRandomId = 999999;
constexpr const char* kInputUnsupported = "Text typing in dialog bubbles has not been implemented yet!";

/// Moves a balloon sideways off the speaker whose head is at `headX` on the screen, towards the middle of the
/// screen, where there is room for the words.
void standBesideTheHead(BalloonDialog& balloon, double headX) {
    // The balloon's left edge on the screen. With the head at 300 and the edge at 200, x grows by
    // 300 + 28 - 200 = 128, so the balloon starts at 328. With the head at 700, the edge at 600
    // and a width of 200, x changes by 672 - 800 = -128, so it ends at 672.
    const double left = balloon.screenPosition().x - balloon.anchorPoint().x;
    if (headX < kScreenWidth / 2)
        balloon.x += headX + kBesideHead - left;
    else
        balloon.x += headX - kBesideHead - (left + balloon.width);
}

/// Sets a key of the descriptor when it has none.
void fill(Record& desc, std::string_view key, Value value) {
    if (!desc.has(Key(key)))
        desc.set(Key(key), std::move(value));
}

/// The id that a balloon or a descriptor goes by: its `dialogId`, else its `textId`.
std::optional<Key> idOf(const Value& dialogId, const Value& textId) {
    // Only a nil `dialogId` gives way to the `textId`. The result is empty when the chosen value
    // cannot serve as a key.
    return Key::from(dialogId.isNil() ? textId : dialogId);
}

/// An id as a name: text as it is, a number as digits.
std::string idText(const Key& id) {
    if (id.isString())
        return id.string();
    // A whole number loses its decimals, so key 2 becomes "2", while 1.5 becomes "1.500000".
    // Choice buttons are named this way, so this text is also the command that their handlers
    // receive.
    if (id.isNumber())
        return isInteger(id.number()) ? std::to_string(static_cast<long long>(id.number()))
                                      : std::to_string(id.number());
    return {};
}

/// The descriptor that a caller hands in: a record, or an object (a message task) whose keys are its fields.
Record descriptorOf(const Value& v) {
    // The result is a separate record, so setting a key on it leaves the caller's own alone. A
    // value that is neither a record nor an object gives an empty descriptor, and the balloon is
    // then built from defaults.
    if (const Record* r = v.record())
        return *r;
    if (auto o = v.object())
        return o->fields();
    return {};
}

/// An offset written as a point record or as a number for x.
Point offsetOf(const Value& v) {
    // A plain 15 means 15 to the right and no change in height. Anything that is neither a number
    // nor a record counts as no offset.
    if (v.isNumber())
        return {v.asNumber(), 0};
    if (const Record* r = v.record())
        return toPoint(*r);
    return {};
}

/// The skip of a message task: the balloon's default button is pressed as if the player had clicked it.
FunctionPtr pressOnSkip(std::string buttonName) {
    // The button is looked up by name when the skip happens, and its click handler is the one that
    // `setup` installed, so a skip takes the same path through `answer` as a tap. If the balloon
    // has no child of that name, as may happen with the caller's own content, nothing is pressed.
    return Function::make("onTaskSkip", [buttonName](Object* self, Args) {
        if (auto* balloon = dynamic_cast<Node*>(self))
            if (Node* button = balloon->getChild(buttonName))
                button->call(hooks::onClick);
        return Value();
    });
}

/// Asks an object's `onMessageClick` when it has one; a failing handler is reported and counts as no answer, so
/// that the balloon still closes.
bool ask(Engine& engine, Object& asked, const std::string& command, const Value& id, const Value& speaker) {
    if (!asked.get("onMessageClick").isFunction())
        return false;
    // Set only once the handler has returned, so a handler that fails leaves it false and the next
    // one in line is asked.
    bool handled = false;
    engine.guard(asked.className() + " onMessageClick", [&] {
        const Value args[] = {command, id, speaker};
        handled = asked.callOperation("onMessageClick", args).truthy();
    });
    return handled;
}

// Binds a script function that works on the speaker's `messages` rather than on the speaker
// itself. Arguments are read by index through `arg`, and one that the script left out reads as
// nil, which lets the operations below supply defaults. `arg` refers to the current call's
// arguments and must not be kept after the call.
template <class F>
void operation(Binder<LevelObject>& b, const char* name, F fn) {
    b.info().set(name, Function::make(name, [fn, name](Object* self, Args args) {
                     auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : Value(); };
                     return fn(detail::self<LevelObject>(self, name).messages, arg);
                 }));
}

// Turns a missing balloon into nil, so that scripts can test the result of a search.
Value balloonValue(BalloonDialog* balloon) {
    return balloon ? Value(balloon->shared_from_this()) : Value();
}

} // namespace

// A name that is not listed falls back to a plain message, so an unknown type still shows its
// words.
MessageDialogs::Kind MessageDialogs::kindNamed(std::string_view msgType) {
    if (msgType == "ok")
        return Kind::Ok;
    if (msgType == "yesno")
        return Kind::YesNo;
    if (msgType == "choiceList")
        return Kind::Choice;
    if (msgType == "input")
        return Kind::Input;
    return Kind::Message;
}

// Registers the script side of the class. The show operations accept a record or a message task,
// through `descriptorOf`, and give back the balloon.
void MessageDialogs::bind(Binder<LevelObject>& b) {
    using Arg = std::function<Value(std::size_t)>;
    operation(b, "showMessageDialog",
              [](MessageDialogs& m, const Arg& a) { return balloonValue(m.showMessage(descriptorOf(a(0)))); });
    operation(b, "showOkMessage",
              [](MessageDialogs& m, const Arg& a) { return balloonValue(m.showOk(descriptorOf(a(0)))); });
    operation(b, "showYesNoMessage",
              [](MessageDialogs& m, const Arg& a) { return balloonValue(m.showYesNo(descriptorOf(a(0)))); });
    operation(b, "showChoiceMessage",
              [](MessageDialogs& m, const Arg& a) { return balloonValue(m.showChoice(descriptorOf(a(0)))); });
    operation(b, "showInputMessage",
              [](MessageDialogs& m, const Arg& a) { return balloonValue(m.showInput(descriptorOf(a(0)))); });
    operation(b, "setupBalloonDialog", [](MessageDialogs& m, const Arg& a) {
        auto* balloon = dynamic_cast<BalloonDialog*>(a(0).object().get());
        check(balloon != nullptr, "setupBalloonDialog needs a balloon");
        return balloonValue(&m.setup(*balloon, descriptorOf(a(1))));
    });
    operation(b, "getMessageDialogAndId", [](MessageDialogs& m, const Arg& a) {
        // Two results travel in one record: the balloon under 1 and its id under 2. Either can be
        // nil; an id that matches no open balloon comes back with only the second.
        auto [balloon, id] = m.balloonAndId(a(0));
        auto both = Record::make();
        both->set(Key(1), balloonValue(balloon));
        both->set(Key(2), id ? id->toValue() : Value());
        return Value(both);
    });
    operation(b, "findMessageDialog", [](MessageDialogs& m, const Arg& a) { return balloonValue(m.find(a(0))); });
    // Both this and `hideMessageDialog` take in other balloons with the same id unless the second
    // argument says otherwise. Removing takes the balloon away directly, while hiding goes through
    // its `onHide` with a time, 0 when none is given.
    operation(b, "removeMessageDialog", [](MessageDialogs& m, const Arg& a) {
        m.remove(a(0), a(1).asBool(true));
        return Value();
    });
    operation(b, "hideMessageDialog", [](MessageDialogs& m, const Arg& a) {
        m.hide(a(0), a(1).asBool(true), static_cast<Millis>(a(2).asNumber(0)));
        return Value();
    });
    operation(b, "onMessagePositionChanged", [](MessageDialogs& m, const Arg&) {
        m.place();
        return Value();
    });
    // The speaker's own answer to a click: it takes none, so the level and the event are asked.
    operation(b, "onMessageClick", [](MessageDialogs&, const Arg&) { return Value(false); });
    b.getter("messageDialogs", [](const LevelObject& o) { return o.messages.openRecord(); });
    // Setting nil clears the offset, which puts `place` back to its default spot at the top centre
    // of the speaker.
    b.info().setAccessors(
        "messageDialogOffset",
        [](const Object& o) {
            const auto& offset = dynamic_cast<const LevelObject&>(o).messages.offset;
            return offset ? toValue(*offset) : Value();
        },
        [](Object& o, const Value& v) {
            auto& offset = dynamic_cast<LevelObject&>(o).messages.offset;
            offset = v.isNil() ? std::nullopt : std::optional<Point>(fromValue<Point>(v));
        });
}

BalloonDialog* MessageDialogs::show(Kind kind, const Record& desc) {
    // A plain message leaves the switch and shares the last return with any value outside the
    // cases.
    switch (kind) {
    case Kind::Ok:
        return showOk(desc);
    case Kind::YesNo:
        return showYesNo(desc);
    case Kind::Choice:
        return showChoice(desc);
    case Kind::Input:
        return showInput(desc);
    case Kind::Message:
        break;
    }
    return showMessage(desc);
}

BalloonDialog* MessageDialogs::showMessage(const Record& desc) {
    return showPlain(desc, Taps::AnyPart);
}

BalloonDialog* MessageDialogs::showOk(const Record& desc) {
    // The defaults go into a copy, so the same descriptor can be shown again without carrying keys
    // added here. A caller's own `content` replaces the button, and `image` then goes unused.
    RecordPtr d = copy(desc);
    fill(*d, "image", "BALLOON_OK:gamescene");
    fill(*d, "content",
         Record::make({{"class", "Button"},
                       {"name", "ok"},
                       {"image", d->get(Key("image"))},
                       {"anchor", "top"},
                       {"setup", buttonSetup("btn")}}));
    // Set outright rather than filled in, so it replaces an `onTaskSkip` that the caller gave.
    d->set(Key("onTaskSkip"), pressOnSkip("ok"));
    return showPlain(*d, Taps::AnyPart);
}

BalloonDialog* MessageDialogs::showYesNo(const Record& desc) {
    RecordPtr d = copy(desc);
    fill(*d, "yesImage", "BALLOON_YES:gamescene");
    fill(*d, "noImage", "BALLOON_NO:gamescene");
    fill(*d, "spacing", 20);
    // Each button stands half the spacing from the centre. With 20, "yes" has its right edge at
    // -10 and "no" its left edge at 10, which leaves 20 between them whatever the widths of the
    // pictures.
    const double half = d->get(Key("spacing")).asNumber() / 2;
    const Value setup = buttonSetup("silent_btn");
    auto answer = [&](const char* name, const char* image, double x, const char* anchor) {
        return Value(Record::make({{"class", "Button"},
                                   {"name", name},
                                   {"image", d->get(Key(image))},
                                   {"x", x},
                                   {"anchor", anchor},
                                   {"setup", setup}}));
    };
    // The pair stands centred, the spacing between them.
    fill(*d, "content",
         Record::make({{"children", Record::list({answer("yes", "yesImage", -half, "topRight"),
                                                  answer("no", "noImage", half, "topLeft")})}}));
    // Skipping the question counts as answering "no".
    d->set(Key("onTaskSkip"), pressOnSkip("no"));
    return showPlain(*d, Taps::AnswersOnly);
}

BalloonDialog* MessageDialogs::showChoice(const Record& desc) {
    // Builds one square button per entry of `choices`: the key becomes the button's name and so
    // the command sent to the handlers, and the value becomes its picture. `width` is the side of
    // a button here, not the width of the balloon.
    RecordPtr d = copy(desc);
    fill(*d, "content", Record::make());
    fill(*d, "spacing", 20);
    fill(*d, "width", 40);
    const double spacing = d->get(Key("spacing")).asNumber(), size = d->get(Key("width")).asNumber();
    Record& children = d->get(Key("content")).record()->child(Key("children"));
    const Record* choices = d->get(Key("choices")).record();
    const double n = choices ? static_cast<double>(choices->size()) : 0;
    // The row is centred: the first button's left edge is half the row to the left.
    double x = -(n / 2 * size + (n - 1) / 2 * spacing);
    // Ends up as the name of the last choice in the record's order, which is the one that a skip
    // presses.
    std::string last;
    const Value setup = buttonSetup("silent_btn");
    if (choices)
        for (const auto& [key, image] : *choices) {
            last = idText(key);
            children.push_back(Record::make({{"class", "Button"},
                                             {"name", last},
                                             {"image", image},
                                             {"x", x},
                                             {"y", 0},
                                             {"width", size},
                                             {"height", size},
                                             {"anchor", "topLeft"},
                                             {"setup", setup}}));
            x += size + spacing;
        }
    d->set(Key("onTaskSkip"), pressOnSkip(last));
    return showPlain(*d, Taps::AnswersOnly);
}

BalloonDialog* MessageDialogs::showInput(const Record& desc) {
    // The missing feature is reported, and the words still appear as a plain message that a tap
    // closes.
    owner_.engine().reportError(owner_.name + " showInputMessage", kInputUnsupported);
    return showMessage(desc);
}

Value MessageDialogs::buttonSetup(std::string_view name) const {
    // Looks the setup up in the script global `setups` at each call; without that record the
    // button gets nil.
    const Record* setups = owner_.engine().env().global("setups").record();
    return setups ? setups->get(Key(name)) : Value();
}

BalloonDialog* MessageDialogs::showPlain(const Record& desc, Taps taps) {
    // Every kind of message passes through here. The id is settled first, because both the node
    // and the registration in `setup` depend on it; then come the defaults, the label and the node
    // itself.
    RecordPtr d = copy(desc);
    if (!d->has(Key("text")))
        fill(*d, "textId", "");
    Value id = d->get(Key("dialogId"));
    if (id.isNil())
        id = d->get(Key("textId"));
    // Reached only when the descriptor has `text` but no id of its own, since a descriptor without
    // `text` was given a `textId` above.
    if (id.isNil())
        id = static_cast<double>(owner_.engine().random().between(1, kHighestRandomId));
    d->set(Key("dialogId"), id);
    fill(*d, "tipType", "point");
    fill(*d, "tipSide", "center");
    fill(*d, "maxLineCount", 4);
    fill(*d, "labelWidth", 200);
    // A content record is the caller's own: it is shared, and takes the defaults itself.
    if (Record* content = d->get(Key("content")).record()) {
        fill(*content, "y", 10);
        fill(*content, "class", "Sprite");
    }
    const RecordPtr words = Record::make({{"class", "Label"},
                                          {"name", "message"},
                                          {"text", d->get(Key("text"))},
                                          {"maxWidth", d->get(Key("labelWidth"))},
                                          {"wrapStyle", "word"},
                                          {"font", d->has(Key("font")) ? d->get(Key("font")) : "FONT_TEXT:default"},
                                          {"anchor", d->has(Key("anchor")) ? d->get(Key("anchor")) : "top"},
                                          {"roundPos", false}});
    const Record node{{"class", "BalloonDialog"},
                      {"owner", owner_.shared_from_this()},
                      {"dialogId", id},
                      {"anchor", "top"},
                      {"topPadding", 18},
                      {"sidePadding", 20},
                      {"bottomPadding", 18},
                      {"textId", d->get(Key("textId"))},
                      {"tipType", d->get(Key("tipType"))},
                      {"tipSide", d->get(Key("tipSide"))},
                      {"maxLineCount", d->get(Key("maxLineCount"))},
                      {"restrictScreenPosition", d->get(Key("restrict"))},
                      {"children", Record::list({words})},
                      {"content", d->get(Key("content"))},
                      {"offset", toValue(offsetOf(d->get(Key("offset"))))},
                      {"onTaskSkip", d->get(Key("onTaskSkip"))}};
    // In a level a balloon lies over the whole room, so that nobody standing in front of the speaker covers it;
    // it follows the speaker each frame (`place`).
    CruLevel* level = owner_.level();
    // Without a level the speaker itself is the parent. `place` converts to the parent's
    // coordinates, so it works with either.
    Node& parent = level ? level->floaterLayer() : static_cast<Node&>(owner_);
    auto* balloon = dynamic_cast<BalloonDialog*>(parent.newChild(node).get());
    check(balloon != nullptr, "a speech balloon must be a BalloonDialog");
    return &setup(*balloon, *d, taps);
}

BalloonDialog& MessageDialogs::setup(BalloonDialog& balloon, const Record& desc) {
    return setup(balloon, desc, Taps::AnyPart);
}

BalloonDialog& MessageDialogs::setup(BalloonDialog& balloon, const Record& desc, Taps taps) {
    // Balloons whose `dialogId` cannot be a key share one fallback key, so a new one replaces the
    // one before.
    const Key id = Key::from(balloon.dialogId).value_or(Key(""));
    // This must come before the new entry is added: `remove` erases entries by id, and would
    // otherwise take the new balloon's registration along with the old one's.
    if (registered(id)) {
        owner_.engine().log().warning("'" + owner_.name + "' shows the message '" + idText(id) +
                                      "' again: the older balloon goes");
        remove(id.toValue(), true);
    }
    open_.push_back({id, Ref<BalloonDialog>(std::static_pointer_cast<BalloonDialog>(balloon.shared_from_this()))});
    // Stays true from here on, so that `openRecord` can tell a speaker that has never spoken from
    // one whose balloons have all closed.
    everOpened_ = true;
    const Ref<Object> speaker(owner_.shared_from_this());
    // This is how an entry leaves the list when a balloon goes after `hide` or by other means. The
    // speaker is reached through a tested reference instead of a captured `this`.
    balloon.whenGone([speaker](BalloonDialog& gone) {
        if (auto* o = dynamic_cast<LevelObject*>(speaker.get()))
            o->messages.forget(gone);
    });
    const FunctionPtr action = clickAction(desc, balloon, id, taps);
    balloon.clickable = true;
    if (Label* words = balloon.message())
        words->clickable = true;
    // The walk starts at the balloon and gives its parts the same handler, which tells them apart
    // by the node clicked. The children must already exist, because a part added later would not
    // get it.
    for (Node* n = &balloon; n; n = n->getNext(&balloon))
        n->set("onClick", action);
    balloon.onShow();
    if (const Value textId = desc.get(Key("textId")); textId.isString() && !textId.asString().empty())
        if (CruLevel* l = owner_.level())
            l->noteLineShown(textId.asString());
    if (balloon.name.empty())
        balloon.name = idText(id).empty() ? "Unnamed Message Dialog" : idText(id);
    // Places the new balloon right away. The bound operation runs `place`, which walks `open_`, so
    // the registration above has to come first.
    owner_.call(hooks::onMessagePositionChanged);
    return balloon;
}

// Makes the handler that the balloon's parts share. An `onClick` in the descriptor replaces it
// entirely: then neither the chain of handlers in `answer` nor the hiding takes place, and `taps`
// has no effect.
FunctionPtr MessageDialogs::clickAction(const Record& desc, BalloonDialog& balloon, const Key& id, Taps taps) const {
    if (FunctionPtr own = desc.get(Key("onClick")).functionPtr())
        return own;
    const Ref<Object> speaker(owner_.shared_from_this());
    const Ref<Object> task(desc.get(Key("task")).object());
    const Ref<Object> self(balloon.shared_from_this());
    const auto hideMs = static_cast<Millis>(desc.get(Key("delayBeforeHide")).asNumber(0));
    return Function::make("onClick", [speaker, task, self, id, hideMs, taps](Object* clicked, Args) {
        auto* o = dynamic_cast<LevelObject*>(speaker.get());
        auto* open = dynamic_cast<BalloonDialog*>(self.get());
        auto* part = dynamic_cast<Node*>(clicked);
        // A balloon that asks a question closes only by an answer: a tap on its words or frame does nothing.
        if (!o || !open || !part || (taps == Taps::AnswersOnly && !dynamic_cast<Button*>(part)))
            return Value(true);
        o->messages.answer(*part, *open, id, task.get(), hideMs);
        return Value(true);
    });
}

// Offers the click to the task, the speaker, the level and the level's event, in that order, and
// stops at the first that returns a true value. The command is the name of the clicked part, such
// as "yes". The answer decides only who else is asked; the balloon is hidden in either case.
void MessageDialogs::answer(const Node& clicked, BalloonDialog& balloon, const Key& id, Object* task, Millis hideMs) {
    Engine& engine = owner_.engine();
    const std::string command = clicked.name;
    const Value idValue = id.toValue();
    const Value speaker = owner_.shared_from_this();
    bool handled = task && ask(engine, *task, command, idValue, speaker);
    if (!handled)
        engine.guard(owner_.name + " onMessageClick",
                     [&] { handled = owner_.call(hooks::onMessageClick, command, idValue); });
    CruLevel* level = owner_.level();
    if (!handled && level)
        handled = ask(engine, *level, command, idValue, speaker);
    if (!handled && level)
        if (auto event = level->get("event").object())
            ask(engine, *event, command, idValue, speaker);
    // Only this balloon is hidden; others that carry the same id stay open.
    hide(Value(balloon.shared_from_this()), false, hideMs);
}

// Accepts a balloon or an id. For a registered balloon the stored id wins over its present
// `dialogId`, as the field may have changed since `setup`. An object that is not a balloon gives
// neither part.
std::pair<BalloonDialog*, std::optional<Key>> MessageDialogs::balloonAndId(const Value& balloonOrId) const {
    if (balloonOrId.isObject()) {
        auto* balloon = dynamic_cast<BalloonDialog*>(balloonOrId.object().get());
        if (!balloon)
            return {nullptr, std::nullopt};
        for (const Open& o : open_)
            if (o.balloon.get() == balloon)
                return {balloon, o.id};
        return {balloon, Key::from(balloon->dialogId)};
    }
    if (!balloonOrId.isString() && !balloonOrId.isNumber())
        return {nullptr, std::nullopt};
    const Key id = *Key::from(balloonOrId);
    if (BalloonDialog* balloon = registered(id))
        return {balloon, id};
    // No entry is stored under this id, so the first open balloon that now carries it as its
    // `dialogId` is taken. The id is returned even when there is none.
    const auto same = carrying(id, nullptr);
    return {same.empty() ? nullptr : same.front(), id};
}

// Unlike `balloonAndId`, this reads the ids from an object's fields, so a message task finds its
// balloon too. It looks only at the ids stored in `setup`, and gives null when no live entry
// matches.
BalloonDialog* MessageDialogs::find(const Value& balloonDescOrId) const {
    std::optional<Key> id;
    if (auto o = balloonDescOrId.object())
        id = idOf(o->get("dialogId"), o->get("textId"));
    else if (const Record* r = balloonDescOrId.record())
        id = idOf(r->get(Key("dialogId")), r->get(Key("textId")));
    else if (balloonDescOrId.isString() || balloonDescOrId.isNumber())
        id = Key::from(balloonDescOrId);
    return id ? registered(*id) : nullptr;
}

void MessageDialogs::remove(const Value& balloonOrId, bool all) {
    auto [balloon, id] = balloonAndId(balloonOrId);
    if (balloon)
        balloon->removeFromParent();
    if (!id)
        return;
    // The others are collected before the entries are erased, because `carrying` finds them
    // through `open_`. Going through this separate list also means that a balloon unregistering
    // itself does not disturb the loop below.
    std::vector<BalloonDialog*> others = all ? carrying(*id, balloon) : std::vector<BalloonDialog*>{};
    std::erase_if(open_, [&](const Open& o) {
        return o.id == *id || std::find(others.begin(), others.end(), o.balloon.get()) != others.end();
    });
    for (BalloonDialog* other : others)
        other->removeFromParent();
}

// Starts the hiding and leaves the entries in place; they go when the balloons report that they
// are gone. Until then a closing balloon still counts as open, and showing its id again makes
// `setup` remove it at once.
void MessageDialogs::hide(const Value& balloonOrId, bool all, Millis ms) {
    auto [balloon, id] = balloonAndId(balloonOrId);
    // Balloons that go at once unregister themselves: take the others first.
    const std::vector<BalloonDialog*> others = all && id ? carrying(*id, balloon) : std::vector<BalloonDialog*>{};
    if (balloon && !balloon->isRemoved())
        balloon->onHide(ms);
    for (BalloonDialog* other : others)
        other->onHide(ms);
}

// In a level the balloons hang in the floater layer and not under the speaker, so they would not
// go with it by themselves.
MessageDialogs::~MessageDialogs() {
    for (const Open& o : open_)
        if (BalloonDialog* balloon = o.balloon.get(); balloon && !balloon->isRemoved())
            balloon->removeFromParent();
}

void MessageDialogs::place() {
    if (open_.empty())
        return;
    const Point anchor = owner_.anchorPoint();
    // Measured from the speaker's anchor point. For a speaker 60 wide with its anchor at (30,
    // 100), the default is (0, -100), and adding the anchor gives (30, 0), the middle of its top
    // edge.
    const Point at = offset.value_or(Point{owner_.width / 2 - anchor.x, -anchor.y});
    const Point onScreen = owner_.toWorld(anchor + at);
    // The loop runs over a copy, so a change to `open_` in the meantime does not upset it.
    for (const Open& o : std::vector<Open>(open_)) {
        BalloonDialog* balloon = o.balloon.get();
        if (!balloon || balloon->isRemoved())
            continue;
        balloon->visible = owner_.shownOnScreen();
        // The balloon's own offset is added on the screen, before the conversion to its parent's
        // coordinates. If the conversion gives no point, the screen position is used as it is.
        const Point tip = onScreen + balloon->offset;
        const Node* parent = balloon->parent();
        const Point local = parent ? parent->toLocal(tip).value_or(tip) : tip;
        balloon->setTipPosition(local.x, local.y);
        if (!balloon->restrictScreenPosition)
            continue;
        // Nor under the story's top band: a speaker at the back of the room has the words lower down.
        const double top = balloon->screenPosition().y - balloon->anchorPoint().y;
        // With the covered part ending at 86 and the balloon's top at 70, it moves down by 16.
        // With its top at 40 it would need 46, more than the head room of 30, so it goes down by
        // 46 and also to the side.
        if (const double covered = coveredTop(); top < covered) {
            const double down = covered - top;
            if (down > kHeadRoom) {
                // So far down that they would hide the speaker: beside the head, pointing at the face.
                balloon->setTipPosition(local.x, local.y + down);
                standBesideTheHead(*balloon, tip.x);
            } else {
                balloon->y += down;
            }
        }
        // Measured last, since moving beside the head can push the balloon over an edge. A left
        // edge at -15 moves it 15 to the right; a left edge at 900 with a width of 200 ends at
        // 1100 and moves it back by 76.
        const double left = balloon->screenPosition().x - balloon->anchorPoint().x;
        if (left < 0)
            balloon->x -= left;
        else if (left + balloon->width > kScreenWidth)
            balloon->x -= left + balloon->width - kScreenWidth;
    }
}

double MessageDialogs::coveredTop() const {
    const CruLevel* level = owner_.level();
    const StoryBars* bars = level ? level->storyBars() : nullptr;
    // Without a level or its bars the limit is 0, the top edge of the screen, so a restricted
    // balloon is still kept from rising above it.
    return bars ? bars->coveredTop() + kBandMargin : 0;
}

bool MessageDialogs::empty() const {
    // Entries whose balloon has been removed but not yet forgotten do not count.
    return std::none_of(open_.begin(), open_.end(), [](const Open& o) { return o.balloon && !o.balloon->isRemoved(); });
}

// Compares the ids stored in `setup`, not the balloons' present `dialogId`; `carrying` does the
// opposite. `setup` clears a live balloon with the same id first, so the first match is enough.
BalloonDialog* MessageDialogs::registered(const Key& id) const {
    for (const Open& o : open_)
        if (o.id == id && o.balloon && !o.balloon->isRemoved())
            return o.balloon.get();
    return nullptr;
}

// Lists the live balloons whose `dialogId` is now `id`, under whatever id they were registered.
// `except` leaves out the one that the caller handles itself; null leaves out none.
std::vector<BalloonDialog*> MessageDialogs::carrying(const Key& id, const BalloonDialog* except) const {
    std::vector<BalloonDialog*> found;
    for (const Open& o : open_) {
        BalloonDialog* balloon = o.balloon.get();
        if (balloon && balloon != except && !balloon->isRemoved() && Key::from(balloon->dialogId) == id)
            found.push_back(balloon);
    }
    return found;
}

void MessageDialogs::forget(const BalloonDialog& balloon) {
    // Also sweeps out entries whose reference has become empty.
    std::erase_if(open_, [&](const Open& o) { return o.balloon.get() == &balloon || !o.balloon; });
}

Value MessageDialogs::openRecord() const {
    // Scripts see nil until the first balloon has opened, and after that a record, which is empty
    // when nothing is open. It is built anew at each call, so changing it does not change `open_`.
    if (!everOpened_)
        return Value();
    auto out = Record::make();
    for (const Open& o : open_)
        if (o.balloon && !o.balloon->isRemoved())
            out->set(o.id, o.balloon->shared_from_this());
    return out;
}

} // namespace crumb
