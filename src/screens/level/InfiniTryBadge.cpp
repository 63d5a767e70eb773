/*
 * Builds a gold plate with a dark infinity icon, pinned near its parent's top right corner.
 */
#include "screens/level/InfiniTryBadge.h"

#include "kit/Ui.h"

namespace flonk {

InfiniTryBadge::InfiniTryBadge() : Image(palette::gold, 17) {
    Ui(this).Size(54, 34).Pin(anchor::topRight, {8, 12}).Picture("image", Icon("infinity"), 38).Tint(palette::darkText);
}

} // namespace flonk
