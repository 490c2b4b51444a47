#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/Ref.h"
#include "game/customers/Order.h"

namespace crumb {

class Character;
class Sprite;

/// The balloon over a customer group: what the group's current step wants (a tick on what has come), or a coin
/// while it waits to pay, and its hearts. Its tip stands at the node's x, y.
class OrderBalloon : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    void showOrder(const std::vector<Order::Line>& step);
    void showPay();
    /// The hearts, blinking while the last is about to go.
    void setHearts(int hearts, bool warning);
    /// Stays over a walking guest; nullptr: stays where it is.
    void follow(Character* character);

    void update(Millis dt) override;

    /// How far down the story's top band reaches (0: no band): the frame keeps below it, the tip where it is.
    double bandBottom = 0;

    static constexpr double kIcon = 44;
    static constexpr double kHeart = 18;

private:
    void layout(std::size_t iconCount);
    Sprite& addSprite(const std::string& image, double atX, double atY, double size);

    Ref<Character> followed_;
    double tipY_ = 0; ///< where the tip stands, before any move out of the band
    std::vector<Ref<Sprite>> hearts_;
    Node* body_ = nullptr;
    int shownHearts_ = -1;
    bool warning_ = false;
    Millis blink_ = 0;
};

} // namespace crumb
