/*
 * Seats guests on chairs, lays dishes before them, and turns the table dirty and clean again. The
 * table keeps its chair descriptors at init and builds the chairs in its own parent once the
 * level's objects exist. A group is then settled chair by chair, serve adds plates, groupDone
 * swaps them for dirty ones, and finished work clears them. Two things keep a new group away,
 * dirty_ and a non-empty groups_, and both must be cleared before free() holds again. Table and
 * chairs refer to each other, and the seated character carries both as its "station" and "chair"
 * values.
 */
#include "game/objects/Table.h"

#include "engine/Sprite.h"
#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {
// A seated guest is drawn just in front of its chair and behind a table that stands lower on the screen.
constexpr double kSeatFloor = 1;
// Width and height of a plate sprite, for served dishes and dirty plates alike.
constexpr double kPlate = 34;
} // namespace

void Chair::bind(Classes& classes) {
    classes.host<Chair>("Chair", "SpriteExt")
        .field("direction", &Chair::direction)
        .field("plate", &Chair::plate)
        .method("standUp", &Chair::standUp);
}

void Chair::setTable(Table& table) {
    table_ = Ref<Table>(std::static_pointer_cast<Table>(table.shared_from_this()));
}

Point Chair::platePoint() const {
    if (plate)
        return *plate;
    const Table* t = table();
    // The plate stands halfway between the chair and the table's middle, a third of the way down
    // the table. For a chair at x 100 and a table at (120, 200) sized 80 by 60, that is (130,
    // 220). A chair without a table puts it 60 above its own ground.
    return t ? Point{(x + t->x + t->width / 2) / 2, t->y + t->height / 3} : Point{x, y - 60};
}

void Chair::place(Character& actor) {
    // Another guest on this chair is raised first, so that its sitting pose, floor and "station"
    // and "chair" values are cleared. Placing the same actor again skips this.
    if (Character* previous = occupant(); previous && previous != &actor)
        standUp();
    occupant_ = Ref<Character>(std::static_pointer_cast<Character>(actor.shared_from_this()));
    actor.finishWalk();
    actor.x = x;
    actor.y = y;
    actor.floor = kSeatFloor;
    actor.setDirection(direction);
    actor.setSitting(true);
    // A chair that belongs to no table names itself as the station.
    actor.set("station", table_ ? Value(std::static_pointer_cast<Object>(table_.lock())) : Value(shared_from_this()));
    actor.set("chair", shared_from_this());
}

void Chair::standUp() {
    // The occupant is fetched before the reference is dropped, since it is still needed below to
    // undo what place set.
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
    classes.host<Table>("Table", "Station")
        .field("balloonPos", &Table::balloonPos)
        .method("standUp", &Table::standUp)
        .getter("dirty", [](const Table& t) { return t.dirty_; });
    Chair::bind(classes);
}

void Table::init(const Record& desc) {
    Station::init(desc);
    clickable = true;
    // The chairs are only remembered here; onLevelInitialized builds them, as they become children
    // of the table's parent.
    chairDescs_ = desc.get(Key("chairs")).recordPtr();
}

