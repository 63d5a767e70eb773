#pragma once

#include <string>

namespace flonk {

class FieldVisitor;

// The settings of a grill spot, which a level stores as JSON.
struct SpotExtraSpec {
    unsigned grillStageCount = 0;

    // How a swivel grill starts: "cascade" (open), "nocascade" or "random". A random one that has been caught open
    // or closed is "randomcascade" or "randomnocascade".
    std::string grillToggleInitCascade;

    void Fields(FieldVisitor& field);
    bool operator==(const SpotExtraSpec&) const = default;
};

} // namespace flonk
