/*
 * Opens the powerup party card from its home button. The card is assigned from outside after
 * construction, so both methods that use it here test it for null first.
 */
#include "screens/events/powerupparty/PowerupPartyInfoButton.h"

#include "engine/base/Random.h"
#include "events/coins/PowerupPartyManager.h"
#include "hub/GameManager.h"
#include "screens/events/powerupparty/PowerupPartyInfoUI.h"

namespace flonk {

PowerupPartyInfoButton::PowerupPartyInfoButton(Ref<AudioSource> soundAudioSource)
    : EventButton(GameManager::GetPowerupPartyManager(), PowerupPartyManager::logoGradientStartColor, "powerup party!",
                  Sprite("events/bolt")),
      soundAudioSource(std::move(soundAudioSource)) {}

bool PowerupPartyInfoButton::IsScreenOpen() const {
    return powerupPartyInfoCanvas && powerupPartyInfoCanvas->IsShown();
}

void PowerupPartyInfoButton::OpenScreen() {
    // Returning here also skips the sound below, so the bolt is heard only when there is a card to
    // open.
    if (!powerupPartyInfoCanvas)
        return;
    powerupPartyInfoCanvas->Init();
    GameManager::PlaySound("ppBolt" + std::to_string(Random::Int(1, 4)), soundAudioSource);
}

} // namespace flonk
