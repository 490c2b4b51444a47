/*
 * Keeps entries in a vector in the order their keys were first stored; lookups go through indexOf,
 * which scans a short vector and asks the hash index for a long one. Changes by key go through
 * set, which keeps vector and index in step, and the list operations and child build on it.
 */
#include "framework/Record.h"

namespace crumb {

namespace {
// Up to 8 entries index_ stays empty and must not be asked; the ninth entry builds it.
constexpr std::size_t kIndexFrom = 8;
}

Record::~Record() {
    std::vector<RecordPtr> orphans;
    // A use count of 1 means the entry is the sole holder, so after the clear only orphans keeps
    // that record alive.
    auto adopt = [&orphans](std::vector<Entry>& entries) {
        for (const Entry& e : entries)
            if (e.value.isRecord() && e.value.recordPtr().use_count() == 1)
                orphans.push_back(e.value.recordPtr());
        entries.clear();
    };
    adopt(entries_);
    while (!orphans.empty()) {
        RecordPtr r = std::move(orphans.back());
        orphans.pop_back();
        adopt(r->entries_); // r is freed with nothing left in it
    }
}

Record::Record(std::initializer_list<std::pair<Key, Value>> entries) {
    for (const auto& [k, v] : entries)
        set(k, v);
}

RecordPtr Record::list(std::initializer_list<Value> items) {
    auto r = make();
    for (const auto& v : items)
        r->push_back(v);
    return r;
}

std::optional<std::size_t> Record::indexOf(const Key& key) const {
    if (entries_.size() > kIndexFrom) {
        auto it = index_.find(key);
        if (it == index_.end())
            return std::nullopt;
        return it->second;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].key == key)
            return i;
    return std::nullopt;
}

const Value* Record::find(const Key& key) const {
    auto i = indexOf(key);
    return i ? &entries_[*i].value : nullptr;
}

Value Record::get(const Key& key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

void Record::set(const Key& key, Value value) {
    auto i = indexOf(key);
    if (value.isNil()) {
        if (!i)
            return;
        // The entries behind the removed one shift down, which makes their positions in index_
        // stale; falling from 9 entries to 8 empties the index.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*i));
        rebuildIndex();
        return;
    }
    if (i) {
        entries_[*i].value = std::move(value);
        return;
    }
    entries_.push_back({key, std::move(value)});
    if (entries_.size() > kIndexFrom) {
        // Empty here means the record has just grown past the limit, so all entries must go in,
        // not only the new one.
        if (index_.empty())
            rebuildIndex();
        else
            index_.emplace(key, entries_.size() - 1);
    }
}

Record& Record::child(const Key& key) {
    Value v = get(key);
    if (Record* r = v.record())
        return *r;
    auto made = make();
    set(key, made);
    return *made;
}

void Record::rebuildIndex() {
    index_.clear();
    if (entries_.size() <= kIndexFrom)
        return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        index_.emplace(entries_[i].key, i);
}

// Keys 1, 2 and 4 give 2; storing 3 then makes it 4.
std::size_t Record::length() const {
    std::size_t n = 0;
    while (find(Key(n + 1)))
        ++n;
    return n;
}

void Record::insert(std::size_t position, Value v) {
    std::size_t n = length();
    if (position < 1 || position > n + 1)
        position = n + 1;
    // Runs from the top down so that no value is overwritten before it has moved: inserting at 2
    // of 3 moves 3 to 4, then 2 to 3.
    for (std::size_t i = n; i + 1 > position; --i)
        set(Key(i + 1), get(Key(i)));
    set(Key(position), std::move(v));
}

Value Record::erase(std::size_t position) {
    std::size_t n = length();
    if (position < 1 || position > n)
        return Value();
    Value removed = get(Key(position));
    for (std::size_t i = position; i < n; ++i)
        set(Key(i), get(Key(i + 1)));
    remove(Key(n));
    return removed;
}

} // namespace crumb
