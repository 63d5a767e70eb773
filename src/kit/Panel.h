#pragma once

#include "engine/ui/Image.h"
#include "kit/Palette.h"

namespace flonk {

// A dark, translucent plate with a faint rim, which stands its children in a column.
class Panel : public Image {
public:
    explicit Panel(Color fill = palette::panel);

    // Turns it into a darker patch without a rim, for a list or a group on a card.
    void MakeInset();

    Color rimColor = palette::rim;

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
