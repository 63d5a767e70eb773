#pragma once

#include <optional>
#include <vector>

#include "editor/config/SpotConfig.h"

namespace flonk {

// The kinds of spot and item that the arrows step a cell through: those that are unlocked when the menu is made.
// The last entry, "itemsymbol", stands for every item without an entry of its own.
class SpotMenu {
public:
    SpotMenu();

    int Size() const { return static_cast<int>(entries.size()); }

    // The entry's default.
    const SpotConfig& operator[](int index) const { return entries[index]; }

    // None for an entry that is locked.
    std::optional<int> IndexOf(const std::string& configFlavor) const;

    // The entry, locked or not, under which a cell is kept. The kind of spot wins over the item.
    static std::string GetConfigFlavor(const std::string& spotFlavor, const std::string& itemFlavor);

private:
    std::vector<SpotConfig> entries;
};

} // namespace flonk
