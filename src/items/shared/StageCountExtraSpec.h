#pragma once

#include "engine/data/Json.h"

namespace flonk {

// The settings of a kind that has nothing to set but its layers. Each kind names itself in a record of its own.
template <class Spec>
struct StageCountExtraSpec {
    static Spec Default() { return {{5}}; }
    void Fields(FieldVisitor& field) { field("stageCount", stageCount); }

    unsigned stageCount = 0;
};

} // namespace flonk
