#pragma once

#include "engine/ui/Button.h"

namespace flonk {

// A press effect for the plain Button that it is a child of: the face darkens or changes, and the children shrink.
class ButtonSqueeze : public Node {
public:
    void OnCreate() override;

    // Sets the button's flag, and dims the icon while it is off.
    void SetInteractable(bool newInteractable);

    Sprite squeezedSprite;
    Ref<Image> iconImage;

private:
    void OnPointerDownOrUp(bool isDown);
    void OnPointerEnterOrExit(bool isInside);
    void Squeeze(bool on);

    Ref<Button> button;
    Sprite savedSprite;
    std::optional<Color> iconEnabledColor;
    bool pointerDown = false;
};

} // namespace flonk
