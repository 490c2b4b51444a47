/*
 * Runs a memory game in which one character dances a sequence of moves and the player repeats it
 * by tapping buttons. init() draws the sequences, onStart() finds the two dancers and builds the
 * buttons, gotoNextMove() queues the showing, and onClickButton() checks each tap. The stages are
 * linked by named triggers that handleTrigger() maps to methods; some are fired from the end of a
 * task chain, so that a stage waits for the animations before it. A full sequence leads to the
 * next dance, a wrong tap loses, and completing the last dance wins.
 */
#include "game/events/DanceEvent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/events/EventHooks.h"
#include "game/level/CruLevel.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/TaskTree.h"

namespace crumb {

namespace {

/// Where each button stands, from the feet of the character who shows the dance, in the order of the moves.
constexpr std::array<Point, 3> kButtonPos{{{-94, -193}, {-28, -246}, {29, -191}}};
constexpr double kMoveFrameTime = 75;
constexpr int kMostOfOneMove = 3;

Record animationOf(Object& actor, const std::string& animation, bool wait, double frameTime = 150) {
    return Record{{"class", "PlayAnimationTask"}, {"actor", actor.shared_from_this()},
                  {"animation", animation},       {"cycles", 1},
                  {"frameTime", frameTime},       {"wait", wait}};
}

Record waitOf(Object& actor, Millis ms) {
    return Record{{"class", "Task"}, {"actor", actor.shared_from_this()}, {"duration", ms}};
}

Record frameOf(Object& actor, int frame) {
    return Record{
        {"class", "SetTask"}, {"actor", actor.shared_from_this()}, {"values", Record::make({{"frame", frame}})}};
}

Record triggerOf(const std::string& trigger) {
    return Record{{"class", "TriggerTask"}, {"trigger", trigger}};
}

} // namespace

void DanceEvent::bind(Classes& classes) {
    classes.derive<DanceEvent>("DanceEvent", "Event")
        .field("mainCharacter", &DanceEvent::mainCharacter)
        .field("playCharacter", &DanceEvent::playCharacter)
        .field("danceMoves", &DanceEvent::danceMoves)
        .field("indexDance", &DanceEvent::indexDance)
        .field("indexMove", &DanceEvent::indexMove)
        .method("gotoNextDance", &DanceEvent::gotoNextDance)
        .method("gotoNextMove", &DanceEvent::gotoNextMove)
        .method("onClickButton", &DanceEvent::onClickButton);
}

void DanceEvent::init(const Record& desc) {
    Event::init(desc);
    // Four dances of one entry each; an entry is a number into danceSteps, counted from 1.
    if (!danceMoves)
        danceMoves = Record::list({Record::list({1}), Record::list({2}), Record::list({3}), Record::list({4})});
    // Six picks, no move more than three times; the four dances are made of them.
    std::array<std::string, 6> p;
    std::array<int, 3> times{};
    for (std::string& pick : p) {
        std::size_t move = 0;
        // Draws again until a move with room turns up. This can end each time, since the first
        // five picks use up at most one of the three moves.
        do
            move = static_cast<std::size_t>(engine().random().between(0, 2));
        while (times[move] >= kMostOfOneMove);
        ++times[move];
        pick = choices[move];
    }
    // The dances grow from three moves to six. Picks A, A, B, C, B, C give A A B first and then A
    // C B A.
    danceSteps = {{{p[0], p[1], p[2]},
                   {p[1], p[5], p[4], p[0]},
                   {p[5], p[0], p[1], p[4], p[3]},
                   {p[3], p[2], p[5], p[0], p[1], p[4]}}};
}

void DanceEvent::onInitialized() {
    Event::onInitialized();
    // One step of the bar stands for one dance: onClickButton() adds 1 when a sequence is
    // complete.
    bar().targetValue = static_cast<double>(danceSteps.size());
    bar().value = 0;
    bar().showValue = bar().showTarget = true;
}

Character* DanceEvent::findCharacter(const std::string& characterName) const {
    CruLevel* l = level();
    if (!l)
        return nullptr;
    // The name is tried first as a value of the level, and as a sprite's name only if that gives
    // no character.
    if (auto* held = dynamic_cast<Character*>(l->resolveValue(characterName).object().get()))
        return held;
    return dynamic_cast<Character*>(l->getSpriteExt(characterName));
}

void DanceEvent::onStart() {
    Event::onStart();
    indexDance = 1;
    // gotoNextMove() counts up before it reads, so 0 is the place before the first entry.
    indexMove = 0;
    Character* main = findCharacter(mainCharacter);
    Character* player = findCharacter(playCharacter);
    check(main != nullptr, "the dance's mainCharacter '" + mainCharacter + "' is no character");
    check(player != nullptr, "the dance's playCharacter '" + playCharacter + "' is no character");
    main_ = Ref<Character>(std::static_pointer_cast<Character>(main->shared_from_this()));
    player_ = Ref<Character>(std::static_pointer_cast<Character>(player->shared_from_this()));
    for (Character* dancer : {main, player})
        if (auto* c = dynamic_cast<CruCharacter*>(dancer))
            c->playIdleAnimations = false;
    // The buttons must exist before the first move is shown, since gotoNextMove() finds them by
    // name and skips a move that has none.
    buildButtons(*main);
    fire("next move");
    if (CruLevel* l = level())
        l->hintManager().openHint(Record{{"hintId", "start_dance"}, {"subject", main->shared_from_this()}});
}

void DanceEvent::buildButtons(Character& main) {
    deleteButtons();
    const Point feet = main.anchorPoint();
    // Held weakly by the click handlers, so that a button does not keep the event alive.
    std::weak_ptr<Object> weak = shared_from_this();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string move = choices[i];
        auto made = main.newChild(Record{{"class", "Object"},
                                         {"name", move},
                                         {"x", feet.x + kButtonPos[i].x},
                                         {"y", feet.y + kButtonPos[i].y},
                                         {"anchor", "center"},
                                         {"baseAnimation", "EVENT_DANCE_MOVE_" + move},
                                         {"clickable", true}});
        auto* button = dynamic_cast<LevelObject*>(made.get());
        if (!button)
            continue;
        // The frames are shown one at a time: the plain look until the move is shown.
        button->showFrame(0);
        button->set("onClick", Function::make("danceButtonClick", [weak, move](Object*, Args) {
                        if (auto e = std::dynamic_pointer_cast<DanceEvent>(weak.lock()))
                            e->onClickButton(move);
                        return Value(true);
                    }));
        buttons_.emplace_back(std::static_pointer_cast<LevelObject>(button->shared_from_this()));
    }
}

