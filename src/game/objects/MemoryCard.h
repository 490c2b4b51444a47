#pragma once

#include <memory>
#include <string>

#include "framework/Ref.h"
#include "game/level/RoomPictures.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

/// A card of the card game: its face or its back, and on its face a picture of the restaurant, the same as on
/// one other card. It turns over like a card, narrowing to its edge and widening again with the other side up.
class MemoryCard : public SpriteExt {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Turns over after `delay` to the side of that animation, showing the picture or not. It is busy from now
    /// until 400 ms after the turn began.
    void turn(const std::string& side, bool pictureShown, Millis delay, Millis turnTime);
    /// Puts the picture on the card's face, scaled to fit inside its border.
    void showPicture(std::shared_ptr<const RoomPicture> picture);
    /// Whether a screen point lies on the card.
    bool holds(Point world) const;

    Sprite* pic() const { return pic_.get(); }
    /// The picture shown, shared by the two cards of a pair.
    const std::shared_ptr<const RoomPicture>& match() const { return match_; }

    int number = 0; ///< 1 to the number of cards, in the order they were dealt
    bool busy = false;
    bool solved = false;

    static constexpr Millis kBusyAfterTurn = 400;
    static constexpr double kEdgeWidth = 0.03;
    static constexpr double kStretch = 1.2;
    static constexpr double kSkew = 0.08;
    static constexpr double kMostPictureScale = 1.5;
    static constexpr double kBorderX = 20, kBorderY = 26;

private:
    Ref<Sprite> pic_;
    std::shared_ptr<const RoomPicture> match_;
    int turns_ = 0;
};

} // namespace crumb
