#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The game's one source of chance: a seed always gives the same game.
namespace flonk::Random {

void Seed(std::uint64_t seed);

// A whole number from min up to, but not including, max. An empty range gives min.
int Int(int min, int max);

// A real number between two ends, both included, given in either order.
float Float(float from = 0, float to = 1);

inline bool Chance(float probability) {
    return Int(0, 1 << 24) < probability * (1 << 24);
}

inline float Sign() {
    return Int(0, 2) == 1 ? 1 : -1;
}

inline int Index(std::size_t size) {
    return Int(0, static_cast<int>(size));
}

// The list must not be empty.
template <class List>
auto Pick(const List& list) {
    return *std::next(std::begin(list), Index(std::size(list)));
}

// Removes an entry drawn at random, and gives it. The list must not be empty.
template <class List>
auto Take(List& list) {
    const auto drawn = std::next(std::begin(list), Index(std::size(list)));
    auto entry = std::move(*drawn);
    list.erase(drawn);
    return entry;
}

template <class List>
void Shuffle(List& list) {
    for (std::size_t left = std::size(list); left > 1; --left)
        std::swap(list[left - 1], list[Index(left)]);
}

// A number from 0 to 1 that depends on nothing but the key: for decoration, which must not disturb the game's draws.
float Noise(std::uint64_t key);

} // namespace flonk::Random