LevelObject* DanceEvent::button(const std::string& move) const {
    for (const auto& b : buttons_)
        if (LevelObject* o = b.get(); o && o->name == move)
            return o;
    return nullptr;
}

void DanceEvent::fire(const std::string& trigger) {
    if (CruLevel* l = level())
        l->fireTrigger(trigger, nullptr);
}

void DanceEvent::handleTrigger(std::string trigger, RecordPtr data) {
    CruLevel* l = level();
    if (trigger == "next dance") {
        if (l && l->get("eventThanks").isFunction()) {
            Value args[] = {shared_from_this()};
            l->callOperation("eventThanks", args);
        }
        gotoNextDance();
    } else if (trigger == "next move") {
        gotoNextMove();
    } else if (trigger == "enable buttons") {
        setButtonsClickable(true);
    } else if (trigger == "disable buttons") {
        setButtonsClickable(false);
    } else if (trigger == "delete buttons") {
        deleteButtons();
    } else if (trigger == "end event") {
        if (l)
            l->onShiftFinish();
    } else {
        Event::handleTrigger(std::move(trigger), std::move(data));
    }
}

void DanceEvent::setButtonsClickable(bool on) {
    for (const auto& b : buttons_)
        if (LevelObject* o = b.get())
            o->clickable = on;
}

void DanceEvent::deleteButtons() {
    for (const auto& b : buttons_)
        if (LevelObject* o = b.get()) {
            o->clickable = false;
            o->set("obsolete", true);
            o->removeFromParent();
        }
    buttons_.clear();
}

const std::vector<std::string>& DanceEvent::currentSequence() const {
    static const std::vector<std::string> none;
    const Record* dance = danceMoves ? danceMoves->at(static_cast<std::size_t>(indexDance)).record() : nullptr;
    // indexMove is 0 until gotoNextMove() has run, so it is raised to 1 here. For dance 2 the
    // default danceMoves give entry 2 and so danceSteps[1], the one with four moves.
    const Value entry = dance ? dance->at(static_cast<std::size_t>(std::max(indexMove, 1))) : Value();
    const auto n = static_cast<std::size_t>(entry.asNumber(0));
    return n >= 1 && n <= danceSteps.size() ? danceSteps[n - 1] : none;
}

