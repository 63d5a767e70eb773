/*
 * Links the home button to the prize wheel screen, which is set from outside after construction.
 * Until then the button reports no open screen and OpenScreen does nothing.
 */
#include "screens/events/stickers/StickerPartyRedeemButton.h"

#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "screens/events/stickers/StickerPartyRedeemUI.h"

namespace flonk {

StickerPartyRedeemButton::StickerPartyRedeemButton(Ref<AudioSource> soundAudioSource)
    : CoinEventButton(GameManager::GetStickerPartyManager(), "sticker party!"),
      soundAudioSource(std::move(soundAudioSource)) {}

bool StickerPartyRedeemButton::IsScreenOpen() const {
    return stickerPartyRedeemCanvas && stickerPartyRedeemCanvas->IsShown();
}

std::string StickerPartyRedeemButton::TitleOf() const {
    return Localize("sticker party!");
}

void StickerPartyRedeemButton::OpenScreen() {
    // Hands over the button's own audio source at each opening.
    if (stickerPartyRedeemCanvas)
        stickerPartyRedeemCanvas->Init(this, soundAudioSource);
}

} // namespace flonk
