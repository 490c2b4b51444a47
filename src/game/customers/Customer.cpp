/*
 * Moves one guest through the level with queued tasks: one chain brings it in and keeps it
 * queueing, another, after all its tasks are cancelled, takes it out. Poses go through act, which
 * may note a follow-up for update to start later. Taps are left to the group, which must be set
 * before enterRoom, since only the group's main guest gets the task that makes everyone leave.
 */
#include "game/customers/Customer.h"

#include <utility>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"

namespace crumb {

void Customer::bind(Classes& classes) {
    classes.derive<Customer>("Customer", "CruCharacter")
        .field("base", &Customer::base)
        .field("gender", &Customer::gender)
        .field("thinkTime", &Customer::thinkTime)
        .field("eatTime", &Customer::eatTime)
        .field("specialFriend", &Customer::specialFriend)
        .method("enterRoom", &Customer::enterRoom)
        .getter("group", [](const Customer& c) { return c.group_; })
        .getter("floaterPosition", [](const Customer& c) { return c.floaterPosition(); });
}

std::string genderedSet(const Resources& resources, const Record& desc) {
    const std::string set = desc.get(Key("baseAnimation")).asString();
    const std::string gendered = set + "_" + desc.get(Key("gender")).asString();
    return desc.get(Key("gender")).isString() && !set.empty() && resources.has(gendered) ? gendered : set;
}

void Customer::init(const Record& desc) {
    // Each type has a set for each gender.
    Record own = desc;
    if (desc.get(Key("baseAnimation")).isString())
        own.set(Key("baseAnimation"), genderedSet(engine().resources(), desc));
    CruCharacter::init(own);
    clickable = true;
}

void Customer::setGroup(CustomerGroup& group) {
    group_ = Ref<CustomerGroup>(std::static_pointer_cast<CustomerGroup>(group.shared_from_this()));
}

void Customer::enterRoom(int idx, int groupSize, int) {
    // The third guest (idx 2) starts 1000 ms after the first.
    addTasks(Record::make({{"class", "Task"}, {"duration", idx * 500}}));
    addTasks(Record::make({{"class", "QueueTask"}}));
    if (!group_ || group_->main() != this)
        return;
    auto group = group_;
    // This may run much later, so the Ref is checked again before the group is used.
    auto leave = Function::make("leave", [group](Object*, Args) {
        if (CustomerGroup* g = group.get())
            g->leave();
        return Value();
    });
    // Runs only after the queueing has ended; a group of 3 then leaves after 2500 ms. A group
    // given a place never gets here, because placeAt cancels these tasks.
    addTasks(Record::list({Record::make({{"class", "Task"}, {"duration", 500 * groupSize + 1000}}),
                           Record::make({{"class", "CallTask"}, {"func", leave}})}));
}

void Customer::leaveRoom(int idx, std::optional<int> exitIdx) {
    CruLevel* l = level();
    if (!l)
        return;
    // Cancelling comes before the exit tasks are added, or it would drop them too.
    l->tasks().cancelAllTasksFor(*this);
    int exit = exitIdx.value_or(0);
    if (!exitIdx) {
        const int exits = l->room().exitCount();
        check(exits > 0, "the room has no exits");
        exit = static_cast<int>(engine().random().between(0, exits - 1));
    }
    // The exits are staggered like the entries: guest 0 goes after 300 ms, guest 2 after 1300 ms.
    addTasks(Record::list({Record::make({{"class", "PlayAnimationTask"}, {"animation", "IDLE"}}),
                           Record::make({{"class", "Task"}, {"duration", idx * 500 + 300}}),
                           Record::make({{"class", "ExitTask"}, {"exit", exit}})}));
}

bool Customer::onClick() {
    if (CustomerGroup* g = group())
        return g->onClick();
    return false;
}

void Customer::act(const std::string& animationName, int cycles, const std::string& then) {
    const std::string seated = animationName + "_SIT";
    const std::string played = sitting() && canPlayAnimation(seated) ? seated : animationName;
    playAnimation(played, cycles);
    // What it goes back to once a single play is over: its seated or standing pose, dancing on the floor.
    if (!then.empty() && cycles >= 0)
        after_ = then;
}

void Customer::update(Millis dt) {
    CruCharacter::update(dt);
    if (!after_.empty() && !isCyclingAnimation()) {
        // after_ is emptied as it is read, so the follow-up starts once and then loops instead of
        // starting again at each update.
        const std::string next = std::exchange(after_, std::string());
        act(next);
    }
}

} // namespace crumb
