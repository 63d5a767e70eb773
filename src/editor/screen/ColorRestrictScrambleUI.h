#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

// A small summary of the level's colours, and of whether they are scrambled. It hides when there is nothing to tell.
class ColorRestrictScrambleUI : public Widget {
public:
    ColorRestrictScrambleUI() : Widget(Layout::Row(1)) {}

    void SetColorRestrictScramble(const std::vector<std::string>& colorRestrictNames, bool colorScramble);
};

} // namespace flonk
