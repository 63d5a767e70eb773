/*
 * Opens the card with a randomly picked button title, passes the gains to the panel, and tells its
 * listeners when the player is done.
 */
#include "screens/cards/FanfareUI.h"

#include "engine/base/Random.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"
#include "screens/cards/FanfarePanel.h"

namespace flonk {
namespace {

constexpr const char* buttonTitleList[] = {"oh wow", "nice", "sweet"};

} // namespace

FanfareUI::FanfareUI() : Modal(780, defaultOrder + 100) {
    auto ui = Ui(card);
    fanfarePanel = ui.Add<FanfarePanel>("fanfarePanel").MaxHeight(480);
    doneButton = ui.Button("doneButton", "", palette::green).Width(300).OnClick({this, &FanfareUI::DoneButtonPressed});
}

void FanfareUI::Init(std::vector<FanfareSpec> fanfareSpecs) {
    doneButton->TitleText()->SetText(Localize(Random::Pick(buttonTitleList)));
    // The panel adds lines only while it is shown, so the card must be active first.
    SetActive(true);
    fanfarePanel->Init(std::move(fanfareSpecs));
}

void FanfareUI::DoneButtonPressed() {
    // Hidden first, so that a listener can open the card again at once.
    SetActive(false);
    doneButtonListeners.Notify();
}

} // namespace flonk
