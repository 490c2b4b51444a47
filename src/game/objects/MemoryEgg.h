#pragma once

#include <string>
#include <vector>

#include "engine/Dialog.h"
#include "framework/Ref.h"

namespace crumb {

class CruLevel;
class MemoryCard;
class Object;

/// The card game hidden in the room: a dialog over the paused level with eighteen cards, nine pairs of the
/// restaurant's pictures. They show face up for a while and turn face down; the player turns two at a time to
/// find the pairs before the time bar runs out, and each pair found gives some time back. The game ends when
/// every pair is found, when the time is up, or with "BACK"; the level then goes on.
class MemoryEgg : public Dialog {
public:
    static void bind(Classes& classes);
    /// Makes a room object (or the level's child of that name) a way into the game: its fourth tap opens it,
    /// the other taps do what they did before. A name the level lacks is skipped.
    static void initSource(CruLevel& level, const Value& source);

    /// The dialog shows: the level pauses and a game starts.
    void onShow() override;
    bool onMouseLeftDown(Point at) override;
    void update(Millis dt) override;
    /// The clock: the time used grows, the bar empties, and the game ends when the time is up.
    void onTick(Millis dt);
    void handleCommand(const std::string& command, Node& sender) override;
    void onClose() override;

    /// The centre of the card at a column and row, counted from 1.
    static Point getPos(int column, int row);
    bool hasBeenSolved() const;
    const std::vector<Ref<MemoryCard>>& cards() const { return cards_; }
    MemoryCard* selected() const { return selected_.get(); }

    int numX = 6;
    int numY = 3;
    Millis previewDuration = 3000;
    Millis turnDuration = 200;
    int room = 1;
    Millis duration = 12500;
    Millis extraTime = 1500;
    Millis subTime = 0;
    Millis time = 0;
    bool startedGame = false;
    bool closing = false;
    bool turnBack = false;

    enum class Headers { Welcome = 1, Solved = 2, TimeUp = 3 };

private:
    void pickNewCards();
    void showCard(MemoryCard& card, Millis delay, Millis turnTime);
    void hideCard(MemoryCard& card, Millis delay, Millis turnTime);
    void tryCard(MemoryCard& card, MemoryCard& first);
    void celebrateMatch(MemoryCard& newer, MemoryCard& older);
    void timeUp();
    void createHeaderAnimation(Millis delay, Headers kind);
    void showHeaders(Headers kind);
    MemoryCard* cardAt(Point at) const;
    /// Where the headers and bursts show: the scene, or the dialog itself when it is on none.
    Node& stage();

    std::vector<Ref<MemoryCard>> cards_;
    Ref<MemoryCard> card1_; ///< the newer card of a pair that did not match
    Ref<MemoryCard> card2_;
    Ref<MemoryCard> selected_;
    Ref<CruLevel> level_;
    bool resumed_ = false;
};

} // namespace crumb
