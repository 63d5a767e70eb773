#pragma once

#include <string>

namespace flonk {

// An announcement for the home screen, already localised.
struct FanfareSpec {
    std::string fanfareFlavor; // a feature pack's flavour, or "tippanel"
    std::string fanfareText;
    std::string detailText;
};

} // namespace flonk
