#pragma once

#include <optional>

#include "framework/Key.h"
#include "framework/Random.h"
#include "framework/Record.h"
#include "framework/Value.h"

namespace crumb {

// Helpers on records and on their lists (the entries numbered from 1 without a gap).
// `Record::size()` counts every entry and `Record::empty()` tells a record without any.

/// Appends the item; gives it.
Value pushBack(Record& list, Value item);
/// Inserts the item at position 1, the others moving up; gives it.
Value pushFront(Record& list, Value item);
/// Removes the last list entry and gives it; nil for an empty list.
Value popBack(Record& list);
/// Removes the entry at position 1, the others moving down, and gives it; nil for an empty list.
Value popFront(Record& list);

/// True when the record has no list entry (it may have others).
bool iempty(const Record& r);
/// True when every key is a list position (an empty record is a list).
bool isArray(const Record& r);

/// Appends the source's list entries, in order, to the destination's list.
void appendTable(Record& destination, const Record& source);

struct Search {
    bool nested = false; ///< also look inside the records that the record holds, at any depth
    bool keys = false;   ///< also compare the keys with the value
};

/// True when an entry of the record is the value (plain equality: a record only equals itself).
/// Each record is looked at once, so records that hold each other are searched safely. Nil is never found.
bool contains(const Record& r, const Value& v, Search search = {});

/// The key of an entry equal to the value: the lowest such list position, else the first other such key.
std::optional<Key> indexOf(const Record& r, const Value& v);

/// Appends the item unless the list already holds it; true when it did append (never for nil).
bool insertIfUnique(Record& list, Value item);

/// Shuffles the list in place, every order equally likely, drawing through the generator.
void randomize(Random& rng, Record& list);

/// A depth for the copies below that copies every level.
constexpr int kEveryLevel = -1;

/// Merges the source into the destination (a new record when it is null) and gives the destination.
/// `depth` levels of records are copied (negative: every level; 0 counts as 1); deeper records are shared.
/// A source record met twice, also through a cycle, is copied once, and the source itself maps to the
/// destination. A copied record merges into the record that the destination already holds under its key.
/// Without overwrite, plain values the destination already has stay. Every record made is a plain one.
RecordPtr copyInto(RecordPtr destination, const Record& source, int depth = 1, bool overwrite = true);

/// A new record with the source's entries, records copied `depth` levels deep as in copyInto.
RecordPtr copy(const Record& source, int depth = 1);

} // namespace crumb
