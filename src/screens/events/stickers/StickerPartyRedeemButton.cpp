#include "screens/events/stickers/StickerPartyRedeemButton.h"

#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"

namespace flonk {

StickerPartyRedeemButton::StickerPartyRedeemButton() : CoinEventButton(GameManager::GetStickerPartyManager()) {}

std::string StickerPartyRedeemButton::TitleOf() const {
    return Localize("sticker party!");
}

} // namespace flonk
