#pragma once

#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/Object.h"

namespace crumb {

class Character;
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

    std::string direction = "down";

private:
    Ref<Character> occupant_;
    Ref<Table> table_;
};

/// A place where a customer group sits: a table with its chairs, which it sets out in the room when the room is
/// built.
class Table : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    /// The chair of a number from 0, as groups count them, or nullptr.
    Chair* getChair(std::size_t index) const;
    std::size_t chairCount() const { return chairs_.size(); }
    /// Raises whoever sits at the table.
    void standUp(Character& actor);

private:
    RecordPtr chairDescs_;
    std::vector<Ref<Chair>> chairs_;
};

} // namespace crumb
