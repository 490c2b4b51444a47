#pragma once

#include <string>
#include <vector>

#include "../shift/SmallRoom.h"
#include "engine/Label.h"
#include "game/customers/Customer.h"

namespace crumb::testing {

/// The small room with a restaurant's bonus hooks on its level, as its defaults put them there, and nothing
/// else that scores, so that the score is the bonuses alone.
struct BonusRoom : SmallRoom {
    /// `hooks`: the level operations and the hooks that stand for them; `texts`: the bonus texts.
    void buildWith(std::initializer_list<std::pair<const char*, const char*>> hooks,
                   std::initializer_list<Record> sprites) {
        for (const Record& r : sprites)
            objects.push_back(r);
        Record extra{{"values", Record::make({{"comboCheckout2", 0},
                                              {"comboCheckout3", 0},
                                              {"comboCheckout4", 0},
                                              {"tipNormal", 0},
                                              {"tipHappy", 0},
                                              {"tipExstatic", 0},
                                              {"moneyCustomerChain", 0},
                                              {"moneySameCustomerType", 0},
                                              {"moneyPerProduct", 0},
                                              {"maxTraySize", 3}})}};
        for (const auto& [operation, hook] : hooks)
            extra.set(operation, engine.env().findHook(hook));
        build(extra);
    }
    static Record sprite(const char* name, const char* value, double points) {
        return Record{{"class", "SpriteExt"},
                      {"name", name},
                      {"x", 900},
                      {"y", 200},
                      {"values", Record::make({{value, points}})}};
    }
    /// The bonus floaters now showing (the payments show floaters of their own).
    std::vector<std::string> floaters() const {
        std::vector<std::string> out;
        for (const auto& child : level->floaterLayer().children())
            if (auto* label = dynamic_cast<const Label*>(child.get());
                label && label->text().find(" +") != std::string::npos)
                out.push_back(label->text());
        return out;
    }
    /// Puts `count` counter groups into the first spots of the line to pay.
    void queueToPay(std::size_t count) {
        level->room().queueOut.spots().resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            spawn(Record{{"place", "counter"}, {"moodDropEnabled", false}});
            CustomerGroup* g = group(static_cast<int>(i) + 1);
            level->tasks().cancelAllTasksFor(*g->main());
            level->room().queueOut.spots()[i].inQueueCharacter =
                Ref<Character>(std::static_pointer_cast<Character>(g->main()->shared_from_this()));
            g->setState(GroupState::Paying);
        }
    }
    /// The register takes the money from everyone in the line, and the last payment's delay passes.
    void checkOut() {
        click("register");
        ASSERT_TRUE(runUntil([&] { return object("register")->pendingWork == 0; }));
        run(700);
    }
    void deliver(const char* product) {
        Value args[] = {std::string(product), Value()};
        level->callOperation("onDelivered", args);
    }
};

} // namespace crumb::testing
