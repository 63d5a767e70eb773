#pragma once

#include <string>

namespace flonk {

// What one cell holds under one entry of the spot menu.
struct SpotConfig {
    std::string configFlavor; // the entry: "spotempty", "itemzapgun" and so on
    std::string spotFlavor;   // as on a Spot; an "emitter" holds a drop that feeds the cell below
    std::string spotExtra;
    std::string itemFlavor; // empty for no item
    std::string itemColor;
    std::string itemExtra;
};

} // namespace flonk
