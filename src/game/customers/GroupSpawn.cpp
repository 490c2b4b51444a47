/*
 * Turns a spawn record and the level's settings into the descriptor of a customer group. The steps
 * build on each other: the place decides the size limit, the size decides how many guests are
 * made, and the guest count in turn caps a table's default order size. Missing limits and
 * malformed counts fail a check, while an unknown named customer is only logged and skipped.
 */
#include "game/customers/GroupSpawn.h"

#include <algorithm>

#include "framework/Point.h"
#include "framework/RecordHelpers.h"
#include "framework/ScriptError.h"

namespace crumb {

namespace {

Point entranceOf(const SpawnLevel& level, Random& random) {
    if (!level.entrances)
        return {512, 300};
    const std::size_t n = level.entrances->length();
    // A missing list falls back to the fixed point above, but a list that is present and empty is
    // an error.
    check(n > 0, "The room has no entrances!");
    const Record* chosen = level.entrances->at(static_cast<std::size_t>(random.draw(static_cast<double>(n)))).record();
    check(chosen && chosen->get(Key("x")).isNumber() && chosen->get(Key("y")).isNumber(), "an entrance needs x and y");
    return toPoint(*chosen);
}

// A size of 0 means that none was asked for, so one is drawn; any other size is only capped, so 6
// at a limit of 4 gives 4. Places other than counter and disco are held to the table limit.
int drawnSize(const std::string& place, int size, const SpawnLevel& level, Random& random) {
    if (place == "counter")
        return 1;
    int most = level.maxTableGroupSize;
    if (place == "disco") {
        check(level.maxDiscoGroupSize && *level.maxDiscoGroupSize > 0,
              "maxDiscoGroupSize needs to be set in the rest default file!");
        most = *level.maxDiscoGroupSize;
    } else {
        check(most > 0, "No tables (or chairs) have been added to the level!");
    }
    // A limit of 1 skips the draw, whose lower bound of 2 would lie above it.
    if (size == 0)
        size = most == 1 ? 1 : static_cast<int>(random.draw(2, most));
    return std::min(size, most);
}

// An absent key counts as 0, while a number given as a string fails the check instead of being
// converted.
double countOf(const Record& spawn, const char* key, const char* what) {
    const Value v = spawn.get(Key(key));
    check(v.isNil() || v.isNumber(), std::string("'") + what + "' was not number (probably a string from XML)!");
    return v.asNumber(0);
}

} // namespace

// All draws share one random source, in the order entrance, place, customer, size, genders. Moving
// or adding a draw changes what the same random sequence produces from there on.
RecordPtr makeGroupDescriptor(const Record& spawn, const SpawnLevel& level, int groupNumber, Random& random, Log& log) {
    const Point entrance = entranceOf(level, random);

    std::vector<RecordPtr> customers;
    if (const Record* named = spawn.get(Key("customers")).record())
        for (std::size_t i = 1, n = named->length(); i <= n; ++i) {
            const Value c = named->at(i);
            const Record* found = c.isRecord() ? c.record() : nullptr;
            if (c.isString() && level.customerList)
                found = level.customerList->get(Key(c.asString())).record();
            if (!found) {
                log.info("Error! Customer info table could not be found: " + c.asString() + " (" + c.asString() + ")");
                continue;
            }
            // A copy, because fields are set on each guest below and must not end up in the
            // level's customer list.
            customers.push_back(copy(*found));
        }

    std::string place = spawn.get(Key("place")).asString();
    if (place.empty()) {
        const RecordPtr chances =
            level.placeChances ? level.placeChances : Record::make({{"table", 50}, {"counter", 50}});
        place = pickWeighted(random, *chances).asString();
    }
    const double male = countOf(spawn, "male", "male"), female = countOf(spawn, "female", "female");
    // The gender counts add to the size: size 1, male 1 and female 2 ask for 4 guests.
    const int size = static_cast<int>(countOf(spawn, "size", "size") + male + female);

    if (level.customerList) {
        const RecordPtr drawn = pickWeighted(random, *level.customerList).recordPtr();
        // Also the case when none of the named customers could be found, so such a spawn still
        // gets a drawn group.
        if (customers.empty()) {
            const int count = drawnSize(place, size, level, random);
            for (int i = 0; i < count; ++i)
                customers.push_back(copy(*drawn));
        } else {
            for (auto& c : customers)
                if (!c->has(Key("base")))
                    copyInto(c, *drawn, kEveryLevel, false);
        }
    }

    const Record* common = spawn.get(Key("customer")).record();
    auto list = Record::make();
    for (std::size_t k = 1; k <= customers.size(); ++k) {
        RecordPtr c = customers[k - 1];
        // The shared fields go in before the base check, so they may supply the base, and before
        // class, x and y, which they therefore cannot change.
        if (common)
            for (const auto& [key, value] : *common)
                c->set(key, value);
        check(c->has(Key("base")), "a customer needs a base");
        c->set(Key("class"), "Customer");
        c->set(Key("x"), entrance.x);
        c->set(Key("y"), entrance.y);
        std::string gender;
        // With male 1 and female 1 in a group of 3, the first guest is MALE, the second FEMALE and
        // the third is drawn. A gender the guest already carries wins over this one.
        if (static_cast<double>(k) <= male)
            gender = "MALE";
        else if (static_cast<double>(k) <= male + female)
            gender = "FEMALE";
        else
            gender = random.draw(1000.0) < 500 ? "MALE" : "FEMALE";
        if (!c->get(Key("gender")).isString())
            c->set(Key("gender"), gender);
        if (place == "table")
            c->set(Key("edible"), true);
        if (!c->get(Key("name")).isString())
            c->set(Key("name"), "Customer " + std::to_string(groupNumber) + "-" + std::to_string(k));
        list->push_back(c);
    }

    auto group = Record::make({{"class", "CustomerGroup"},
                               {"name", "CustomerGroup " + std::to_string(groupNumber)},
                               {"customers", list},
                               {"startMood", level.startMood},
                               {"place", place},
                               {"size", size},
                               {"male", male},
                               {"female", female}});
    // A spawn with its own order record gets no computed order here; the loop at the end copies
    // that record in.
    if (!spawn.get(Key("order")).isRecord()) {
        if (place == "table") {
            // With a level value of 4 and 2 guests the default is 2; an orderSize in the spawn is
            // not capped.
            group->set(Key("orderSize"), spawn.has(Key("orderSize"))
                                             ? spawn.get(Key("orderSize"))
                                             : Value(std::min<std::size_t>(level.tableOrderSize, list->length())));
            group->set(Key("orderSteps"),
                       spawn.has(Key("orderSteps")) ? spawn.get(Key("orderSteps")) : Value(level.orderSteps));
        } else if (place == "disco") {
            if (level.discoStep)
                group->set(Key("order"), Record::make({{"class", "Order"}, {"steps", level.discoStep()}}));
        } else {
            group->set(Key("orderSize"),
                       spawn.has(Key("orderSize")) ? spawn.get(Key("orderSize")) : Value(level.counterOrderSize));
            group->set(Key("orderSteps"), 1);
        }
    }
    // The record's own keys win, copied in full, except those that only steer the spawn.
    for (const auto& [key, value] : spawn) {
        if (key.isString() && (key.string() == "trigger" || key.string() == "delay" || key.string() == "type" ||
                               key.string() == "customer" || key.string() == "customers"))
            continue;
        if (key.isString() && (key.string() == "size" || key.string() == "male" || key.string() == "female" ||
                               key.string() == "place" || key.string() == "orderSize" || key.string() == "orderSteps"))
            continue; // as completed above (a counter group orders in one step, whatever the record asks)
        // Nested records are copied so that the group does not share them with the spawn record.
        group->set(key, value.isRecord() ? Value(copy(*value.record(), kEveryLevel)) : value);
    }
    return group;
}

} // namespace crumb
