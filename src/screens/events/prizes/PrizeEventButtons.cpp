#include "screens/events/prizes/PrizeEventButtons.h"

#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "screens/events/prizes/PrizeGridEventRedeemUI.h"
#include "screens/events/prizes/PrizeLadderEventRedeemUI.h"

namespace flonk {

PrizeEventButton::PrizeEventButton(PrizeEventManager& manager, Color face, const std::string& englishTitle, Sprite icon)
    : EventButton(manager, face, englishTitle, std::move(icon)) {}

unsigned PrizeEventButton::AvailableCount() const {
    return static_cast<const PrizeEventManager&>(Manager()).GetAvailableCount();
}

std::string PrizeEventButton::ActiveTimerSuffix() const {
    return AvailableCount() > 0 ? " • " + Localize("tap for prizes") : "";
}

PrizeGridEventRedeemButton::PrizeGridEventRedeemButton(Ref<AudioSource> soundAudioSource)
    : PrizeEventButton(GameManager::GetPrizeGridEventManager(), palette::teal, "prize grid", Sprite("events/grid")),
      soundAudioSource(soundAudioSource) {}

bool PrizeGridEventRedeemButton::IsScreenOpen() const {
    return prizeGridEventRedeemCanvas && prizeGridEventRedeemCanvas->IsActive();
}

void PrizeGridEventRedeemButton::OpenScreen() {
    if (prizeGridEventRedeemCanvas)
        prizeGridEventRedeemCanvas->Init(this, soundAudioSource);
}

PrizeLadderEventRedeemButton::PrizeLadderEventRedeemButton(Ref<AudioSource> soundAudioSource)
    : PrizeEventButton(GameManager::GetPrizeLadderEventManager(), palette::orange, "prize ladder",
                       Sprite("events/ladder")),
      soundAudioSource(soundAudioSource) {}

bool PrizeLadderEventRedeemButton::IsScreenOpen() const {
    return prizeLadderEventRedeemCanvas && prizeLadderEventRedeemCanvas->IsActive();
}

void PrizeLadderEventRedeemButton::OpenScreen() {
    if (prizeLadderEventRedeemCanvas)
        prizeLadderEventRedeemCanvas->Init(this, soundAudioSource);
}

} // namespace flonk
