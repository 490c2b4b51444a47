/*
 * Collects payment from the guest groups standing in the room's checkout queue. The queue is taken
 * from the level once that is initialized. Work starts only when some spot holds a paying group,
 * and the end of the work reads the spots again and has the groups found there pay. How many paid
 * then decides the combo score and what the trophies are told.
 */
#include "game/objects/CashRegister.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Texts.h"
#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Counter.h"

namespace crumb {

namespace {

// Gives null for an empty spot, a character that is not a customer, a guest without a group and a
// group in another state, so callers need just one test.
CustomerGroup* payingGroupAt(const WaitingLine::Spot& spot) {
    auto* guest = dynamic_cast<Customer*>(spot.inQueueCharacter.get());
    CustomerGroup* group = guest ? guest->group() : nullptr;
    return group && group->state() == GroupState::Paying ? group : nullptr;
}

} // namespace

void CashRegister::bind(Classes& classes) {
    classes.derive<CashRegister>("CashRegister", "Object").field("floaterPosition", &CashRegister::floaterPosition);
}

void CashRegister::init(const Record& desc) {
    LevelObject::init(desc);
    clickable = true;
    // Without a position of its own, a register 100 wide at (200, 300) gets (250, 280): centred,
    // and 20 above its y.
    if (!desc.has(Key("floaterPosition")))
        floaterPosition = {x + width / 2, y - 20};
}

void CashRegister::onLevelInitialized() {
    LevelObject::onLevelInitialized();
    // Borrowed from the level's room, not owned. Without a level it stays null and onWorkStart
    // turns the work down.
    if (CruLevel* l = level())
        queue_ = &l->room().queueOut;
}

bool CashRegister::onClick() {
    LevelObject::onClick();
    playSample("SOUND_CASH_REGISTER_CUSTOMER");
    return true;
}

bool CashRegister::onWorkStart(Task& work) {
    LevelObject::onWorkStart(work);
    if (!queue_)
        return false;
    return std::any_of(queue_->spots().begin(), queue_->spots().end(),
                       [](const WaitingLine::Spot& s) { return payingGroupAt(s) != nullptr; });
}

void CashRegister::onWorkFinish(Task& work) {
    LevelObject::onWorkFinish(work);
    CruLevel* l = level();
    if (!l || !queue_)
        return;
    if (auto* counter = dynamic_cast<Counter*>(l->getSpriteExt("counter")))
        counter->setBagsInactive();
    int combo = 0;
    // Read the spots first: a payment moves the line up.
    std::vector<std::pair<CustomerGroup*, Millis>> paying;
    // The delay goes by spot, not by payer: paying groups in spots 0 and 2 pay after 0 and 600 ms.
    for (std::size_t i = 0; i < queue_->spots().size(); ++i)
        if (CustomerGroup* group = payingGroupAt(queue_->spots()[i]))
            paying.emplace_back(group, static_cast<Millis>(i) * kSpotDelay);
    for (const auto& [group, delay] : paying) {
        group->handleCustomerPay(delay);
        ++combo;
        if (l->get("onCustomerPay").isFunction()) {
            Value args[] = {group->main() ? Value(group->main()->shared_from_this()) : Value(), shared_from_this(),
                            Value(static_cast<double>(delay))};
            l->callOperation("onCustomerPay", args);
        }
    }
    if (combo >= 2) {
        // The value's name stops at 4, so five groups also use comboCheckout4. The score gets the
        // points as they are, while the text and the floater show them cut to a whole number: 12.7
        // shows as 12.
        const double points = calcValue("comboCheckout" + std::to_string(std::min(combo, 4)));
        const auto whole = static_cast<std::int64_t>(points);
        const std::string text =
            engine()
                .texts()
                .format("TEXT_MONEY_MULTIPLE_CUSTOMER_PAY", {static_cast<double>(combo), static_cast<double>(whole)})
                .value_or("+" + std::to_string(whole));
        l->handleScore(points, floaterPosition.x, floaterPosition.y, false, combo * kSpotDelay);
        l->showScoreFloater(text, floaterPosition, whole);
        const bool three = combo == 3;
        if (three && l->trophies.checkTrophyGoalReached)
            l->trophies.checkTrophyGoalReached(7);
        if (l->trophies.setComboTrophy)
            l->trophies.setComboTrophy(three);
        l->service().countCombo(three ? 3 : 2);
    } else if (l->trophies.setComboTrophy) {
        l->trophies.setComboTrophy(false);
    }
    if (!queue_->spots().empty())
        playSample("SOUND_CASH_REGISTER_END");
}

} // namespace crumb
