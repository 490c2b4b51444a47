/*
 * Tests the helpers that treat a Record as a list, search it, shuffle it and copy it. A record can
 * hold list positions from 1 and named entries side by side, so many cases check that a list
 * operation leaves the names alone. Records are shared by pointer and may form cycles; searching
 * and copying must therefore tell records apart by identity and remember those already met. Tests
 * that build a cycle break it again before they end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/RecordHelpers.h"

namespace crumb {
namespace {

// Reads positions 1 to length() only, so entries under names do not show; tests that care about
// those look them up by key.
std::vector<Value> items(const Record& list) {
    std::vector<Value> out;
    for (std::size_t i = 1, n = list.length(); i <= n; ++i)
        out.push_back(list.at(i));
    return out;
}

TEST(RecordHelpersTest, PushAndPopAtBothEnds) {
    auto list = Record::list({1, 2, 3});
    EXPECT_EQ(pushFront(*list, 0), Value(0));
    EXPECT_EQ(pushBack(*list, 4), Value(4));
    EXPECT_EQ(items(*list), (std::vector<Value>{0, 1, 2, 3, 4}));
    EXPECT_EQ(popFront(*list), Value(0));
    EXPECT_EQ(popBack(*list), Value(4));
    EXPECT_EQ(items(*list), (std::vector<Value>{1, 2, 3}));

    Record empty;
    EXPECT_TRUE(popBack(empty).isNil());
    EXPECT_TRUE(popFront(empty).isNil());
    EXPECT_TRUE(empty.empty());
}

TEST(RecordHelpersTest, ListShapes) {
    // iempty asks about position 1 alone, so a record with only position 2 counts as empty.
    // isArray wants the keys to be an unbroken run from 1 and nothing else, which an empty record
    // meets.
    struct Case {
        const char* name;
        Record r;
        bool iempty, isArray;
    } cases[] = {
        {"empty", Record{}, true, true},
        {"list", *Record::list({"a", "b"}), false, true},
        {"names only", Record{{"a", 1}}, true, false},
        {"list and a name", Record{{1, "a"}, {"x", 1}}, false, false},
        {"a gap", Record{{1, "a"}, {3, "c"}}, false, false},
        {"no first position", Record{{2, "b"}}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iempty(c.r), c.iempty) << c.name;
        EXPECT_EQ(isArray(c.r), c.isArray) << c.name;
    }
}

TEST(RecordHelpersTest, AppendTakesListEntriesOnlyAndCanDoubleAList) {
    Record source{{1, "a"}, {2, "b"}, {"x", "not listed"}};
    auto destination = Record::list({"z"});
    appendTable(*destination, source);
    EXPECT_EQ(items(*destination), (std::vector<Value>{"z", "a", "b"}));
    // Source and destination are one list. The number of entries to take must be settled before
    // the first append, or the loop would chase its own growing end; here 3 entries become 6.
    appendTable(*destination, *destination);
    EXPECT_EQ(destination->length(), 6u);
    EXPECT_EQ(destination->at(6), Value("b"));
}

TEST(RecordHelpersTest, ContainsSearchesNestedRecordsAndKeysSafelyThroughCycles) {
    auto outer = Record::make({{"name", "outer"}});
    auto inner = Record::make({{"deep", "found"}});
    outer->set(Key("inner"), inner);
    inner->set(Key("back"), outer); // a cycle
    const auto twin = Record::make({{"deep", "found"}});

    struct Case {
        const char* name;
        Value v;
        Search search;
        bool want;
    } cases[] = {
        {"own value", "outer", {}, true},
        {"nested value, not asked", "found", {}, false},
        {"nested value", "found", {.nested = true}, true},
        {"missing, through the cycle", "nowhere", {.nested = true, .keys = true}, false},
        {"key, not asked", "name", {}, false},
        {"key", "name", {.keys = true}, true},
        {"nested key", "deep", {.nested = true, .keys = true}, true},
        {"the record itself", inner, {}, true},
        {"an equal record is another record", twin, {.nested = true}, false},
        {"nil", Value(), {.nested = true, .keys = true}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contains(*outer, c.v, c.search), c.want) << c.name;
    inner->remove(Key("back")); // records that hold each other would outlive the test
}

TEST(RecordHelpersTest, IndexOfPrefersTheLowestListPosition) {
    Record r{{"z", "p"}, {1, "q"}, {2, "p"}, {3, "p"}};
    // "p" is held under a name and at positions 2 and 3. Position 2 wins although the name was
    // given first; a name is the answer when no position holds the value.
    EXPECT_EQ(indexOf(r, "p"), Key(2));
    EXPECT_EQ(indexOf(r, "q"), Key(1));
    EXPECT_EQ(indexOf(Record{{"x", "v"}}, "v"), Key("x"));
    EXPECT_FALSE(indexOf(r, "missing"));
    EXPECT_FALSE(indexOf(r, Value()));
}

TEST(RecordHelpersTest, InsertIfUnique) {
    auto list = Record::list({"a"});
    EXPECT_TRUE(insertIfUnique(*list, "b"));
    EXPECT_FALSE(insertIfUnique(*list, "a"));
    // Nil is refused too, though the list does not hold it.
    EXPECT_FALSE(insertIfUnique(*list, Value()));
    EXPECT_EQ(items(*list), (std::vector<Value>{"a", "b"}));
}

TEST(RecordHelpersTest, RandomizeGivesEveryOrderAlikeAndKeepsOtherEntries) {
    Random rng(21);
    std::map<std::string, int> orders;
    // Three items have 6 orders, so each expects 10000. The tolerance of 500 catches a shuffle
    // that swaps every position with any of the three: its 27 equally likely courses cannot split
    // evenly over 6 orders, and some would come up 60000 * 4 / 27 = 8889 times, others 11111.
    for (int i = 0; i < 60000; ++i) {
        Record list{{1, "a"}, {2, "b"}, {3, "c"}, {"name", "kept"}};
        randomize(rng, list);
        std::string order;
        for (const Value& v : items(list))
            order += v.asString();
        ASSERT_EQ(list.get(Key("name")), Value("kept"));
        ++orders[order];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders)
        EXPECT_NEAR(n, 10000, 500) << order;

    Record one{{1, "only"}}, none;
    randomize(rng, one);
    randomize(rng, none);
    EXPECT_EQ(items(one), (std::vector<Value>{"only"}));
    EXPECT_TRUE(none.empty());
}

TEST(RecordHelpersTest, OverwriteDecidesWhetherPlainValuesReplace) {
    for (bool overwrite : {true, false}) {
        auto destination = Record::make({{"a", 1}});
        copyInto(destination, Record{{"a", 2}, {"b", 3}}, 1, overwrite);
        EXPECT_EQ(destination->get(Key("a")), Value(overwrite ? 2 : 1));
        EXPECT_EQ(destination->get(Key("b")), Value(3)) << "a missing value is always taken";
    }
    EXPECT_EQ(copyInto(nullptr, Record{{"a", 2}})->get(Key("a")), Value(2)) << "no destination: a new one";
}

TEST(RecordHelpersTest, DeepCopyMergesIntoTheDestinationsOwnRecords) {
    const Record source{{"pos", Record::make({{"x", 1}})}};
    auto destination = Record::make({{"pos", Record::make({{"y", 2}})}});
    // A bare pointer, good only while destination holds this record. The one-level copy further
    // down puts the source's record in its place, so ownPos must not be read after that.
    const Record* ownPos = destination->get(Key("pos")).record();

    copyInto(destination, source, kEveryLevel);
    EXPECT_EQ(destination->get(Key("pos")).record(), ownPos);
    EXPECT_EQ(ownPos->get(Key("x")), Value(1));
    EXPECT_EQ(ownPos->get(Key("y")), Value(2));

    copyInto(destination, source);
    EXPECT_EQ(destination->get(Key("pos")), source.get(Key("pos"))) << "one level shares nested records";

    // A copied record replaces a plain value even without overwrite.
    auto plain = Record::make({{"pos", 5}});
    // Depth 2, so that pos itself is copied. 5 is no record to merge into, so a new record takes
    // its place.
    copyInto(plain, source, 2, false);
    ASSERT_TRUE(plain->get(Key("pos")).record());
    EXPECT_NE(plain->get(Key("pos")), source.get(Key("pos")));
}

TEST(RecordHelpersTest, DepthCountsLevels) {
    auto deepest = Record::make({{"c", 1}});
    const Record source{{"a", Record::make({{"b", deepest}})}};
    struct Case {
        int depth;
        bool copiesA, copiesB;
    } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}, {kEveryLevel, true, true}};
    // The top record is new at any depth, and 0 acts like 1. Depth 2 also copies a, depth 3 b as
    // well. Below that the source's records are shared, so c reads 1 in each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        const auto made = copy(source, c.depth);
        const Value a = made->get(Key("a"));
        EXPECT_EQ(a != source.get(Key("a")), c.copiesA);
        EXPECT_EQ(a.record()->get(Key("b")) != Value(deepest), c.copiesB);
        EXPECT_EQ(a.record()->get(Key("b")).record()->get(Key("c")), Value(1));
    }
}

TEST(RecordHelpersTest, SharedRecordsAndCyclesAreCopiedOnce) {
    auto shared = Record::make({{"n", 1}});
    auto source = Record::make({{"a", shared}, {"b", shared}});
    source->set(Key("self"), source);
    // Together with self this gives two ways back to the top, one direct and one a level down.
    // Both must end at the copy, so the top record has to be remembered before its entries are
    // walked.
    source->set(Key("child"), Record::make({{"parent", source}}));

    const auto made = copy(*source, kEveryLevel);
    const Value a = made->get(Key("a"));
    EXPECT_NE(a, Value(shared));
    EXPECT_EQ(made->get(Key("b")), a);
    EXPECT_EQ(made->get(Key("self")), Value(made));
    EXPECT_EQ(made->get(Key("child")).record()->get(Key("parent")), Value(made));

    // The memory of copies wins over a value the destination holds, overwrite or not.
    auto destination = Record::make({{"b", 5}});
    copyInto(destination, *source, kEveryLevel, false);
    EXPECT_EQ(destination->get(Key("b")), destination->get(Key("a")));
    EXPECT_EQ(destination->get(Key("self")), Value(destination));

    // Records that hold each other would outlive the test.
    for (const auto& r : {source, made, destination}) {
        // The cycles all run through these two entries of the top record, so removing them lets
        // reference counting free the rest.
        r->remove(Key("self"));
        r->remove(Key("child"));
    }
}

TEST(RecordHelpersTest, CopiesArePlainRecords) {
    auto styled = Record::make({{"x", 1}});
    // Layout hints sit beside the entries, not among them; a copy takes the entries and starts
    // with default hints.
    styled->serializeHints.compact = true;
    const auto made = copy(Record{{"styled", styled}}, kEveryLevel);
    EXPECT_FALSE(made->get(Key("styled")).record()->serializeHints.compact);
}

TEST(RecordHelpersTest, CopyingARecordIntoItselfChangesNothing) {
    auto nested = Record::make({{"x", 1}});
    auto r = Record::make({{"a", 1}, {"nested", nested}});
    // Source and destination are the same record, and nested meets itself one level down. The
    // merge must neither add entries nor swap nested for a copy.
    copyInto(r, *r, kEveryLevel);
    EXPECT_EQ(r->size(), 2u);
    EXPECT_EQ(r->get(Key("nested")), Value(nested));
    EXPECT_EQ(nested->size(), 1u);
}

} // namespace
} // namespace crumb
