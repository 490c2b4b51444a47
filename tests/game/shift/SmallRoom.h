#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "game/GameClasses.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelHooks.h"
#include "game/objects/Character.h"

namespace crumb::testing {

/// An order of one step.
inline RecordPtr orderOf(std::initializer_list<Value> products) {
    return Record::make({{"class", "Order"}, {"steps", Record::list({Record::list(products)})}});
}

/// A small restaurant built from records: a table for two, a counter spot, bread and cheese, a register, the
/// heroine; guests come in at the left and wait in a line of two, and pay in a line of three.
struct SmallRoom : ::testing::Test {
    SmallRoom() { bindGameClasses(engine.classes()); }

    /// `more` adds objects of the test's own before the room resolves its names.
    void build(Record extra = {}, const std::function<void(Node& room)>& more = {}) {
        Record desc{{"class", "CruLevel"}, {"name", "test"}, {"heroId", "nolla"}};
        desc.set("room", Record::make({{"entrances", Record::list({Record::make({{"x", -40}, {"y", 500}})})},
                                       {"exits", Record::list({Record::make({{"x", -40}, {"y", 540}})})},
                                       {"queueIn", Record::list({Record::make({{"x", 60}, {"y", 500}}),
                                                                 Record::make({{"x", 60}, {"y", 560}})})},
                                       {"queueOut", Record::list({Record::make({{"x", 700}, {"y", 600}}),
                                                                  Record::make({{"x", 760}, {"y", 600}}),
                                                                  Record::make({{"x", 820}, {"y", 600}})})}}));
        desc.set("customerList", Record::make({{"p1", Record::make({{"base", "regular"}, {"weight", 50}})}}));
        desc.set("extraProducts", Record::list({"#bread#cheese", "#milk"}));
        desc.set("values", Record::make({{"moodDropTime", 10000}, {"maxTraySize", 3}}));
        for (const auto& [k, v] : extra)
            desc.set(k, v);
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(desc));
        auto add = [&](Record r) { level->gameLayer().newChild(r); };
        add(Record{{"class", "CruCharacter"}, {"name", "nolla"}, {"x", 500}, {"y", 650}});
        auto chairs = Record::list({Record::make({{"x", 400}, {"y", 420}, {"direction", "right"}}),
                                    Record::make({{"x", 520}, {"y", 420}, {"direction", "left"}})});
        add(Record{{"class", "Table"},
                   {"name", "table1"},
                   {"x", 420},
                   {"y", 380},
                   {"width", 80},
                   {"height", 50},
                   {"chairs", chairs},
                   {"workPos", Record::make({{"x", 460}, {"y", 470}})}});
        add(Record{{"class", "Counter"},
                   {"name", "counter"},
                   {"x", 600},
                   {"y", 300},
                   {"width", 200},
                   {"height", 40},
                   {"spots", Record::list({Record::make({{"x", 700}, {"y", 290}})})}});
        for (const char* source : {"bread", "cheese", "milk"})
            add(Record{{"class", "IngredientButton"},
                       {"name", source},
                       {"ingredientName", std::string("#") + source},
                       {"x", 300},
                       {"y", 600},
                       {"width", 48},
                       {"height", 48},
                       {"workDuration", 500}});
        add(Record{{"class", "CashRegister"},
                   {"name", "register"},
                   {"x", 650},
                   {"y", 640},
                   {"width", 60},
                   {"height", 40},
                   {"workDuration", 400}});
        for (const Record& r : objects)
            add(r);
        if (more)
            more(level->gameLayer());
        level->call(hooks::onLevelInitialized); // a level file's hook when the test gives one
        level->shiftStart();
    }

    /// An entertainer, the bunny, on its cushion at the right of the room.
    static void addBunny(Node& room) {
        room.newChild(Record{{"class", "Entertainer"},
                             {"name", "bunny"},
                             {"x", 900},
                             {"y", 500},
                             {"width", 40},
                             {"height", 60},
                             {"waitPosition", Record::make({{"x", 900}, {"y", 500}})},
                             {"entertainDuration", 1000}});
    }

    void spawn(Record meta) { level->fireTrigger("spawn", std::make_shared<Record>(std::move(meta))); }
    CustomerGroup* group(int n = 1) const {
        return dynamic_cast<CustomerGroup*>(level->systemLayer().getChild("CustomerGroup " + std::to_string(n)));
    }
    template <class T = LevelObject>
    T* object(const char* objectName) const {
        return dynamic_cast<T*>(level->getSpriteExt(objectName));
    }
    void click(const char* objectName) {
        auto* o = dynamic_cast<LevelObject*>(level->getSpriteExt(objectName));
        ASSERT_NE(o, nullptr) << objectName;
        o->call(Hook<bool()>{"onClick"});
    }
    /// Runs frames of 16 ms until the condition holds; false when it has not after the time.
    bool runUntil(const std::function<bool()>& done, Millis most = 120000) {
        for (Millis t = 0; t < most; t += 16) {
            if (done())
                return true;
            engine.advanceTime(16);
            level->tick(16);
            engine.endFrame();
        }
        return done();
    }
    void run(Millis ms) {
        runUntil([] { return false; }, ms);
    }
    /// The products on the tray, in order.
    std::vector<std::string> trayProducts() const {
        std::vector<std::string> out;
        for (const auto& item : level->tray().items())
            out.push_back(item.product);
        return out;
    }

    /// Further objects of the room, set before `build`.
    std::vector<Record> objects;
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
};

} // namespace crumb::testing
