#include "events/coins/StickerPartyManager.h"

#include "hub/GameManager.h"
#include "hub/themes/ArtRezManager.h"

namespace flonk {

Sprite StickerPartyManager::GetStickerTinySprite() const {
    const Sprite small = GetLook().smallSprite;
    return small ? GameManager::GetArtRezManager().GetRezSprite(small, -1) : Sprite();
}

} // namespace flonk
