/*
 * Forwards the party's start to the coin event code and derives the tiny sticker picture from the
 * small one, asking for no other resolution when there is no picture.
 */
#include "events/coins/StickerPartyManager.h"

#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/themes/ArtRezManager.h"

namespace flonk {

void StickerPartyManager::InitActiveStickerParty() {
    if (!IsStickerPartyActive())
        return Log("StickerPartyManager.InitActiveStickerParty called when no party active");
    InitActiveEvent();
}

Sprite StickerPartyManager::GetStickerTinySprite() const {
    const Sprite small = GetStickerSmallSprite();
    return small ? GameManager::GetArtRezManager().GetRezSprite(small, -1) : Sprite();
}

} // namespace flonk
