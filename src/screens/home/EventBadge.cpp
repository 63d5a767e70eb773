/*
 * Lays a full coin over an empty one and clips it from above, so the mask's height shows how much
 * is banked.
 */
#include "screens/home/EventBadge.h"

#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float side = 42;

} // namespace

EventBadge::EventBadge() {
    auto ui = Ui(this).Size(side, side);
    festImageBg = ui.Picture("festImageBg", {}, side);
    festImageMask = ui.Add<Widget>("festImageMask").Mask();
    festImage = Ui(festImageMask).Picture("festImage", {}, side).Pin(anchor::bottom);
}

void EventBadge::Show(Face full, Face empty, unsigned banked, unsigned most) {
    festImage->SetSprite(full.sprite);
    festImage->SetColor(full.color);
    festImageBg->SetSprite(empty.sprite);
    festImageBg->SetColor(empty.color);
    // With 3 of 12 banked the mask covers the lowest quarter. When most is 0 the other branch is
    // taken, so nothing is divided by zero.
    festImageMask->SetAnchors({0, 0}, {1, banked < most ? static_cast<float>(banked) / most : 1});
    festImageMask->SetActive(banked > 0 || most == 0);
    SetActive(true);
}

} // namespace flonk
