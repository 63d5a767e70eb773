#pragma once

namespace flonk {
class Item;
}

// The fireworks of a zap, in the item's colour. They are only for the eye: they outlive the item, clear themselves
// away, and draw none of the game's random numbers.
namespace flonk::ZapEffects {

// A flash, with shards and sparks flying from it.
void Shatter(const Item& item);

// A ring of light that spreads as far as the radius, in cells, up to the widest.
constexpr float widestShockwave = 8;
void Shockwave(const Item& item, float radius);

// The most that the lights of a flash or a shockwave enlarge their pictures.
constexpr float largestLight = 2.6f * widestShockwave;

} // namespace flonk::ZapEffects