void DanceEvent::gotoNextMove() {
    CruLevel* l = level();
    if (!l || completed)
        return;
    // Taps stay off while the dance is shown; the chain's last task turns them on again.
    fire("disable buttons");
    ++indexMove;
    clicked.clear();
    const Record* dance = danceMoves ? danceMoves->at(static_cast<std::size_t>(indexDance)).record() : nullptr;
    // An index past the dance's entries, or an entry without a sequence, is reported here instead
    // of giving a showing with no moves.
    check(dance && !dance->at(static_cast<std::size_t>(indexMove)).isNil() && !currentSequence().empty(),
          "dance " + std::to_string(indexDance) + " of the dance event has no moves");
    Character* main = main_.get();
    if (!main)
        return;
    // One chain: each move lights its button while the teacher dances it.
    TaskTree& tree = l->tasks().newAnimation("danceAnimations");
    // `at` is the node that the next task hangs on, so the tasks follow one another; 1000 ms pass
    // before the first button's turn.
    TreeNode* at = &tree.root().add(Record{{"class", "Task"}, {"duration", 1000}});
    for (const std::string& move : currentSequence()) {
        LevelObject* b = button(move);
        if (!b)
            continue;
        at = &at->atEnd(waitOf(*b, 800));
        at = &at->atEnd(frameOf(*b, 1));
        TreeNode& shown = at->atEnd(waitOf(*b, 2000));
        // The dancing is set beside the 2000 ms wait and the chain goes on from the dancing, so
        // the button's return to its plain frame follows the dancer.
        TreeNode& danced = shown.also(animationOf(*main, move, true, kMoveFrameTime));
        at = &danced.atEnd(frameOf(*b, 0));
    }
    Record idle = animationOf(*main, "IDLE", false);
    at = &at->atEnd(idle);
    at->atEnd(triggerOf("enable buttons"));
}

void DanceEvent::onClickButton(std::string move) {
    Character* player = player_.get();
    if (!player || completed)
        return;
    clicked.push_back(move);
    const std::vector<std::string>& sequence = currentSequence();
    // The taps so far must be the start of the sequence: for A B C, A then C is wrong at the
    // second tap. The size test comes first and keeps the loop from reading past the sequence's
    // end.
    bool wrong = clicked.size() > sequence.size();
    for (std::size_t i = 0; i < clicked.size() && !wrong; ++i)
        wrong = clicked[i] != sequence[i];
    if (wrong) {
        fire("disable buttons");
        fire("delete buttons");
        player->playSample("SND_MINIGAME_UNSUCCESSFUL:sound");
        // The wrong move is still danced before the day ends, as endAfter() queues its trigger
        // behind these tasks.
        player->addTasks(Record::list({std::make_shared<Record>(animationOf(*player, move, true, kMoveFrameTime)),
                                       std::make_shared<Record>(animationOf(*player, "IDLE", true)),
                                       std::make_shared<Record>(waitOf(*player, 450))}));
        call(hooks::eventLost);
        // lastStory() is read after the hook has run, so it reflects what the hook has done.
        endAfter(*player, lastStory() != nullptr);
        return;
    }
    player->addTasks(Record::list({std::make_shared<Record>(animationOf(*player, move, true, kMoveFrameTime)),
                                   std::make_shared<Record>(waitOf(*player, 160)),
                                   std::make_shared<Record>(animationOf(*player, "IDLE", true))}));
    if (clicked.size() == sequence.size()) {
        // Off at once and not when the animation ends: one more tap would make `clicked` longer
        // than the sequence and count as wrong.
        fire("disable buttons");
        // Queued behind the dancing, so the next dance waits until the player's character is done.
        player->addTasks(Record::list(
            {std::make_shared<Record>(waitOf(*player, 350)), std::make_shared<Record>(triggerOf("next dance"))}));
        bar().incValue(1);
    } else {
        player->playSample("SND_MINIGAME_CORRECT:sound");
    }
}

void DanceEvent::gotoNextDance() {
    if (completed)
        return;
    const std::size_t dances = danceMoves ? danceMoves->length() : 0;
    // indexDance is still the dance just finished: with four dances, the fourth gives 4 >= 4 and
    // wins.
    if (static_cast<std::size_t>(indexDance) >= dances) {
        fire("disable buttons");
        fire("delete buttons");
        Character* main = main_.get();
        // Queued before endAfter() adds its trigger, which puts a second's pause before the end of
        // the day.
        if (main)
            main->addTasks(std::make_shared<Record>(waitOf(*main, 1000)));
        call(hooks::eventWon);
        if (main)
            endAfter(*main, lastStory() != nullptr);
        return;
    }
    ++indexDance;
    indexMove = 0;
    gotoNextMove();
}

void DanceEvent::endAfter(Character& who, bool storyStarted) {
    // The outcome's story, when the scenes have one, leads on; else the day ends once the dancer is done.
    if (!storyStarted)
        who.addTasks(std::make_shared<Record>(triggerOf("end event")));
}

// The shift can end in the middle of a dance, so the buttons go here too. After an earlier
// deletion the list is empty and both calls do nothing.
void DanceEvent::onShiftFinish() {
    Event::onShiftFinish();
    setButtonsClickable(false);
    deleteButtons();
}

void registerDanceEventModule(Environment& env) {
    env.registerModule("script/events/DanceEvent", [](Environment& e) {
        DanceEvent::bind(e.classes());
        return Value();
    });
}

} // namespace crumb
