#include "game/objects/Table.h"

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

namespace {
// A seated guest is drawn just in front of its chair and behind a table that stands lower on the screen.
constexpr double kSeatFloor = 1;
} // namespace

void Chair::bind(Classes& classes) {
    classes.host<Chair>("Chair", "SpriteExt").field("direction", &Chair::direction).method("standUp", &Chair::standUp);
}

void Chair::setTable(Table& table) {
    table_ = Ref<Table>(std::static_pointer_cast<Table>(table.shared_from_this()));
}

void Chair::place(Character& actor) {
    if (Character* previous = occupant(); previous && previous != &actor)
        standUp();
    occupant_ = Ref<Character>(std::static_pointer_cast<Character>(actor.shared_from_this()));
    actor.finishWalk();
    actor.x = x;
    actor.y = y;
    actor.floor = kSeatFloor;
    actor.setDirection(direction);
    actor.setSitting(true);
    actor.set("station", table_ ? Value(std::static_pointer_cast<Object>(table_.lock())) : Value(shared_from_this()));
    actor.set("chair", shared_from_this());
}

void Chair::standUp() {
    Character* actor = occupant();
    occupant_.reset();
    if (!actor)
        return;
    actor->setSitting(false);
    actor->floor.reset();
    actor->set("station", Value());
    actor->set("chair", Value());
}

void Table::bind(Classes& classes) {
    classes.host<LevelObject>("Station", "Object");
    classes.host<Table>("Table", "Station").method("standUp", &Table::standUp);
    Chair::bind(classes);
}

void Table::init(const Record& desc) {
    LevelObject::init(desc);
    chairDescs_ = desc.get(Key("chairs")).recordPtr();
}

void Table::onLevelInitialized() {
    LevelObject::onLevelInitialized();
    if (!chairDescs_ || !parent())
        return;
    for (std::size_t i = 1, n = chairDescs_->length(); i <= n; ++i) {
        const Record* c = chairDescs_->at(i).record();
        if (!c)
            continue;
        Record chair = *c;
        chair.set(Key("class"), "Chair");
        chair.set(Key("name"), name + "_chair" + std::to_string(i));
        if (!chair.has(Key("anchor")))
            chair.set(Key("anchor"), "bottom");
        auto made = std::dynamic_pointer_cast<Chair>(parent()->newChild(chair));
        made->setTable(*this);
        chairs_.push_back(Ref<Chair>(made));
    }
}

Chair* Table::getChair(std::size_t index) const {
    return index < chairs_.size() ? chairs_[index].get() : nullptr;
}

void Table::standUp(Character& actor) {
    for (const auto& chair : chairs_)
        if (chair && chair->occupant() == &actor)
            chair->standUp();
}

} // namespace crumb
