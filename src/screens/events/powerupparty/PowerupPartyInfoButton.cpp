#include "screens/events/powerupparty/PowerupPartyInfoButton.h"

#include "engine/ui/Label.h"
#include "events/coins/PowerupPartyManager.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/events/coins/EventTimerText.h"

namespace flonk {

PowerupPartyInfoButton::PowerupPartyInfoButton() {
    auto ui = Ui(this).AsRow(12).Pad(16, 10).Height(120);
    ui.Picture("boltImage", Sprite("events/bolt"), 88);
    auto texts = ui.Column(2).Grow();
    texts.Title("titleText", "powerup party!").FontSize(32).Left();
    timerText = texts.Text("timerText").FontSize(20).Left().Wrap();
    SetActive(false);
}

void PowerupPartyInfoButton::Init() {
    const PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    const Gradient look = party.GetLogoGradient().value_or(Gradient{});
    SetColor(look.top);
    timerText->SetColor(Color::White());
    UpdateTimer();
}

void PowerupPartyInfoButton::UpdateTimer() {
    const PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    SetActive(party.IsEventActiveOrPending());
    timerText->SetText(EventTimerText(party));
}

} // namespace flonk
