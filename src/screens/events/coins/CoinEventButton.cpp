#include "screens/events/coins/CoinEventButton.h"

#include "engine/ui/Label.h"
#include "events/coins/CoinEventManager.h"
#include "hub/language/Localize.h"
#include "kit/Badge.h"
#include "kit/Ui.h"
#include "screens/events/coins/EventTimerText.h"

namespace flonk {

CoinEventButton::CoinEventButton(CoinEventManager& event) : event(event) {
    auto ui = Ui(this).AsRow(12).Pad(16, 10).Height(120);
    festImage = ui.Picture("festImage", {}, 88);
    festCoinValueText = Ui(festImage).Badge("festCoinValueText").Pin(anchor::topRight).Hidden();
    auto texts = ui.Column(2).Grow();
    festTitleText = texts.Title("festTitleText").FontSize(32).Left();
    festTimerText = texts.Text("festTimerText").FontSize(20).Left().Wrap();
    SetActive(false);
}

void CoinEventButton::Init() {
    const CoinEventSpec& look = event.GetLook();
    SetColor(look.logoGradientEnd);
    festImage->SetSprite(look.sprite);
    festTitleText->SetText(TitleOf());
    festTitleText->SetColor(look.logoGradientStart);
    festTimerText->SetColor(look.logoGradientStart);
    UpdateTimer();
    UpdateFestCoinCount();
}

void CoinEventButton::UpdateTimer() {
    SetActive(event.IsEventActiveOrPending());
    festTimerText->SetText(EventTimerText(event, Localize("tap for rewards")));
}

void CoinEventButton::UpdateFestCoinCount() {
    const unsigned count = event.IsEventActive() ? event.GetFestCoinCount() : 0;
    festCoinValueText->SetCount(count);
    festCoinValueText->SetActive(count > 0);
}

} // namespace flonk
