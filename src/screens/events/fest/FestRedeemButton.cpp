/*
 * Links the fest's home button to its card, handing the card this button and the sound source on
 * opening.
 */
#include "screens/events/fest/FestRedeemButton.h"

#include "events/coins/FestManager.h"
#include "hub/GameManager.h"
#include "screens/events/fest/FestRedeemUI.h"

namespace flonk {

FestRedeemButton::FestRedeemButton(Ref<AudioSource> soundAudioSource)
    : CoinEventButton(GameManager::GetFestManager(), ""), soundAudioSource(std::move(soundAudioSource)) {}

// The card is assigned from outside and may be unset, which counts as closed here and makes
// OpenScreen do nothing.
bool FestRedeemButton::IsScreenOpen() const {
    return festRedeemCanvas && festRedeemCanvas->IsShown();
}

std::string FestRedeemButton::TitleOf() const {
    return GameManager::GetFestManager().GetFestDisplayName() + "!";
}

void FestRedeemButton::OpenScreen() {
    if (festRedeemCanvas)
        festRedeemCanvas->Init(this, soundAudioSource);
}

} // namespace flonk
