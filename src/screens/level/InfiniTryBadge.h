#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// The mark, on the corner of a retry button, of a player whose tries are unlimited.
class InfiniTryBadge : public Image {
public:
    InfiniTryBadge();
};

} // namespace flonk
