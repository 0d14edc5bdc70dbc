#include "generator.h"

namespace classroom {

std::uint64_t Generator::below(std::uint64_t bound) {
    // The numbers below 2^64 mod bound are refused, so that every remainder is
    // reached equally often.
    const std::uint64_t refused = (0 - bound) % bound;
    std::uint64_t drawn = engine_();
    while (drawn < refused)
        drawn = engine_();
    return drawn % bound;
}

int Generator::between(int lowest, int highest) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(highest) - lowest) + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(below(span)));
}

std::uint64_t studentSeed(std::uint64_t seed, std::uint64_t index) {
    // SplitMix64's mixing of the pair: neighbouring indices give unrelated seeds.
    std::uint64_t z = seed + (index + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace classroom
