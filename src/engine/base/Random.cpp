/*
 * Steps a counter by a fixed stride and mixes it into each draw, so the seed and the number of
 * draws so far settle what comes next.
 */
#include "engine/base/Random.h"

namespace flonk::Random {
namespace {

constexpr std::uint64_t stride = 0x9e3779b97f4a7c15;
std::uint64_t state = 0;

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
std::uint64_t Mix(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

std::uint64_t Next() {
    return Mix(state += stride);
}

float ToUnit(std::uint64_t bits) {
    // The top 24 bits fit a float exactly, and dividing by their largest value lets both 0 and 1
    // come out.
    return static_cast<float>(bits >> 40) / ((1 << 24) - 1);
}

} // namespace

void Seed(std::uint64_t seed) {
    state = Mix(seed);
}

int Int(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Float(float from, float to) {
    return from + (to - from) * ToUnit(Next());
}

float Noise(std::uint64_t key) {
    // Adding 1 keeps key 0 from giving Mix(0), which is 0.
    return ToUnit(Mix((key + 1) * stride));
}

} // namespace flonk::Random
