#pragma once

#include <string>

namespace flonk {

// An item as levels store it. One of random colour is a "randomitem" with its real flavour for a colour.
struct PickedItem {
    std::string flavor;
    std::string color;
    std::string extra;

    bool operator==(const PickedItem&) const = default;
};

} // namespace flonk
