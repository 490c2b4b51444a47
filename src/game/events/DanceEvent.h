#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/events/Event.h"

namespace crumb {

class Character;
class Environment;
class LevelObject;

/// One character dances a sequence of moves while the move's button over her head lights up; then the player
/// makes a second character repeat it with the three buttons. Four dances of three to six moves, drawn when the
/// event is built; a wrong move loses at once, the fourth dance repeated wins. The bar counts the dances done.
/// No day of the campaign loads it: a level that wants it loads the module "script/events/DanceEvent".
class DanceEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void onStart() override;
    void handleTrigger(std::string trigger, RecordPtr data) override;
    /// A day that ends during a dance takes the buttons away.
    void onShiftFinish() override;

    void gotoNextDance();
    void gotoNextMove();
    void onClickButton(std::string move);

    /// The moves in the order of their buttons; each is also its button's name and its dancers' animation.
    static constexpr std::array<const char*, 3> choices{"STEP", "TWIRL", "DIP"};
    /// The move sequence that the current dance dances.
    const std::vector<std::string>& currentSequence() const;
    LevelObject* button(const std::string& move) const;

    std::string mainCharacter;
    std::string playCharacter;
    RecordPtr danceMoves; ///< each dance a list whose first entry is the number of its sequence
    int indexDance = 0;
    int indexMove = 0;
    std::vector<std::string> clicked;
    std::array<std::vector<std::string>, 4> danceSteps;

private:
    Character* findCharacter(const std::string& characterName) const;
    void fire(const std::string& trigger);
    void buildButtons(Character& main);
    void setButtonsClickable(bool on);
    void deleteButtons();
    /// The task that ends the day, or the outcome's own story when the scenes have one.
    void endAfter(Character& who, bool storyStarted);

    Ref<Character> main_;
    Ref<Character> player_;
    std::vector<Ref<LevelObject>> buttons_;
};

/// Registers the module "script/events/DanceEvent": loading it makes the kind known to the classes.
void registerDanceEventModule(Environment& env);

} // namespace crumb
