/*
 * Picks a button's tint by state: disabled comes first, then pressed, then hovered.
 */
#include "engine/ui/Button.h"

namespace flonk {

Color Button::StateTint() const {
    if (!IsInteractable())
        return tints.disabled;
    if (IsPressed())
        return tints.pressed;
    return IsHovered() ? tints.hovered : tints.normal;
}

} // namespace flonk
