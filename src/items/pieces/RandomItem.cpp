/*
 * Has the theme manager draw the marker from its flavour and colour, and builds the list of looks
 * from the registered kinds that have a colour.
 */
#include "items/pieces/RandomItem.h"

#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/KindTraits.h"

namespace flonk {

void RandomItem::InitColor() {
    GameManager::GetItemThemeManager().SetItemRendererSprite(flavor, color, spriteRenderer, overlaySpriteRenderer);
}

std::vector<ItemLook> RandomItem::GetLooks() {
    std::vector<ItemLook> looks;
    // The marker's own flavour is skipped, as it cannot stand for itself.
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        if (kind.traits.hasColor && kind.flavor != "randomitem")
            looks.push_back({kind.flavor, ""});
    return looks;
}

} // namespace flonk
