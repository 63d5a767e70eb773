#pragma once

#include <string>
#include <vector>

// The kinds of item that each picker offers, in its order, less those that the player has yet to unlock. The empty
// flavour stands for no item, or for plain zaps.
namespace flonk::flavorLists {

using Flavors = std::vector<std::string>;

// What may stand somewhere.
Flavors PlainItems();
Flavors WrappedItems(); // in a bundle, or behind a lock
Flavors UnderGrill(const std::string& spotFlavor);

// What may come out of a drop, and out of a spawn spot.
Flavors DroppedItems();
Flavors SpawnedItems();

// What a piece may fire or release.
Flavors BombPellets();
Flavors AimedBombPellets();
Flavors DiscPellets();
Flavors GunPellets();
Flavors TrolleyPellets();
Flavors FactoryPellets();

Flavors GhostTargets();

} // namespace flonk::flavorLists
