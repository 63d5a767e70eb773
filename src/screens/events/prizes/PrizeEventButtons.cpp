/*
 * Shows on the home screen how many prizes wait, and passes itself to the event's screen on
 * opening, so that the screen can have the badge updated once prizes are taken. The screen is used
 * without a null test, so the constructor must be given one.
 */
#include "screens/events/prizes/PrizeEventButtons.h"

#include "events/prizes/PrizeEventManager.h"
#include "hub/language/Localize.h"
#include "screens/events/prizes/PrizeEventRedeemUI.h"

namespace flonk {

PrizeEventButton::PrizeEventButton(PrizeEventManager& manager, Ref<PrizeEventRedeemUI> screen, Color face,
                                   const std::string& englishTitle, Sprite icon, Ref<AudioSource> soundAudioSource)
    : EventButton(manager, face, englishTitle, std::move(icon)), screen(std::move(screen)),
      soundAudioSource(std::move(soundAudioSource)) {}

bool PrizeEventButton::IsScreenOpen() const {
    return screen->IsActive();
}

unsigned PrizeEventButton::AvailableCount() const {
    // The cast holds because the constructor takes nothing but a PrizeEventManager as the manager.
    return static_cast<const PrizeEventManager&>(Manager()).GetAvailableCount();
}

std::string PrizeEventButton::ActiveTimerSuffix() const {
    return AvailableCount() > 0 ? " • " + Localize("click for prizes") : "";
}

void PrizeEventButton::OpenScreen() {
    screen->Init(this, soundAudioSource);
}

} // namespace flonk
