#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "framework/Environment.h"
#include "game/level/FloorPlan.h"
#include "game/level/PathFinder.h"

namespace crumb::testing {

inline constexpr double kBarTop = 704; // the head-up bar covers the room from here down

// A room as a day loads it, read as data: where everyone has to stand, and whether they can get there.
class RoomFloorTest : public ::testing::Test {
protected:
    /// Loads the day's level file and lays out its floor: the ground that is blocked and every footprint.
    void load(const char* levelFile) {
        env.dofile("script/Constants", true);
        env.dofile("script/Values", true);
        env.dofile("script/Resources", true);
        env.dofile(levelFile, true);
        ASSERT_TRUE(objects() && room());
        if (const Record* blocked = room()->get(Key("blocked")).record())
            for (std::size_t i = 1; i <= blocked->length(); ++i)
                plan.block(*Rect::from(blocked->at(i)));
        for (const auto& [name, object] : *objects())
            if (auto footprint = Rect::from(object.record()->get(Key("footprint"))))
                plan.setFootprint(name.string(), *footprint);
    }

    const Record& level() const { return *env.global("levelDesc").record(); }
    const Record* objects() const { return level().get(Key("objects")).record(); }
    const Record* room() const { return level().get(Key("room")).record(); }
    static Point at(const Value& v) { return toPoint(*v.record()); }
    Point first(const char* roomKey) const { return at(room()->get(Key(roomKey)).record()->at(1)); }
    static std::vector<Point> points(const Value& list) {
        std::vector<Point> out;
        if (const Record* r = list.record())
            for (std::size_t i = 1; i <= r->length(); ++i)
                out.push_back(at(r->at(i)));
        return out;
    }

    /// Walks from one point to another and fails where the walk crosses furniture. A chair stands inside its
    /// table's footprint, so the step onto it, or off it, may.
    void walk(const std::string& what, Point from, Point to, bool fromChair = false, bool toChair = false) {
        if (!toChair) {
            EXPECT_TRUE(plan.isWalkable(to)) << what << " ends off the floor at " << to.x << "," << to.y;
        }
        const Path path = finder.find(from, to);
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const bool excused = (fromChair && i == 0) || (toChair && i + 2 == path.size());
            EXPECT_TRUE(excused || plan.keepsClear(path[i].point(), path[i + 1].point()))
                << what << " crosses furniture between " << path[i].x << "," << path[i].y << " and " << path[i + 1].x
                << "," << path[i + 1].y;
        }
    }

    /// Every walk of the day's scenes to a point of the room, in the order the entries and their lists hold them,
    /// with who is sent ("postShift sends nolla"). Those whom `skip` names go where nobody else may (rabbits into
    /// the beds).
    std::vector<std::pair<std::string, Point>> sceneWalks(bool (*skip)(const std::string&) = nullptr) const {
        std::vector<std::pair<std::string, Point>> walks;
        const Record* scenes = env.global("animationsDesc").record();
        if (!scenes)
            return walks;
        for (const auto& [index, entry] : *scenes) {
            const Record* list = entry.record() ? entry.record()->get(Key("list")).record() : nullptr;
            if (!list)
                continue;
            for (const auto& [number, task] : *list) {
                const Record& t = *task.record();
                const std::string cls = t.get(Key("class")).asString();
                const std::string actor = t.get(Key("actor")).asString();
                if ((cls != "WalkToTask" && cls != "UpgradesWalkToTask") || !t.get(Key("target")).isRecord() ||
                    (skip && skip(actor)))
                    continue;
                const Point to = at(t.get(Key("target")));
                if (to.x > 0 && to.x < 1024 && to.y > 0 && to.y < 768)
                    walks.emplace_back(entry.record()->get(Key("id")).asString() + " sends " + actor, to);
            }
        }
        return walks;
    }

