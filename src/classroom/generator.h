// The random draws of a class set: a 64-bit Mersenne Twister, which the C++
// standard defines to the bit, and a uniform draw of this program's own (the
// standard library's distributions differ between implementations), so that a
// seed gives the same class set everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace classroom {

class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : engine_(seed) {}

    // A number 0 <= n < bound, every one equally likely; bound must be positive.
    [[nodiscard]] std::uint64_t below(std::uint64_t bound);
    // A number lowest <= n <= highest.
    [[nodiscard]] int between(int lowest, int highest);

private:
    std::mt19937_64 engine_;
};

// The seed of student `index`'s own generator: each student's draws depend on the
// class set's seed and the student's place only, not on what the others drew.
[[nodiscard]] std::uint64_t studentSeed(std::uint64_t seed, std::uint64_t index);

} // namespace classroom
