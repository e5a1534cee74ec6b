/*
 * Draws from one shared generator and scales its raw 32 bits by hand, as the standard
 * distributions may differ between libraries.
 */
#include "engine/base/Random.h"

#include <random>

namespace {

std::mt19937 generator;

}  // namespace

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Random::Below(int min, int end) {
    if (end <= min) return min;
    const std::uint64_t count = std::int64_t{end} - min;
    // Scales the draw to the range: for 3 to 9 the count is 6, and a draw of 2^31 gives 3 + 3 = 6.
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * count >> 32));
}

float Random::Float(float min, float max) {
    // A float holds 24 bits exactly, so the quotient runs from 0 to 1, both included.
    constexpr float largest24Bits = (1 << 24) - 1;
    return Lerp(min, max, (generator() >> 8) / largest24Bits);
}
