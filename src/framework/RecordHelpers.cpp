/*
 * Builds list, search, shuffle and copy operations on Record's public interface, leaving key order
 * and indexing to Record. Searches and deep copies walk graphs that may share records or loop
 * back. For that, searchIn carries a set of visited records and copyEntries a map from source
 * records to their copies, both made fresh by the outer call and passed down the recursion.
 */
#include "framework/RecordHelpers.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace crumb {

Value pushBack(Record& list, Value item) {
    list.push_back(item);
    return item;
}

Value pushFront(Record& list, Value item) {
    list.insert(1, item);
    return item;
}

// An empty list asks for position 0, which erase answers with nil.
Value popBack(Record& list) {
    return list.erase(list.length());
}

Value popFront(Record& list) {
    return list.erase(1);
}

bool iempty(const Record& r) {
    return !r.has(Key(1));
}

bool isArray(const Record& r) {
    return r.size() == r.length();
}

void appendTable(Record& destination, const Record& source) {
    // Measured first, so that a list appended to itself doubles once.
    const std::size_t n = source.length();
    for (std::size_t i = 1; i <= n; ++i)
        destination.push_back(source.at(i));
}

namespace {

bool searchIn(const Record& r, const Value& v, Search search, std::unordered_set<const Record*>& seen) {
    if (!seen.insert(&r).second)
        return false;
    for (const auto& [key, value] : r) {
        // Compared before any descent, so a record that was already searched is still found as a
        // value.
        if (value == v || (search.keys && key.toValue() == v))
            return true;
        if (search.nested)
            if (const Record* inner = value.record(); inner && searchIn(*inner, v, search, seen))
                return true;
    }
    return false;
}

using Copies = std::unordered_map<const Record*, RecordPtr>;

// Levels left below 0 never run out.
void copyEntries(Record& destination, const Record& source, int levelsLeft, bool overwrite, Copies& copies) {
    // The source may be the destination, or be reached from it: walk a snapshot, not the live entries.
    const std::vector<Record::Entry> entries(source.begin(), source.end());
    // The snapshot shares the inner records, which keeps them alive when a set below replaces the
    // entry that held them.
    for (const auto& [key, value] : entries) {
        const Record* inner = value.record();
        if (!inner || levelsLeft == 0) {
            if (overwrite || !destination.has(key))
                destination.set(key, value);
            continue;
        }
        if (auto known = copies.find(inner); known != copies.end()) {
            destination.set(key, known->second);
            continue;
        }
        RecordPtr target = destination.get(key).recordPtr();
        if (!target)
            target = Record::make();
        // Noted before the recursion, so that a path leading back to inner finds target instead of
        // recursing without end.
        copies.emplace(inner, target);
        copyEntries(*target, *inner, levelsLeft < 0 ? levelsLeft : levelsLeft - 1, overwrite, copies);
        destination.set(key, target);
    }
}

} // namespace

bool contains(const Record& r, const Value& v, Search search) {
    if (v.isNil())
        return false;
    std::unordered_set<const Record*> seen;
    return searchIn(r, v, search, seen);
}

std::optional<Key> indexOf(const Record& r, const Value& v) {
    if (v.isNil())
        return std::nullopt;
    // Entries stand in the order of storing, so position 2 may come before 1; counting up first
    // gives the lowest position.
    const std::size_t n = r.length();
    for (std::size_t i = 1; i <= n; ++i)
        if (r.at(i) == v)
            return Key(i);
    for (const auto& [key, value] : r)
        if (value == v)
            return key;
    return std::nullopt;
}

bool insertIfUnique(Record& list, Value item) {
    if (item.isNil() || contains(list, item))
        return false;
    list.push_back(std::move(item));
    return true;
}

void randomize(Random& rng, Record& list) {
    const std::size_t n = list.length();
    std::vector<Value> left;
    left.reserve(n);
    for (std::size_t i = 1; i <= n; ++i)
        left.push_back(list.at(i));
    // A draw from 1 to the number left takes one value out: with 3 left, a draw of 2 takes the
    // second and leaves 2. Changing the number or order of draws would change what a seed replays.
    for (std::size_t i = 1; i <= n; ++i) {
        const auto drawn = static_cast<std::size_t>(rng.draw(static_cast<double>(left.size())));
        const auto at = left.begin() + static_cast<std::ptrdiff_t>(drawn - 1);
        list.set(Key(i), *at);
        left.erase(at);
    }
}

RecordPtr copyInto(RecordPtr destination, const Record& source, int depth, bool overwrite) {
    if (!destination)
        destination = Record::make();
    Copies copies{{&source, destination}};
    // The top level uses up one level of the depth: 1 leaves 0, so inner records are shared, and 3
    // leaves 2. A negative depth stays -1 and is not counted down.
    copyEntries(*destination, source, depth < 0 ? -1 : std::max(depth, 1) - 1, overwrite, copies);
    return destination;
}

RecordPtr copy(const Record& source, int depth) {
    return copyInto(Record::make(), source, depth);
}

} // namespace crumb
