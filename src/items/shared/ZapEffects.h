#pragma once

namespace flonk {
class Item;
}

// The fireworks of a zap, in the item's colour. They are only for the eye: they outlive the item, clear themselves
// away, and draw none of the game's random numbers.
namespace flonk::ZapEffects {

// A flash, with shards and sparks flying from it.
void Shatter(const Item& item);

// A ring of light that spreads as far as the radius, in cells.
void Shockwave(const Item& item, float radius);

} // namespace flonk::ZapEffects
