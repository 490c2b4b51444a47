#pragma once

#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/Station.h"

namespace crumb {

class Character;
class Sprite;
class Table;

/// A seat at a table: the ground under it (its x, y), the way its guest faces, and where the guest's plate goes.
/// Its name is its table's, "_chair" and its number from 1.
class Chair : public SpriteExt {
public:
    static void bind(Classes& classes);

    /// Seats the actor: it stands on the chair's ground, faces the chair's way and sits behind the table.
    void place(Character& actor);
    /// Raises the seated actor, who stays where the chair is.
    void standUp();
    Character* occupant() const { return occupant_.get(); }
    Table* table() const { return table_.get(); }
    void setTable(Table& table);
    /// Where the guest's plate stands on the table top.
    Point platePoint() const;

    std::string direction = "down";
    std::optional<Point> plate;

private:
    Ref<Character> occupant_;
    Ref<Table> table_;
};

/// A table with its chairs, which it sets out in the room when the room is built. One group sits at it at a
/// time; when the group has eaten, the table is dirty until someone clears it.
class Table : public Station {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    /// The chair of a number from 0, as groups count them, or nullptr.
    Chair* getChair(std::size_t index) const;
    std::size_t chairCount() const { return chairs_.size(); }
    /// Raises whoever sits at the table.
    void standUp(Character& actor);

    bool canPlace(CustomerGroup& group) const override;
    int maxOccupants() const override { return static_cast<int>(chairs_.size()); }
    std::vector<Point> placesFor(const CustomerGroup& group) const override;
    void settle(Character& customer, std::size_t k) override;
    Point balloonPoint(const CustomerGroup& group) const override;
    void serve(CustomerGroup& group, const std::string& product) override;
    void groupDone(CustomerGroup& group) override;

    bool onClick() override;
    Character* getWorkCharacter() override;
    bool onWorkStart(Task& work) override;
    void onWorkFinish(Task& work) override;

    bool dirty() const { return dirty_; }
    void setDirty(bool dirty);
    /// Whether a group may sit here now: clean and free.
    bool free() const { return !dirty_ && groups_.empty(); }

    std::optional<Point> balloonPos;

private:
    CustomerGroup* seatedGroup() const;
    void clearPlates();

    RecordPtr chairDescs_;
    std::vector<Ref<Chair>> chairs_;
    std::vector<Ref<Sprite>> plates_;
    bool dirty_ = false;
};

} // namespace crumb
