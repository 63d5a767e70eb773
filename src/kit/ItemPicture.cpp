/*
 * Stacks two images, itself and an overlay that fills it, and leaves it to the theme manager to
 * set the sprites of both.
 */
#include "kit/ItemPicture.h"

#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {

ItemPicture::ItemPicture(float side) {
    SetSize({side, side});
    overlayImage = Add<Image>("overlayImage");
    overlayImage->Fill();
}

void ItemPicture::Show(const std::string& itemFlavor, const std::string& itemColor) {
    GameManager::GetItemThemeManager().SetItemImageSprite(itemFlavor, itemColor, this, overlayImage);
}

} // namespace flonk
