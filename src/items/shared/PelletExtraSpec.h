#pragma once

#include "engine/data/Json.h"

namespace flonk {

// The settings of every kind that has nothing to set but its pellets.
struct PelletExtraSpec {
    void Fields(FieldVisitor& field) { field("pelletFlavor", pelletFlavor); }

    std::string pelletFlavor; // what the cells that it hits are filled with; empty to zap them
};

} // namespace flonk
