/*
 * Folds text and numbers into one running 64-bit hash; a number goes in as eight bytes, lowest
 * first, so the machine's byte order does not change the sum.
 */
#include "Checksum.h"

#include <cstdio>

namespace crumb::playtest {

void Checksum::add(std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash_ ^= c;
        hash_ *= 0x100000001b3ULL;
    }
}

void Checksum::add(std::int64_t number) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= static_cast<std::uint64_t>(number >> (8 * i)) & 0xffU;
        hash_ *= 0x100000001b3ULL;
    }
}

std::string Checksum::hex() const {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash_));
    return out;
}

} // namespace crumb::playtest
