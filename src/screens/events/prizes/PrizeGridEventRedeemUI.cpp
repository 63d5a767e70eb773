/*
 * Lays out the cells and pays a randomly drawn prize for each pick. Refresh takes the picks and
 * the number of found cells from the manager when the screen opens, and gives every cell a
 * callback to RedeemPrize. A press runs from the button into RedeemPrize, which draws, grants and
 * records the prize and returns its name for the button to show. The counts kept here are then
 * adjusted by one per prize, not read again.
 */
#include "screens/events/prizes/PrizeGridEventRedeemUI.h"

#include "engine/base/Random.h"
#include "events/RewardDataManager.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/events/prizes/PrizeGridButton.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr int copiesOfEachPrize = 2;
constexpr const char* prizeNames[] = {"itemzap", "shuffle", "swap", "hzap",        "vzap",     "azap",
                                      "hvzap",   "dzap",    "szap", "bonusmoves5", "extralife"};

PrizeGridEventManager& Manager() {
    return GameManager::GetPrizeGridEventManager();
}

// Two of each prize, less those already found in the other cells. The bag holds more than the grid has cells.
std::string DrawPrize(unsigned gridIndex) {
    // Eleven prizes twice over make 22 entries at the start. Once "swap" alone has been found, in
    // another cell, it goes in once and its chance is 1 in 21. Found in two other cells, it is
    // left out.
    std::vector<const char*> bag;
    for (const char* name : prizeNames) {
        int copies = copiesOfEachPrize;
        // The condition counts as 1 when true. The cell being opened is passed over, so its own
        // value never uses up a copy.
        for (unsigned cell = 0; cell < PrizeGridDataSpec::totalRewardCount; ++cell)
            copies -= cell != gridIndex && Manager().GetGridValue(cell) == name;
        bag.insert(bag.end(), std::max(copies, 0), name);
    }
    // The fallback keeps Random::Pick from being handed an empty bag.
    return bag.empty() ? "extralife" : Random::Pick(bag);
}

} // namespace

PrizeGridEventRedeemUI::PrizeGridEventRedeemUI()
    : PrizeEventRedeemUI(760, "prize grid",
                         "win a level for the first time to earn a pick, then uncover any cell to win its prize. no "
                         "prize hides in more than two cells!",
                         "you found every prize, awww yeah!") {
    const auto ui = Ui(card);

    auto grid = ui.Well("gridWell").Pad(14, 14);
    auto cells = Ui(grid).Grid(4, 12);
    for (std::size_t i = 0; i < prizeGridButtons.size(); ++i)
        prizeGridButtons[i] = cells.Add<PrizeGridButton>("prizeGridButton" + std::to_string(i));

    auto status = ui.Row(16);
    countPanel = status.Panel("countPanel").AsRow(10).Pad(18, 8);
    Ui(countPanel).Caption("countTitleText", "picks:").FontSize(22);
    countValueText = Ui(countPanel).Title("countValueText").FontSize(34).Tint(palette::gold);
    tapToRedeemText = status.Text("tapToRedeemText", "click a cell!");
    BuildTimer(status);
    BuildDoneButton();
}

const TimedEventManager& PrizeGridEventRedeemUI::Event() const {
    return Manager();
}

void PrizeGridEventRedeemUI::Refresh() {
    // Zero picks make RedeemPrize refuse every press, so the cells can get their callback even
    // when the event is not running.
    availableCount = active ? Manager().GetAvailableCount() : 0;
    countValueText->SetText(active ? std::to_string(availableCount) : "");

    redeemedCount = 0;
    for (std::size_t i = 0; i < prizeGridButtons.size(); ++i) {
        prizeGridButtons[i]->Init(static_cast<int>(i), [this](int index) { return RedeemPrize(index); });
        if (active && !Manager().GetGridValue(static_cast<unsigned>(i)).empty())
            ++redeemedCount;
    }
    allClaimed = active && redeemedCount >= prizeGridButtons.size();
    OnAvailableCountChange();
}

void PrizeGridEventRedeemUI::OnAvailableCountChange() {
    ShowStanding(allClaimed);
    tapToRedeemText->SetActive(!allClaimed && availableCount > 0);
    countPanel->SetActive(active && !allClaimed);
}

// The prize is granted and its cell recorded in one save, so that it is never lost nor paid twice.
std::string PrizeGridEventRedeemUI::RedeemPrize(int gridIndex) {
    // The empty name returned on a refusal leaves the cell covered. The event is asked afresh
    // below, as active only tells how it stood at opening.
    const auto cell = static_cast<unsigned>(gridIndex);
    // A tap without a pick changes nothing.
    if (availableCount == 0 || !Manager().IsEventActive() || !Manager().GetGridValue(cell).empty())
        return "";
    --availableCount;
    ++redeemedCount;
    allClaimed = redeemedCount >= prizeGridButtons.size();
    OnAvailableCountChange();

    // Drawn ahead of the save, since the grant and the record must use the same name.
    const std::string prizeName = DrawPrize(cell);
    GameManager::GetPlayerDataManager().SaveTogether([&] {
        GameManager::GetRewardDataManager().ClaimPrize(prizeName, 1);
        Manager().IncRedeemedCount(cell, prizeName);
    });
    countValueText->SetText(std::to_string(availableCount));
    PrizesTaken();
    GameManager::PlaySound("fanfare", soundAudioSource);
    WebManager::LogPlayerMiscStats(logStatName, prizeName);
    return prizeName;
}

} // namespace flonk
