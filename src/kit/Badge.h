#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace flonk {

// A count in a white bubble on the top right corner of its parent. It widens for long numbers.
class Badge : public Image {
public:
    Badge();

    // Pops when the count changes in sight, unless it keeps still.
    void SetCount(unsigned count);

    Ref<Label> countText;
    // A count that changes in a moment with a look of its own keeps still.
    bool popsOnChange = true;

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
