#pragma once

namespace flonk {
class Item;
}

// The fireworks of a zap, in the item's colour. They are only for the eye: they outlive the item, clear themselves
// away, and draw none of the game's random numbers.
namespace flonk::ZapEffects {

// A flash, with shards and sparks flying from it.
void Shatter(const Item& item);

// How far a flash's ring spreads, in cells.
constexpr float flashRadius = 0.72f;

// The most that the lights of a flash enlarge their pictures.
constexpr float largestLight = 2.6f * flashRadius;

} // namespace flonk::ZapEffects
