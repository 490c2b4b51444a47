#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/Canvas.h"
#include "game/memories/AlbumPlaces.h"

namespace crumb {

class Environment;

/// What the memory moments and the album ask of the player's profile: the current restaurant and day, the
/// number of a day's memory, and for each memory whether it was captured or missed. A memory number below 1
/// belongs to no day and is ignored.
class MemoryProfile {
public:
    virtual ~MemoryProfile() = default;

    /// The restaurant and the day that the player is on; 0 for what is not known.
    virtual int room() const = 0;
    virtual int shift() const = 0;
    /// The number of that day's memory, 1 to 25, or below 1 for a day without one.
    virtual int getMemoryIdx(int room, int shift) const = 0;
    /// True once the memory was captured.
    virtual bool hasMemory(int index) const = 0;
    /// The moment passed without a photo. A captured memory stays captured.
    virtual void missedMemory(int index) = 0;
    virtual void capturedMemory(int index) = 0;

    /// The photo the player took of a memory, for the album; a profile that keeps none answers nullptr.
    virtual void keepPhoto(int /*index*/, Pixels /*photo*/) {}
    virtual const Pixels* photo(int /*index*/) const { return nullptr; }
};

/// Memories kept in memory for as long as their holder lives, photos included.
class MemoriesInMemory : public MemoryProfile {
public:
    explicit MemoriesInMemory(AlbumPlaces places) : places_(std::move(places)) {}

    int room() const override { return room_; }
    int shift() const override { return shift_; }
    void setDay(int room, int shift) {
        room_ = room;
        shift_ = shift;
    }
    int getMemoryIdx(int room, int shift) const override { return places_.indexOf(room, shift); }
    bool hasMemory(int index) const override { return captured_.contains(index); }
    bool hasMissed(int index) const { return missed_.contains(index); }
    void missedMemory(int index) override {
        if (index >= 1 && !hasMemory(index))
            missed_.insert(index);
    }
    void capturedMemory(int index) override {
        if (index < 1)
            return;
        captured_.insert(index);
        missed_.erase(index);
    }
    void keepPhoto(int index, Pixels photo) override {
        if (index >= 1 && !photo.empty())
            photos_[index] = std::move(photo);
    }
    const Pixels* photo(int index) const override {
        auto it = photos_.find(index);
        return it == photos_.end() ? nullptr : &it->second;
    }

private:
    AlbumPlaces places_;
    int room_ = 0;
    int shift_ = 0;
    std::set<int> captured_;
    std::set<int> missed_;
    std::map<int, Pixels> photos_;
};

/// The level's own memories for a restaurant and day, numbered by the global `memoriesConfig`.
std::shared_ptr<MemoriesInMemory> memoriesForDay(const Environment& env, std::pair<int, int> roomAndShift);

} // namespace crumb
