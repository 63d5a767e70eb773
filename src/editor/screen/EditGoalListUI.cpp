/*
 * Keeps one row for each goal, and an add button after them. ResetLevelGoalUI turns a level into
 * rows and GetGoals reads them back; in between, clicks on the rows come back here through their
 * listeners, because the list knows which goals the other rows hold. AddGoal and the delete
 * handler refresh the add button once the number of rows has changed.
 */
#include "editor/screen/EditGoalListUI.h"

#include "editor/EditBoard.h"
#include "editor/config/GoalMenu.h"
#include "editor/screen/EditGoalPanelUI.h"
#include "engine/base/Log.h"
#include "hub/levels/LevelData.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr unsigned defaultScore = 50'000;
constexpr unsigned defaultVersusSpots = 25;

} // namespace

EditGoalListUI::EditGoalListUI(Ref<EditBoard> editBoard) : Widget(Layout::Column(5)), editBoard(editBoard) {
    auto button = Ui(this).Button("goalAddButton", "add a goal", palette::teal).MinSize(0, 46).Height(46);
    Ui(button->TitleText()).FontSize(20);
    goalAddButton = button.Icon(Icon("plus"), 20).OnClick({this, &EditGoalListUI::OnGoalAddButtonPressed});
}

// Empties the list and then always adds at least one row, so AddGoal brings the add button up to
// date in every case.
void EditGoalListUI::ResetLevelGoalUI(const LevelData& level) {
    for (const Ref<EditGoalPanelUI>& row : std::exchange(rows, {}))
        row->Destroy();

    // A level of several goals keeps its rows deletable, even when only one of them is on the menu.
    const GoalMenu& menu = editBoard->GetGoalMenu();
    const bool canBeDeleted = level.Goals().size() > 1;
    for (const auto& [flavor, count] : level.Goals()) {
        // Counts rows and not goals read, so an unsupported goal takes no place: with a limit of
        // three, four goals of which the first is unknown still give three rows.
        if (rows.size() == GoalMenu::maxLevelGoalCount)
            break;
        if (const GoalConfig* goal = menu.Find(flavor))
            AddGoal(*goal, count, canBeDeleted);
        else
            Log("***EditBoard.ResetLevelGoalUI unsupported goal flavor {}", flavor);
    }
    // Both default flavors have to be on the menu, as the entry is dereferenced at once.
    if (rows.empty() && level.IsVersus())
        AddGoal(*menu.Find("zapspots"), defaultVersusSpots, false);
    else if (rows.empty())
        AddGoal(*menu.Find("score"), defaultScore, false);
}

std::vector<LevelGoalSpec> EditGoalListUI::GetGoals() const {
    std::vector<LevelGoalSpec> goals;
    for (const Ref<EditGoalPanelUI>& row : rows)
        goals.push_back(row->GetGoal());
    return goals;
}

void EditGoalListUI::AddGoal(const GoalConfig& goal, unsigned count, bool canBeDeleted) {
    const auto row = Add<EditGoalPanelUI>("goalPanel", editBoard, goal, count);
    row->stepListeners.Add({this, [this, row](int delta) { SelectNextGoal(row, delta); }});
    row->deleteListeners.Add({this, [this, row] { OnGoalDeleteButtonPressed(row); }});
    row->UpdateCanBeDeleted(canBeDeleted);
    rows.push_back(row);
    UpdateAddButton();
}

void EditGoalListUI::RemoveGoal(Ref<EditGoalPanelUI> row) {
    std::erase(rows, row);
    row->Destroy();
}

void EditGoalListUI::UpdateFirstGoalCanBeDeleted(bool newCanBeDeleted) {
    if (!rows.empty())
        rows.front()->UpdateCanBeDeleted(newCanBeDeleted);
}

void EditGoalListUI::UpdateAddButton() {
    goalAddButton->SetSiblingIndex(ChildCount());
    goalAddButton->SetActive(rows.size() < GoalMenu::maxLevelGoalCount);
}

// Null leaves out the goals of all rows. A row given here does not rule out its own goal, which
// SelectNextGoal needs as its starting place.
std::vector<GoalConfig> EditGoalListUI::GetCandidateGoals(const Ref<EditGoalPanelUI>& forRow) const {
    std::vector<GoalConfig> candidates = editBoard->GetGoalMenu().Entries();
    for (const Ref<EditGoalPanelUI>& other : rows)
        if (other != forRow)
            std::erase_if(candidates,
                          [&](const GoalConfig& goal) { return goal.goalFlavor == other->GetGoal().flavor; });
    return candidates;
}

void EditGoalListUI::SelectNextGoal(Ref<EditGoalPanelUI> row, int delta) {
    editBoard->PlaySoundItemClick();
    const std::vector<GoalConfig> candidates = GetCandidateGoals(row);
    const auto place =
        std::ranges::find(candidates, row->GetGoal().flavor, &GoalConfig::goalFlavor) - candidates.begin();
    // Adding the size keeps a step back from the first candidate in range: with 5 candidates,
    // place 0 and delta -1 give (0 - 1 + 5) % 5 = 4, the last one.
    row->SetGoal(candidates[(place + delta + candidates.size()) % candidates.size()]);
}

void EditGoalListUI::OnGoalAddButtonPressed() {
    editBoard->PlaySoundItemSwap();
    const std::vector<GoalConfig> candidates = GetCandidateGoals(nullptr);
    if (candidates.empty()) {
        Log("**EditBoard.OnGoalAdd no more goals available");
        goalAddButton->SetActive(false);
        return;
    }
    const GoalConfig& goal = candidates.front();
    AddGoal(goal, goal.goalFlavor == "score" ? defaultScore : 1, true);
    // The first row may have been alone until now, and so without its delete button.
    UpdateFirstGoalCanBeDeleted(true);
}

void EditGoalListUI::OnGoalDeleteButtonPressed(Ref<EditGoalPanelUI> row) {
    editBoard->PlaySoundItemSwap();
    RemoveGoal(row);
    // The row left over is now the front one, whichever was deleted.
    if (rows.size() == 1)
        UpdateFirstGoalCanBeDeleted(false);
    UpdateAddButton();
}

} // namespace flonk
