#include "items/pieces/RandomItem.h"

#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {

void RandomItem::InitColor() {
    GameManager::GetItemThemeManager().SetItemRendererSprite(flavor, color, spriteRenderer, overlaySpriteRenderer);
}

} // namespace flonk
