/*
 * Ties a coin event's home button to its shop. The base button starts without text or picture; the
 * constructor adds the title, and Init takes the colours and the sprite from the event's look.
 * Opening the shop hands it this button, whose count it updates when coins are spent.
 */
#include "screens/events/coins/CoinEventButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/coins/CoinEventManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "screens/events/coins/CoinShopUI.h"

namespace flonk {

// The shop can't be null, as its event is read before the body runs. The event is held by
// reference and must outlive the button.
CoinEventButton::CoinEventButton(Ref<CoinShopUI> shop, Ref<AudioSource> soundAudioSource)
    : EventButton(shop->Event(), palette::purple, "", Sprite()), shop(shop), event(shop->Event()),
      soundAudioSource(std::move(soundAudioSource)) {
    ShowTitle();
    GameManager::AddUpdateLanguageListener({this, &CoinEventButton::ShowTitle});
}

// The face takes the colour of the logo's foot, and the texts that of its head.
void CoinEventButton::Init() {
    const CoinEventSpec& look = event.GetLook();
    SetColor(look.logoGradientEnd);
    IconImage()->SetSprite(look.sprite);
    ShowTitle();
    TitleText()->SetColor(look.logoGradientStart);
    timerText->SetColor(look.logoGradientStart);
    EventButton::Init();
}

bool CoinEventButton::IsScreenOpen() const {
    return shop->IsShown();
}

unsigned CoinEventButton::AvailableCount() const {
    return event.GetFestCoinCount();
}

std::string CoinEventButton::ActiveTimerSuffix() const {
    return " • " + Localize("click for rewards");
}

void CoinEventButton::OpenScreen() {
    shop->Init(this, soundAudioSource);
}

void CoinEventButton::ShowTitle() {
    TitleText()->SetText(shop->ButtonTitle());
}

} // namespace flonk
