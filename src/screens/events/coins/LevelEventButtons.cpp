/*
 * Builds three event buttons with their hidden cards, and polls the events from the fixed step.
 * Each pass takes the events one by one: it hides the button of an event that is neither active
 * nor pending, and otherwise advances the event before its button is refreshed. One ready flag per
 * button tells the first refresh from the later ones. A press opens its card only while no modal
 * is shown.
 */
#include "screens/events/coins/LevelEventButtons.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "kit/Modal.h"
#include "kit/Ui.h"
#include "screens/events/fest/FestRedeemButton.h"
#include "screens/events/fest/FestRedeemUI.h"
#include "screens/events/powerupparty/PowerupPartyInfoButton.h"
#include "screens/events/powerupparty/PowerupPartyInfoUI.h"
#include "screens/events/stickers/StickerPartyRedeemButton.h"
#include "screens/events/stickers/StickerPartyRedeemUI.h"

namespace flonk {
namespace {

bool AnyCardOpen() {
    // A canvas counts as a card if it is a Modal, so other canvases on show don't block a press.
    return std::ranges::any_of(Canvas::Shown(), [](Canvas* canvas) { return dynamic_cast<Modal*>(canvas) != nullptr; });
}

// Sets the button up the first time that its event is seen, and brings it up to date after that.
template <class Button>
void UpdateButton(TimedEventManager& event, const Ref<Canvas>& card, const Ref<Button>& button, bool& ready) {
    // This comes before the test of the card, so the button goes even while its card is open.
    if (!event.IsEventActiveOrPending()) {
        button->SetActive(false);
        return;
    }
    if (card->IsShown())
        return;
    event.UpdateActiveEvent();
    // The exchange returns the old flag and sets it in one step, so Init runs once and each later
    // pass takes the other branch.
    if (!std::exchange(ready, true))
        button->Init();
    else
        button->UpdateTimer();
}

} // namespace

LevelEventButtons::LevelEventButtons(Ref<Widget> container, Node& cardHolder, Ref<AudioSource> sound)
    : soundAudioSource(std::move(sound)) {
    auto ui = Ui(container);
    festButton = ui.Add<FestRedeemButton>("festButton").OnClick({this, &LevelEventButtons::FestButtonPressed});
    powerupPartyButton = ui.Add<PowerupPartyInfoButton>("powerupPartyButton")
                             .OnClick({this, &LevelEventButtons::PowerupPartyButtonPressed});
    stickerPartyButton = ui.Add<StickerPartyRedeemButton>("stickerPartyButton")
                             .OnClick({this, &LevelEventButtons::StickerPartyButtonPressed});
    festCanvas = cardHolder.AddHidden<FestRedeemUI>("festCanvas");
    powerupPartyCanvas = cardHolder.AddHidden<PowerupPartyInfoUI>("powerupPartyCanvas");
    stickerPartyCanvas = cardHolder.AddHidden<StickerPartyRedeemUI>("stickerPartyCanvas");
}

// This pass also sets the next update time, so the first fixed step doesn't simply repeat it.
void LevelEventButtons::OnStart() {
    UpdateEventTimers();
}

void LevelEventButtons::OnFixedStep() {
    if (Time::Now() >= nextUpdateTime)
        UpdateEventTimers();
}

// In the order in which the schedule is told: fest, powerup party, sticker party.
void LevelEventButtons::UpdateEventTimers() {
    // Counted from this pass and not from the time that was due: a pass at 12.5 puts the next at
    // 22.5.
    nextUpdateTime = Time::Now() + festTimerInterval;
    UpdateButton(GameManager::GetFestManager(), festCanvas, festButton, festButtonReady);
    UpdateButton(GameManager::GetPowerupPartyManager(), powerupPartyCanvas, powerupPartyButton,
                 powerupPartyButtonReady);
    UpdateButton(GameManager::GetStickerPartyManager(), stickerPartyCanvas, stickerPartyButton,
                 stickerPartyButtonReady);
}

void LevelEventButtons::FestButtonPressed() {
    if (!AnyCardOpen())
        festCanvas->Init(festButton, soundAudioSource);
}

void LevelEventButtons::StickerPartyButtonPressed() {
    if (!AnyCardOpen())
        stickerPartyCanvas->Init(stickerPartyButton, soundAudioSource);
}

void LevelEventButtons::PowerupPartyButtonPressed() {
    if (AnyCardOpen())
        return;
    // Unlike the other two, this card is given no sound source, so its opening sound is played
    // from here.
    powerupPartyCanvas->Init();
    GameManager::PlaySound("ppBolt" + std::to_string(Random::Int(1, 4)), soundAudioSource);
}

} // namespace flonk
