/*
 * A permuted congruential generator: each call steps a 64-bit linear state and scrambles the
 * previous state into 32 bits, so equal seeds repeat the same sequence.
 */
#include "Random.h"

#include <bit>

namespace orv {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
} // namespace

void Random::seed(double secondsSinceMidnight) {
    state_ = std::bit_cast<std::uint64_t>(secondsSinceMidnight) ^ 0x9E3779B97F4A7C15ULL;
    next();
}

float Random::next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = unsigned(old >> 59u);
    // Rotates right by rot; the mask turns the left shift of 32 into 0 when rot is 0.
    const std::uint32_t r = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return float(r >> 8) / 16777216.0f;
}

} // namespace orv
