#pragma once

#include <optional>
#include <set>

namespace crumb {

/// What the hidden finds and the card game ask of the player's profile: the collectibles found for good, the
/// mice found, and the restaurant the player has reached.
class FindsProfile {
public:
    virtual ~FindsProfile() = default;
    virtual bool hasFoundQuillmereObject(int id) const = 0;
    /// Records a collectible as found, for every later visit.
    virtual void foundQuillmereObject(int id) = 0;
    /// Records one more find of the hidden mouse.
    virtual void foundMouse() = 0;
    /// The player's current restaurant, 1 to 5; nothing when no player is known.
    virtual std::optional<int> room() const = 0;
};

/// Finds kept in memory for as long as their holder lives.
class FindsInMemory : public FindsProfile {
public:
    bool hasFoundQuillmereObject(int id) const override { return found_.contains(id); }
    void foundQuillmereObject(int id) override { found_.insert(id); }
    void foundMouse() override { ++mice_; }
    std::optional<int> room() const override { return room_; }

    void setRoom(std::optional<int> room) { room_ = room; }
    int miceFound() const { return mice_; }

private:
    std::set<int> found_;
    int mice_ = 0;
    std::optional<int> room_;
};

} // namespace crumb