    /// Every walk of the day's scenes keeps to open ground, from the room's way in.
    void everyoneInTheScenesWalksOnOpenGround(Point wayIn, bool (*skip)(const std::string&) = nullptr) {
        const auto walks = sceneWalks(skip);
        EXPECT_FALSE(walks.empty());
        for (const auto& [what, to] : walks)
            walk(what + " to " + std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y)),
                 wayIn, to);
    }

    /// Every group reaches the queues and its seats and the door, and the heroine every place of work.
    void everyoneCanWalkWhereTheShiftSendsThem() {
        const Point hero = at(level().get(Key("heroPosition"))), door = first("entrances"), out = first("exits");
        const Point checkout = first("queueOut");
        for (const char* queue : {"queueIn", "queueOut"})
            for (Point spot : points(room()->get(Key(queue))))
                walk(std::string("a group to a spot of ") + queue, door, spot);
        walk("a paying guest to the door", checkout, out);
        for (const auto& [name, value] : *objects()) {
            const Record& object = *value.record();
            const std::string n = name.string();
            if (object.has(Key("workPos")))
                walk("the heroine to " + n, hero, at(object.get(Key("workPos"))));
            if (object.has(Key("waitPosition")))
                walk(n + " to its post", hero, at(object.get(Key("waitPosition"))));
            for (Point chair : points(object.get(Key("chairs")))) {
                walk("a guest to a chair of " + n, door, chair, false, true);
                walk("a guest from a chair of " + n + " to the register", chair, checkout, true);
            }
            const Record* spots = object.get(Key("spots")).record();
            for (std::size_t i = 1; spots && i <= spots->length(); ++i) {
                walk("a guest to a spot of " + n, door, at(spots->at(i)));
                if (spots->at(i).record()->has(Key("workPos")))
                    walk("the heroine to a guest at " + n, hero, at(spots->at(i).record()->get(Key("workPos"))));
            }
        }
    }

    /// A gap narrower than a walker looks like a way through and is none.
    void furnitureStandsCloseTogetherOrLeavesRoomToWalkBetween() {
        const std::vector<Rect>& furniture = plan.furniture();
        for (std::size_t i = 0; i < furniture.size(); ++i)
            for (std::size_t j = i + 1; j < furniture.size(); ++j) {
                const Rect &a = furniture[i], &b = furniture[j];
                const double gapX = std::max(a.left() - b.right(), b.left() - a.right());
                const double gapY = std::max(a.top() - b.bottom(), b.top() - a.bottom());
                const double gap = std::max(gapX, gapY);
                EXPECT_TRUE(gap <= 0 || gap >= 2 * FloorPlan::kClearance)
                    << "a gap of " << gap << " beside the furniture at " << a.x << "," << a.y;
            }
    }

    void balloonsFitOnScreenAndNothingToTapIsUnderTheBar() {
        for (const auto& [name, value] : *objects()) {
            const Record& object = *value.record();
            if (object.has(Key("balloonPos"))) {
                const Point tip = at(object.get(Key("balloonPos")));
                EXPECT_GE(tip.y - 135, 0) << name.string();
                EXPECT_TRUE(tip.x - 60 >= 0 && tip.x + 60 <= 1024) << name.string();
            }
            // Sources, the register and the tables stand on the ground by their bottom edge.
            const std::string cls = object.get(Key("class")).asString();
            if (cls == "IngredientButton" || cls == "CashRegister" || cls == "Table") {
                EXPECT_LT(object.get(Key("y")).asNumber(), kBarTop) << name.string();
            }
        }
        // A counter guest's balloon is 80 high and stands 150 above the guest.
        for (Point spot : points(objects()->get(Key("counter")).record()->get(Key("spots"))))
            EXPECT_GE(spot.y - 150 - 80, 0);
    }

    RecordingLog log;
    Environment env{log, {CRUMBELLA_DATA, "English", true}};
    FloorPlan plan;
    PathFinder finder{plan};
};

} // namespace crumb::testing
