#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

// Holds content that must be seen whole, however long it turns out. The child keeps its natural height, is as wide
// as the box unless it says otherwise, and is scaled down until it fits.
class FitBox : public Widget {
public:
    explicit FitBox(Vec2 align = anchor::center, Insets padding = {}) : Widget({.padding = padding, .align = align}) {}

protected:
    void ArrangeChildren(Layout::Children children, const Rect& bounds) override;
};

} // namespace flonk