void Table::onLevelInitialized() {
    Station::onLevelInitialized();
    if (!chairDescs_ || !parent())
        return;
    // The list is read from 1, and the names follow it: a table "T" gets "T_chair1", "T_chair2". A
    // skipped entry leaves a gap in the names but none in chairs_, whose indexes run from 0.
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
        // Built before it was in the room, the chair found its picture in whichever section came first.
        made->settleInRoom();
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

bool Table::canPlace(CustomerGroup& group) const {
    // free() wants groups_ empty, so a group that has come in but is still walking already keeps
    // others out.
    return usedInGameplay && group.place() == Place::Table && group.customers().size() <= chairs_.size() && free();
}

std::vector<Point> Table::placesFor(const CustomerGroup& group) const {
    std::vector<Point> places;
    for (std::size_t k = 0; k < group.customers().size() && k < chairs_.size(); ++k)
        if (const Chair* c = chairs_[k].get())
            places.push_back({c->x, c->y});
    return places;
}

void Table::settle(Character& customer, std::size_t k) {
    if (Chair* c = getChair(k))
        c->place(customer);
}

Point Table::balloonPoint(const CustomerGroup&) const {
    if (balloonPos)
        return *balloonPos;
    // Without a set position the tip is 10 above the middle of the table's top edge, converted
    // from the table's own coordinates.
    return toWorld({width / 2, -10});
}

void Table::serve(CustomerGroup& group, const std::string& product) {
    // The dish goes in front of the next guest who has none.
    const std::size_t k = plates_.size();
    const Chair* chair = k < chairs_.size() && k < group.customers().size() ? getChair(k) : getChair(0);
    if (!chair || !parent())
        return;
    const Point at = chair->platePoint();
    auto plate = parent()->newChild(Record{{"class", "Sprite"},
                                           {"image", "PRODUCT" + product},
                                           {"x", at.x},
                                           {"y", at.y},
                                           {"width", kPlate},
                                           {"height", kPlate},
                                           {"anchor", "center"}});
    // With the table at y 200, height 60 and the plate at y 220, the floor is 42. Plate y and
    // floor then add up to 262, just 2 past the table's lower edge at 260.
    plate->floor = (y + height) - at.y + 2; // on the table top, in front of it
    plates_.emplace_back(std::static_pointer_cast<Sprite>(plate));
}

void Table::groupDone(CustomerGroup&) {
    setDirty(true);
}

void Table::setDirty(bool dirty) {
    dirty_ = dirty;
    // The old plates go in both cases: dishes before dirty plates take their spots, and dirty
    // plates when the table is cleaned.
    clearPlates();
    if (!dirty || !parent())
        return;
    // Crumbs and empty plates where the dishes were.
    for (std::size_t k = 0; k < chairs_.size(); ++k)
        if (const Chair* chair = chairs_[k].get()) {
            const Point at = chair->platePoint();
            auto plate = parent()->newChild(Record{{"class", "Sprite"},
                                                   {"image", "PLATE_DIRTY:gamescene"},
                                                   {"x", at.x},
                                                   {"y", at.y},
                                                   {"width", kPlate},
                                                   {"height", kPlate},
                                                   {"anchor", "center"}});
            plate->floor = (y + height) - at.y + 2;
            // Dirty plates share plates_ with the dishes, so the next setDirty removes them too.
            plates_.emplace_back(std::static_pointer_cast<Sprite>(plate));
        }
}

void Table::clearPlates() {
    for (const auto& p : plates_)
        if (Sprite* s = p.get())
            s->removeFromParent();
    plates_.clear();
}

// Gives the first group in groups_ that still exists, which may be one that has not sat down yet.
CustomerGroup* Table::seatedGroup() const {
    for (const auto& g : groups_)
        if (g)
            return g.get();
    return nullptr;
}

bool Table::onClick() {
    CruLevel* l = level();
    if (!l)
        return false;
    // A selected group comes first, so the click is taken as an attempt to seat it. The click
    // counts as handled even when the group is refused.
    if (dynamic_cast<CustomerGroup*>(l->selectedObject())) {
        addToStationTask();
        return true;
    }
    // Cleaning and entertaining are work at the table, so they are tried before the click is
    // passed to the group here.
    if (dirty_ || l->entertainerSelected())
        return Station::onClick();
    if (CustomerGroup* g = seatedGroup())
        return g->onClick();
    // A table set aside for the day, a party's, is worked as any object is: the day's event takes the work.
    if (!usedInGameplay)
        return Station::onClick();
    return false;
}

Character* Table::getWorkCharacter() {
    CruLevel* l = level();
    if (!l)
        return nullptr;
    if (l->entertainerSelected())
        return l->entertainer();
    // The cleaner only clears: whatever else a table set aside is worked for is the heroine's.
    if (!usedInGameplay && !dirty_)
        return Station::getWorkCharacter();
    if (Character* cleaner = l->cleaner(); cleaner && !cleaner->blockWork && cleaner->isWorkActive())
        return cleaner;
    return Station::getWorkCharacter();
}

bool Table::onWorkStart(Task& work) {
    Station::onWorkStart(work);
    // A clean table has nothing to scrub, so its duration, animation and sound stay untouched.
    if (!dirty_)
        return false;
    // Cleaning takes 4000 ms unless the table or the level has a value for it.
    work.timer.duration = static_cast<Millis>(calcValue("cleanDuration", 4000));
    // The -1 repeats the animation for as long as the work lasts; onWorkFinish ends it with the
    // default animation and also stops the sound loop.
    if (auto* worker = dynamic_cast<SpriteExt*>(work.actor()))
        worker->playAnimation("WORK", -1);
    loopSample("SOUND_SCRUB_LOOP");
    return true;
}

void Table::onWorkFinish(Task& work) {
    Station::onWorkFinish(work);
    stopLoopSample();
    setDirty(false);
    playSample("SOUND_TABLE_CLEAN");
    if (auto* worker = dynamic_cast<SpriteExt*>(work.actor()))
        worker->playDefaultAnimation();
}

} // namespace crumb
