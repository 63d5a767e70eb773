#pragma once

#include <string>
#include <string_view>

namespace flonk {

// An art name split into its base and the resolution that its ending stands for:
// "_qx" is -2, "_hx" -1, "_1x" 0, "_2x" 1 and "_4x" 2. A name without such an ending counts as 0.
struct RezName {
    RezName(std::string baseName, int rezFactor);
    explicit RezName(std::string_view comboName);

    std::string baseName;
    int rezFactor = 0;
};

} // namespace flonk
