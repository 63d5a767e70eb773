#pragma once

#include "hub/levels/LevelSpecs.h"

namespace flonk {

// The editor's record of a drop or a spawn spot. A drop keeps its colours and items while it is standard or off.
struct EmitterConfig {
    std::string configFlavor = "standard"; // or "custom"
    std::string emitterFlavor;             // "spawn" for a spawn spot
    std::string emitterColor;              // as in an EmitterSpec
    std::vector<EmitItemSpec> emitItemSpecList;
    bool emitterEnabled = true;

    // Custom if it has any colours or items of its own.
    static EmitterConfig Of(std::string flavor, std::string color, std::vector<EmitItemSpec> items) {
        const bool isCustom = !color.empty() || !items.empty();
        return {isCustom ? "custom" : "standard", std::move(flavor), std::move(color), std::move(items)};
    }

    bool IsCustom() const { return configFlavor == "custom"; }
};

} // namespace flonk
