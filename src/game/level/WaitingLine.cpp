/*
 * Gives characters the first free spot and moves the others up when one leaves. join and leave
 * both look a character up with spotOf, which compares object identity, and placeFor turns the
 * resulting index, or its absence, into a point.
 */
#include "game/level/WaitingLine.h"

#include "game/objects/Character.h"

namespace crumb {

WaitingLine WaitingLine::from(const Record* points) {
    WaitingLine line;
    if (points)
        for (std::size_t i = 1, n = points->length(); i <= n; ++i)
            if (const Record* p = points->at(i).record())
                line.spots_.push_back({toPoint(*p), {}});
    return line;
}

std::optional<std::size_t> WaitingLine::join(Character& character) {
    // Joining again returns the spot already held, so a character doesn't take up two.
    if (auto held = spotOf(character))
        return held;
    for (std::size_t i = 0; i < spots_.size(); ++i)
        if (!spots_[i].inQueueCharacter) {
            spots_[i].inQueueCharacter =
                Ref<Character>(std::static_pointer_cast<Character>(character.shared_from_this()));
            return i;
        }
    return std::nullopt;
}

void WaitingLine::leave(const Character& character) {
    const auto held = spotOf(character);
    if (!held)
        return;
    // Only the characters move, not the points: when A leaves A, B, C, the loop gives B, C, C, and
    // the reset below clears the double at the end.
    for (std::size_t i = *held; i + 1 < spots_.size(); ++i)
        spots_[i].inQueueCharacter = spots_[i + 1].inQueueCharacter;
    spots_.back().inQueueCharacter.reset();
}

std::optional<std::size_t> WaitingLine::spotOf(const Character& character) const {
    for (std::size_t i = 0; i < spots_.size(); ++i)
        if (spots_[i].inQueueCharacter.get() == &character)
            return i;
    return std::nullopt;
}

Point WaitingLine::placeFor(std::optional<std::size_t> spot) const {
    if (spots_.empty())
        return {512, 300};
    if (spot && *spot < spots_.size())
        return spots_[*spot].at;
    // Behind the last spot, one step further along the line.
    const Point last = spots_.back().at;
    // Spots at x 100 and 140 put the overflow at 180. A single spot has no direction, so a point
    // 40 to its right stands in and the overflow lies 40 to its left.
    const Point before = spots_.size() > 1 ? spots_[spots_.size() - 2].at : Point{last.x + 40, last.y};
    return {last.x + (last.x - before.x), last.y + (last.y - before.y)};
}

} // namespace crumb
