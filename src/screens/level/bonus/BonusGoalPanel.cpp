/*
 * Builds the widgets that bonus goals share and turns the board's zap notifications into progress.
 * A subclass's Init calls Begin, which clears the counts and subscribes to the board. From then on
 * OnZapCountChange offers zapped items to the subclass's Count and redraws the strip when one is
 * taken.
 */
#include "screens/level/bonus/BonusGoalPanel.h"

#include "board/Board.h"
#include "hub/GameManager.h"
#include "items/Item.h"
#include "kit/Ui.h"
#include "screens/level/readouts/GoalTick.h"

namespace flonk {

BonusGoalPanel::BonusGoalPanel(Ref<Board> board) : Widget(Layout::Column(8)), board(board) {
    auto ui = Ui(this);
    auto heading = ui.Row(8);
    auto key = heading.Picture("keyImage", Sprite("level/kudos/key"), 44);
    bonusGoalCompleteImage = key.Add<GoalTick>("bonusGoalCompleteImage", 28.0f).Pin(anchor::bottomRight, {4, -8});
    descText = heading.Caption("descText").FontSize(16).Wrap().Left().Grow();
    itemRow = ui.Row(2);
    progressContainer = ui.Add<ProgressStrip>("progressContainer");
}

void BonusGoalPanel::Begin(const std::string& desc, const std::vector<std::string>& colors, unsigned target,
                           unsigned total) {
    targetValue = target;
    stripTotal = total;
    colorCounts.clear();
    for (const std::string& color : colors)
        colorCounts.push_back({color});

    descText->SetText(Localize(desc, target));
    bonusGoalCompleteImage->SetReached(false);
    // Pictures from an earlier Init go here, so a subclass has to add its own after Begin.
    itemRow->DestroyChildren();
    progressContainer->Show(colorCounts, stripTotal);

    const Board::ZapCountListenerCallback listener{this, &BonusGoalPanel::OnZapCountChange};
    // Removing first keeps a repeated Begin from leaving two registrations, which would count an
    // item twice.
    board->RemoveZapCountListener(listener);
    board->AddZapCountListener(listener);
}

// Null means that the colour has no segment. The pointer is into colorCounts and dies when Begin
// refills it.
ProgressStrip::Segment* BonusGoalPanel::FindCount(const std::string& color) {
    const auto found = std::ranges::find(colorCounts, color, &ProgressStrip::Segment::color);
    return found != colorCounts.end() ? &*found : nullptr;
}

void BonusGoalPanel::OnZapCountChange(const std::string&, unsigned, Ref<Item> item) {
    // Count comes last because it changes the counts. Stopping at a reached goal also keeps the
    // tick and sound below to one time.
    if (!item.IsReadable() || IsBonusGoalReached() || !Count(*item))
        return;
    progressContainer->Show(colorCounts, stripTotal);
    if (!IsBonusGoalReached())
        return;
    bonusGoalCompleteImage->SetReached(true);
    GameManager::PlaySound("goal1", soundAudioSource);
}

} // namespace flonk
