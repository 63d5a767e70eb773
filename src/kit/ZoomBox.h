#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

// Holds content that was laid out for a narrow screen, and magnifies it when there is clearly more width than that.
// The content fills the box either way.
class ZoomBox : public Widget {
public:
    explicit ZoomBox(float designWidth) : designWidth(designWidth) {}

protected:
    void ArrangeChildren(Layout::Children children, const Rect& bounds) override;

private:
    float designWidth;
};

} // namespace flonk
