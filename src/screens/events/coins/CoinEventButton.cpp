#include "screens/events/coins/CoinEventButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/coins/CoinEventManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "screens/events/coins/CoinShopUI.h"

namespace flonk {

CoinEventButton::CoinEventButton(Ref<CoinShopUI> shop, Ref<AudioSource> soundAudioSource)
    : EventButton(shop->Event(), palette::purple, "", Sprite()), shop(shop), event(shop->Event()),
      soundAudioSource(std::move(soundAudioSource)) {
    ShowTitle();
    GameManager::AddUpdateLanguageListener({this, &CoinEventButton::ShowTitle});
}

// The face is a shade darker than the logo's foot, so that the light texts stand out on it.
void CoinEventButton::Init() {
    const CoinEventSpec& look = event.GetLook();
    SetColor(Lerp(look.logoGradientEnd, Color::Black(), 0.2f).WithAlpha(1));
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
    return " • " + Localize("tap for rewards");
}

void CoinEventButton::OpenScreen() {
    shop->Init(this, soundAudioSource);
}

void CoinEventButton::ShowTitle() {
    TitleText()->SetText(shop->ButtonTitle());
}

} // namespace flonk
