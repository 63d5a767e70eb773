#pragma once

#include <string>
#include <vector>

// The one setting of a kind that an item picker changes by itself: its stages, or the item inside it.
namespace flonk::simpleSettings {

bool ItemIsStaged(const std::string& itemFlavor);
unsigned GetItemStageCount(const std::string& itemFlavor, const std::string& itemExtra);

// What the kind may hold, starting with the empty flavour; no list for a kind that holds nothing.
std::vector<std::string> GetPelletFlavors(const std::string& itemFlavor);

// Settings texts with nothing else in them, or with the rest of the settings given. Without a pellet there are no
// settings.
std::string WithStageCount(const std::string& itemFlavor, unsigned stageCount, const std::string& itemExtra = "");
std::string WithPellet(const std::string& itemFlavor, const std::string& pelletFlavor);

} // namespace flonk::simpleSettings
