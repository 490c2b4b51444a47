#pragma once

#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/Desk.h"

namespace crumb {

class IngredientButton;
class Sprite;
class Task;

/// The dance floor. Its groups dance and each orders a record; the records are sources whose notify object is the
/// disco. When the heroine starts work at a record, the disco plays it for the first dancing group that ordered it:
/// the group is served and paid, the disco animates, a sting loops and the floor tiles of the dance-floor upgrade
/// light up. When the group leaves, the disco falls quiet and, with that upgrade in the room, pays a floor bonus.
class Disco : public Desk {
public:
    static void bind(Classes& classes);
    void onLevelInitialized() override;

    bool notify_onWorkStart(IngredientButton& record, Task& work);
    bool notify_checkTrayAvailable(IngredientButton& record, Task& work);
    /// The record stays as it is: it is played, not used up.
    bool notify_onCommit(IngredientButton& record, std::string product, double atX, double atY);

    void onCharactersLeave(CustomerGroup& group) override;
    void update(Millis dt) override;
    /// The floor lights change their pattern while the group dances.
    void onTick(Millis dt);

    /// From this day of the restaurant on, the disco has its animated look.
    int startAnimationInShift = 1;
    bool dancingActive = false;
    Millis tileDelay = 0;

    static constexpr int kTiles = 12;
    static constexpr Millis kTilePattern = 300;

private:
    struct Tile {
        Ref<Sprite> tile;
        Ref<Sprite> glow;
    };
    /// A frame of the tile's picture other than the first, dark one.
    int litFrame(const Sprite& tile);

    std::vector<Tile> tiles_;
};

} // namespace crumb
