/*
 * Builds a small column of one picture above a row of three dots, which UpdateZapbotTurnIndicator
 * shows or hides as the turn changes and OnFrame makes pulse.
 */
#include "screens/level/readouts/ZapbotPanelUI.h"

#include "engine/scene/Time.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr Color zapbotInactiveColor{0.17f, 0.19f, 0.37f, 1};
constexpr int dotCount = 3;

} // namespace

ZapbotPanelUI::ZapbotPanelUI() : Widget(Layout::Column()) {
    auto ui = Ui(this).Pin(anchor::topRight, {10, 22});
    versusZapbotImage = ui.Picture("versusZapbotImage", Sprite("level/zapbot"), 52);
    auto dots = ui.Row(4).Named("versusZapbotDotPanel");
    for (int dot = 0; dot < dotCount; ++dot)
        dots.Add<Image>("dot", Color::White(), 3.5f).Size(7, 7);
    versusZapbotDotPanel = dots;
}

void ZapbotPanelUI::UpdateZapbotTurnIndicator(bool isZapbotTurn, Color zapbotActiveColor) {
    versusZapbotImage->SetColor(isZapbotTurn ? zapbotActiveColor : zapbotInactiveColor);
    versusZapbotDotPanel->SetActive(isZapbotTurn);
    SetActive(isZapbotTurn);
}

void ZapbotPanelUI::OnFrame() {
    float phase = static_cast<float>(Time::Now()) * 3;
    // The phase drops by 0.4 before each dot, so every dot repeats the one before it slightly
    // later and the pulse travels along the row. Opacity swings between 0.25 and 1.
    for (Widget* dot : versusZapbotDotPanel->ActiveWidgets())
        dot->SetOpacity(Lerp(0.25f, 1, PingPong(phase -= 0.4f, 1)));
}

} // namespace flonk
