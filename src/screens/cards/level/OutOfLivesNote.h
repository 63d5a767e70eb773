#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class Label;

// Tells a player who has no life left why a play button does nothing, and for how long. Otherwise it is empty.
class OutOfLivesNote : public Widget {
public:
    OutOfLivesNote();

    void OnShown() override { Refresh(); }
    void OnFixedStep() override { Refresh(); }

private:
    void Refresh();

    Ref<Label> outOfLivesText;
};

} // namespace flonk
