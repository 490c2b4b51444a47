#pragma once

#include <initializer_list>
#include <string>

#include "../shift/SmallRoom.h"
#include "game/events/Event.h"

namespace crumb::testing {

/// The small room with a day's event: its items are objects of the room, and its stories are short waits.
struct EventRoom : SmallRoom {
    /// Stories of these ids, each a short wait.
    void stories(std::initializer_list<const char*> ids) {
        auto list = Record::make();
        double n = 0;
        for (const char* id : ids)
            list->set(Key(++n),
                      Record::make({{"id", id},
                                    {"class", "TasksAnimation"},
                                    {"list", Record::list({Record::make({{"class", "Task"}, {"duration", 50}})})}}));
        engine.env().setGlobal("animationsDesc", list);
    }
    /// A room object of that class: 60 by 60, its foot at (x, 500).
    static Record thing(const char* className, const char* thingName, double atX, Record extra = {}) {
        Record r{{"class", className},
                 {"name", thingName},
                 {"x", atX},
                 {"y", 440},
                 {"width", 60},
                 {"height", 60},
                 {"workPos", Record::make({{"x", atX + 30}, {"y", 520}})}};
        for (const auto& [k, v] : extra)
            r.set(k, v);
        return r;
    }
    void buildWith(Record eventDesc, Record extra = {}) {
        extra.set("eventDesc", std::make_shared<Record>(std::move(eventDesc)));
        // The day goes on for ten minutes unless the test ends it.
        if (!extra.has(Key("trigger")))
            extra.set(
                "trigger",
                Record::make({{"class", "TriggerSystem"},
                              {"triggers", Record::list({Record::make({{"trigger", "later"}, {"delay", 600000}})})}}));
        build(std::move(extra));
    }
    Event& event() const { return *level->event(); }
    EventItem& item(std::size_t n) const { return event().items().at(n - 1); }
    void startEvent() {
        level->fireTrigger("startEvent", nullptr);
        ASSERT_TRUE(runUntil([&] { return event().started; }, 2000));
    }
    /// Whether a story of that id has started.
    bool played(const std::string& id) const {
        const auto& all = level->storiesPlayed();
        return std::find(all.begin(), all.end(), id) != all.end();
    }
};

} // namespace crumb::testing
