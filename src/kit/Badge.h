#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace flonk {

// A count in a white bubble on the top right corner of its parent. It widens for long numbers.
class Badge : public Image {
public:
    Badge();

    // Pops when the count changes in sight.
    void SetCount(unsigned count);

    Ref<Label> countText;

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
