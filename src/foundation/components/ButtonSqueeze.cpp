#include "foundation/components/ButtonSqueeze.h"

#include "engine/base/Log.h"
#include "foundation/utils/HSVColor.h"

namespace flonk {

namespace {

constexpr float squeezeFactor = 0.95f;

} // namespace

void ButtonSqueeze::OnCreate() {
    button = Parent().As<Button>();
    if (!button) {
        Log("ButtonSqueeze needs a Button");
        return;
    }
    savedSprite = button->GetSprite();
    HSVColor pressed(button->tints.normal);
    pressed.v = std::max(pressed.v - 0.1f, 0.0f);
    button->tints.pressed = pressed.ToColor();

    button->pointerDown.Add({this, [this] { OnPointerDownOrUp(true); }});
    button->pointerUp.Add({this, [this] { OnPointerDownOrUp(false); }});
    button->pointerEnter.Add({this, [this] { OnPointerEnterOrExit(true); }});
    button->pointerExit.Add({this, [this] { OnPointerEnterOrExit(false); }});
}

void ButtonSqueeze::SetInteractable(bool newInteractable) {
    button->SetInteractable(newInteractable);
    if (!iconImage)
        return;
    if (!iconEnabledColor)
        iconEnabledColor = iconImage->GetColor();
    const Color iconDisabledColor = iconEnabledColor->WithAlpha(iconEnabledColor->a * 0.2f);
    iconImage->SetColor(newInteractable ? *iconEnabledColor : iconDisabledColor);
}

void ButtonSqueeze::OnPointerDownOrUp(bool isDown) {
    if (!button->IsInteractable())
        return;
    pointerDown = isDown;
    Squeeze(isDown);
}

void ButtonSqueeze::OnPointerEnterOrExit(bool isInside) {
    if (button->IsInteractable() && pointerDown)
        Squeeze(isInside);
}

// Children with a scale of their own are left alone, so the effect never compounds.
void ButtonSqueeze::Squeeze(bool on) {
    if (const Sprite face = on ? squeezedSprite : savedSprite)
        button->SetSprite(face);
    for (const Ref<Node>& child : button->ChildList())
        if (child->Scale() == Vec2(on ? 1 : squeezeFactor))
            child->SetScale(on ? squeezeFactor : 1);
}

} // namespace flonk
