/*
 * Checks sameTree, which compares two values by content and by how their records are shared.
 * Record graphs may hold cycles, so a comparison that simply descended would not end. The test
 * takes the cycles apart afterwards, since records that hold each other are not freed by reference
 * counting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Record.h"
#include "framework/RecordCycles.h"
#include "framework/SameTree.h"

namespace crumb {
namespace {

RecordPtr cycle() {
    auto r = Record::make({{"n", 1}});
    r->set("me", r);
    return r;
}

TEST(SameTreeTest, ComparesShapeValuesAndSharing) {
    // Placed twice in one list and compared with two separate lists of equal content: the values
    // match, the sharing does not.
    auto shared = Record::list({1});
    struct Case {
        const char* what;
        Value a, b;
        bool same;
    } cases[] = {
        {"equal nests", Record::make({{"a", Record::list({1, "x"})}}), Record::make({{"a", Record::list({1, "x"})}}),
         true},
        {"other value", Record::make({{"a", 1}}), Record::make({{"a", 2}}), false},
        {"other kind", Record::make({{"a", 1}}), Record::make({{"a", "1"}}), false},
        {"extra key", Record::make({{"a", 1}}), Record::make({{"a", 1}, {"b", 2}}), false},
        {"missing key", Record::make({{"a", 1}, {"b", 2}}), Record::make({{"a", 1}, {"c", 2}}), false},
        {"sharing kept", Record::list({shared, shared}), Record::list({Record::list({1}), Record::list({1})}), false},
        {"cycles", cycle(), cycle(), true},
        {"cycle and copy", cycle(), Record::make({{"n", 1}, {"me", Record::make({{"n", 1}})}}), false},
        {"nan", std::nan(""), std::nan(""), true},
        {"false and nil", false, Value(), false},
    };
    for (const auto& c : cases) {
        // Both orders are tried, since a check that walked only the first side's keys would miss
        // an extra key on the second.
        EXPECT_EQ(sameTree(c.a, c.b), c.same) << c.what;
        EXPECT_EQ(sameTree(c.b, c.a), c.same) << c.what;
    }
    for (const auto& c : cases) {
        releaseCycles(c.a.recordPtr());
        releaseCycles(c.b.recordPtr());
    }
}

} // namespace
} // namespace crumb
