/*
 * Walks two values side by side, recording which record of one stands for which record of the
 * other, and stops at the first difference.
 */
#include "framework/SameTree.h"

#include <cmath>
#include <unordered_map>

#include "framework/Record.h"

namespace crumb {

namespace {

class TreeMatch {
public:
    bool values(const Value& a, const Value& b) {
        if (a.isNumber() && b.isNumber() && std::isnan(a.asNumber()) && std::isnan(b.asNumber()))
            return true;
        if (!a.isRecord() || !b.isRecord())
            return a == b;
        return records(*a.record(), *b.record());
    }

private:
    // Records pair up one to one; a pair met again is taken as matching, so cycles end.
    bool records(const Record& a, const Record& b) {
        auto ai = pairs_.find(&a);
        auto bi = reverse_.find(&b);
        // Both directions are needed: if x and y share one record in a but hold two equal records
        // in b, y finds its record already paired with another and fails.
        if (ai != pairs_.end() || bi != reverse_.end())
            return ai != pairs_.end() && bi != reverse_.end() && ai->second == &b;
        pairs_.emplace(&a, &b);
        reverse_.emplace(&b, &a);
        // With equal sizes, finding each key of a in b leaves no extra key in b; key order plays
        // no part.
        if (a.size() != b.size())
            return false;
        for (const auto& [key, value] : a) {
            const Value* other = b.find(key);
            if (!other || !values(value, *other))
                return false;
        }
        return true;
    }

    std::unordered_map<const Record*, const Record*> pairs_, reverse_;
};

} // namespace

bool sameTree(const Value& a, const Value& b) {
    return TreeMatch().values(a, b);
}

} // namespace crumb
