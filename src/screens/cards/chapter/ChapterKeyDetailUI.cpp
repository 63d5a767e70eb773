/*
 * Explains the bonus goal of the running level and shows the counts so far. Init reads the goal
 * through the board's readout, and RefreshGoalProgress picks the multi-match or the multi-zap view
 * by which goal UI is active. Both views go through ShowGoal for the text and the choice of panel,
 * then rebuild their own rows. Closing the card runs the callback that Init stored.
 */
#include "screens/cards/chapter/ChapterKeyDetailUI.h"

#include "board/Board.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "kit/Chuff.h"
#include "kit/ItemPicture.h"
#include "kit/Ui.h"
#include "screens/cards/chapter/ChapterKeys.h"
#include "screens/level/ReadoutUI.h"
#include "screens/level/bonus/BonusGoalMultiMatchUI.h"
#include "screens/level/bonus/BonusGoalMultiZapUI.h"
#include "screens/level/bonus/BonusGoalUI.h"

namespace flonk {
namespace {

// The two texts differ in one word that matters: here each colour needs its own count, while below
// any of the items adds to one total.
constexpr char multiMatchDesc[] =
    "zap each of these items 2 times\n— and win the level —\nto earn a key toward\nunlocking the next chapter!";
constexpr char multiZapDesc[] =
    "zap any of these items 2 times\n— and win the level —\nto earn a key toward\nunlocking the next chapter!";

// A count so far, in plain digits; a dash pair while nothing has been zapped.
std::string CountText(unsigned count) {
    return count > 0 ? std::to_string(count) : "--";
}

} // namespace

// Both goal panels and the completion line start hidden, so a card without a goal to read shows
// none of them.
ChapterKeyDetailUI::ChapterKeyDetailUI() : Modal(740) {
    const auto ui = Ui(card);
    keyImage = ui.Picture("keyImage", KeySprite(true), 130);
    detailText = ui.Text("detailText").FontSize(30).Wrap();
    multiMatchPanel = ui.Well("multiMatchPanel").AsRow(24).Hidden();
    const auto multiZap = ui.Well("multiZapPanel").Gap(6).Hidden();
    zapItemRow = multiZap.Row(10);
    multiZapValueText = multiZap.Text("multiZapValueText").FontSize(34);
    multiZapPanel = multiZap;
    goalCompleteText =
        ui.Paragraph("goalCompleteText", "bonus goal reached! now win the level").Tint(palette::lime).Hidden();
    ui.Button("doneButton", "got it", palette::green).OnClick({this, &ChapterKeyDetailUI::DoneButtonPressed});
}

// Without a board or a readout the goal part is skipped, but the card still opens. The callback is
// called without a check, so pass a real one.
void ChapterKeyDetailUI::Init(Ref<Board> board, VoidDelegate callback) {
    doneCallback = std::move(callback);
    if (board && board->GetReadoutUI())
        RefreshGoalProgress(*board->GetReadoutUI()->GetBonusGoalPanel());
    SetActive(true);
    Chuff(*keyImage);
}

void ChapterKeyDetailUI::DoneButtonPressed() {
    SetActive(false);
    // Empties the member before the call, so a callback that opens the card again can store a new
    // delegate without touching the one that is running.
    std::exchange(doneCallback, {})();
}

// Multi-match is asked first and wins if both are active. If neither is, the card keeps what it
// showed.
void ChapterKeyDetailUI::RefreshGoalProgress(const BonusGoalUI& bonusGoal) {
    if (const auto multiMatch = bonusGoal.GetBonusGoalMultiMatchUI(); multiMatch->IsActive())
        ShowMultiMatch(*multiMatch);
    else if (const auto multiZap = bonusGoal.GetBonusGoalMultiZapUI(); multiZap->IsActive())
        ShowMultiZap(*multiZap);
}

// The panel must be one of the two members: it is compared with both, which shows the one and
// hides the other. The target is passed beside the text because the text holds a fixed 2, while
// the goal has its own target.
void ChapterKeyDetailUI::ShowGoal(const BonusGoalPanel& goal, const std::string& desc, const Ref<Widget>& panel) {
    detailText->SetText(
        GameManager::GetLanguageManager().LocalizeEmbeddedNumberNewlineString(desc, goal.GetTargetValue()));
    goalCompleteText->SetActive(goal.IsBonusGoalReached());
    multiMatchPanel->SetActive(panel == multiMatchPanel);
    multiZapPanel->SetActive(panel == multiZapPanel);
}

void ChapterKeyDetailUI::ShowMultiMatch(const BonusGoalMultiMatchUI& goal) {
    ShowGoal(goal, multiMatchDesc, multiMatchPanel);
    // Columns are rebuilt on each call, so old counts don't stay behind.
    multiMatchPanel->DestroyChildren();
    for (const std::string& color : goal.GetItemColorList()) {
        const unsigned count = goal.GetItemColorGoalValue(color);
        const auto column = Ui(multiMatchPanel).Column(2).Named(color);
        const auto item = column.Add<ItemPicture>("itemImage", 84);
        item->Show("symbol", color);
        // With a target of 2, counts of 0, 1 and 2 read "--", "1" and "2", and only the last gets
        // the mark.
        if (count >= goal.GetTargetValue())
            item.Picture("completeImage", Sprite("home/earned"), 38).Pin(anchor::bottomRight, {6, -2});
        column.Text("countText").FontSize(30)->SetText(CountText(count));
    }
}

void ChapterKeyDetailUI::ShowMultiZap(const BonusGoalMultiZapUI& goal) {
    ShowGoal(goal, multiZapDesc, multiZapPanel);
    zapItemRow->DestroyChildren();
    // The items come from the fixed colour map and carry no counts of their own; the goal's single
    // total stands below them.
    for (const auto& [flavor, color] : BonusGoalMultiZapUI::zapColorMap)
        zapItemRow->Add<ItemPicture>(flavor, 76)->Show(flavor, color);
    multiZapValueText->SetText(CountText(goal.GetGoalValue()));
}

} // namespace flonk
