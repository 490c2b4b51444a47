#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace crumb {

/// What a party wants, in a balloon over its place: the products of its order, at most `maxGroupCount` of them,
/// `maxHorizontalSlotCount` to a row. Its tip stands at the node's x, y.
class PartyOrderDisplay : public Node {
public:
    static void bind(Classes& classes);
    void show(const std::vector<std::string>& products, int maxGroupCount, int maxHorizontalSlotCount);
    /// Fades and leaves, or leaves at once.
    void remove(bool animated);
    std::size_t shownCount() const { return shown_; }

    static constexpr double kIcon = 44;

private:
    std::size_t shown_ = 0;
};

} // namespace crumb
