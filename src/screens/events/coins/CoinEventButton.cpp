#include "screens/events/coins/CoinEventButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/coins/CoinEventManager.h"
#include "hub/language/Localize.h"

namespace flonk {

CoinEventButton::CoinEventButton(CoinEventManager& event, const std::string& englishTitle)
    : EventButton(event, palette::purple, englishTitle, Sprite()), event(event) {}

// The face is a shade darker than the logo's foot, so that the light texts stand out on it.
void CoinEventButton::Init() {
    const CoinEventSpec& look = event.GetLook();
    SetColor(Lerp(look.logoGradientEnd, Color::Black(), 0.2f).WithAlpha(1));
    IconImage()->SetSprite(look.sprite);
    TitleText()->SetText(TitleOf());
    TitleText()->SetColor(look.logoGradientStart);
    timerText->SetColor(look.logoGradientStart);
    EventButton::Init();
}

void CoinEventButton::OnUpdateLanguage() {
    TitleText()->SetText(TitleOf());
    EventButton::OnUpdateLanguage();
}

unsigned CoinEventButton::AvailableCount() const {
    return event.GetFestCoinCount();
}

std::string CoinEventButton::ActiveTimerSuffix() const {
    return " • " + Localize("tap for rewards");
}

} // namespace flonk
