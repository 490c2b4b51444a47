#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/Key.h"
#include "framework/Value.h"

namespace crumb {

/// How the assignment-line writer may lay out a record; plain records leave both to the writer.
struct SerializeHints {
    std::optional<bool> compact; ///< true: always compact; false: always expanded
    bool allowInline = true;     ///< false: never on one line
};

/// A map from keys to values that keeps the order in which keys were first stored.
/// Storing nil removes a key. Numbered keys from 1 without a gap form the record's list.
class Record {
public:
    struct Entry {
        Key key;
        Value value;
    };

    Record() = default;
    Record(std::initializer_list<std::pair<Key, Value>> entries);
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&&) = default;
    /// Frees the records that only this one holds one after another, not inside each other, so that
    /// freeing a long chain of records cannot exhaust the stack.
    ~Record();
    static RecordPtr make() { return std::make_shared<Record>(); }
    static RecordPtr make(std::initializer_list<std::pair<Key, Value>> entries) {
        return std::make_shared<Record>(entries);
    }
    /// A list of the given values at positions 1 to n.
    static RecordPtr list(std::initializer_list<Value> items);

    Value get(const Key& key) const;
    bool has(const Key& key) const { return find(key) != nullptr; }
    /// The stored value, or nullptr.
    const Value* find(const Key& key) const;
    void set(const Key& key, Value value);
    void remove(const Key& key) { set(key, Value()); }
    /// The record under the key, made when absent (and replacing a value that is no record).
    Record& child(const Key& key);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    /// The number of entries at positions 1, 2, ... before the first gap.
    std::size_t length() const;
    Value at(std::size_t position) const { return get(Key(position)); }

    void push_back(Value v) { set(Key(length() + 1), std::move(v)); }
    /// Inserts at a list position (1 to length + 1); the entries behind it move up.
    void insert(std::size_t position, Value v);
    /// Removes a list position; the entries behind it move down. Gives the removed value.
    Value erase(std::size_t position);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    SerializeHints serializeHints;

private:
    std::optional<std::size_t> indexOf(const Key& key) const;
    void rebuildIndex();

    std::vector<Entry> entries_;
    // Built only for larger records: small ones (points, colours) search the vector.
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

} // namespace crumb
