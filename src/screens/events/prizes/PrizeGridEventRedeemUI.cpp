#include "screens/events/prizes/PrizeGridEventRedeemUI.h"

#include "events/prizes/PrizeGridEventManager.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/events/prizes/PrizeEventButtons.h"
#include "screens/events/prizes/PrizeGridButton.h"

namespace flonk {
namespace {

PrizeGridEventManager& Manager() {
    return GameManager::GetPrizeGridEventManager();
}

} // namespace

PrizeGridEventRedeemUI::PrizeGridEventRedeemUI() : Modal(760) {
    auto ui = Ui(card);
    AddTitle("prize grid");
    descText = ui.Paragraph("descText", "win a level for the first time to earn a pick, then uncover any cell to "
                                        "win its prize. no prize hides in more than two cells!");
    allClaimedText = ui.Paragraph("allClaimedText", "you found every prize, awww yeah!").Tint(palette::gold);

    auto grid = ui.Well("gridWell").Pad(14, 14);
    auto cells = Ui(grid).Grid(4, 12);
    for (std::size_t i = 0; i < prizeGridButtons.size(); ++i)
        prizeGridButtons[i] = cells.Add<PrizeGridButton>("prizeGridButton" + std::to_string(i));

    auto status = ui.Row(16);
    countPanel = status.Panel("countPanel").AsRow(10).Pad(18, 8);
    Ui(countPanel).Caption("countTitleText", "picks:").FontSize(22);
    countValueText = Ui(countPanel).Title("countValueText").FontSize(34).Tint(palette::gold);
    tapToRedeemText = status.Text("tapToRedeemText", "tap a cell!");
    timerPanel = status.Panel("timerPanel").AsRow(10).Pad(18, 8);
    timerText = Ui(timerPanel).Text("timerText");
    ui.Button("doneButton", "done", palette::green)
        .Width(300)
        .OnClick({this, &PrizeGridEventRedeemUI::DoneButtonPressed});
}

void PrizeGridEventRedeemUI::Init(Ref<PrizeGridEventRedeemButton> homeButton, Ref<AudioSource> audioSource) {
    prizeGridEventRedeemButton = homeButton;
    soundAudioSource = audioSource;
    prizeGridEventActive = Manager().IsEventActive();

    availableCount = prizeGridEventActive ? Manager().GetAvailableCount() : 0;
    countValueText->SetText(prizeGridEventActive ? std::to_string(availableCount) : "");
    if (!prizeGridEventActive)
        timerText->SetText(EventButton::PendingTimerText(Manager()));

    redeemedCount = 0;
    for (std::size_t i = 0; i < prizeGridButtons.size(); ++i) {
        prizeGridButtons[i]->Init(static_cast<int>(i), [this](int index) { return RedeemPrize(index); });
        if (prizeGridEventActive && !Manager().GetGridValue(static_cast<unsigned>(i)).empty())
            ++redeemedCount;
    }
    allClaimed = prizeGridEventActive && redeemedCount >= prizeGridButtons.size();
    timerPanel->SetActive(!prizeGridEventActive);
    OnAvailableCountChange();
    SetActive(true);
}

void PrizeGridEventRedeemUI::OnAvailableCountChange() {
    descText->SetActive(!allClaimed);
    allClaimedText->SetActive(allClaimed);
    tapToRedeemText->SetActive(!allClaimed && availableCount > 0);
    countPanel->SetActive(prizeGridEventActive && !allClaimed);
}

// The manager draws, grants and records the prize in one save, so that a prize is never lost nor paid twice.
std::string PrizeGridEventRedeemUI::RedeemPrize(int gridIndex) {
    if (availableCount == 0 || !Manager().IsEventActive())
        return "";
    const std::string prizeName = Manager().RedeemPrize(static_cast<unsigned>(gridIndex));
    if (prizeName.empty())
        return "";
    --availableCount;
    ++redeemedCount;
    allClaimed = redeemedCount >= prizeGridButtons.size();
    OnAvailableCountChange();
    countValueText->SetText(std::to_string(availableCount));
    if (prizeGridEventRedeemButton)
        prizeGridEventRedeemButton->UpdateAvailableCount();
    GameManager::PlaySound("fanfare", soundAudioSource);
    return prizeName;
}

} // namespace flonk
