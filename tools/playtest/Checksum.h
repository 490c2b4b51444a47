#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crumb::playtest {

/// A running hash of the course of a game (FNV-1a, 64 bits): the same seed and taps give the same sum.
class Checksum {
public:
    void add(std::string_view bytes);
    void add(std::int64_t number);
    std::string hex() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

} // namespace crumb::playtest
