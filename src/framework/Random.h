#pragma once

#include <cstdint>

namespace orv {

// The program's one pseudo-random generator: a 64-bit permuted congruential generator,
// small and fully determined by its seed, so tests can replay a sequence.
class Random {
public:
    // Seeds from a time of day (seconds since midnight, fractions included).
    void seed(double secondsSinceMidnight);
    // The next number in [0, 1), in single precision.
    float next();

private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

} // namespace orv
