/*
 * Fills the two pages of a DevPager with summaries of the edited level and of the whole suite.
 * Each turn of the page runs UpdatePanel, which reads the board again, so the text follows edits
 * made since the last showing.
 */
#include "developer/EditLevelDevUI.h"

#include "developer/DevKit.h"
#include "developer/LevelSummary.h"
#include "editor/EditBoard.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {

EditLevelDevUI::EditLevelDevUI(Ref<EditBoard> board) : editBoard(board) {
    const auto levelPage = Ui(card).Well("editLevelDevLevelPanel").Hidden();
    levelSummaryText = dev::Text(levelPage, "levelSummaryText");
    const auto suitePage = Ui(card).List("editLevelDevSuitePanel").Height(560).Hidden();
    levelSummaryGridPanel = suitePage->Content();
    pages = {Page{"level summary", levelPage}, Page{"level suite summary", suitePage}};
}

void EditLevelDevUI::UpdatePanel() {
    // The base must turn the page first: the IsShown test below depends on it, and the suite list
    // is built only when its page is up.
    DevPager::UpdatePanel();
    levelSummaryText->SetText(GetLevelSummary(editBoard->GetEditLevelData()));
    if (levelSummaryGridPanel->IsShown())
        UpdateLevelSummaryList();
}

void EditLevelDevUI::UpdateLevelSummaryList() {
    // Without this, each showing would add the whole suite again below the old rows.
    levelSummaryGridPanel->DestroyChildren();
    if (const auto suite = GameManager::GetLevelSuite())
        for (const auto& level : suite->levels)
            dev::Text(levelSummaryGridPanel, "summaryText", GetLevelSummary(*level));
}

std::string EditLevelDevUI::GetLevelSummary(const LevelData& levelData) const {
    const LevelSummary parts(levelData,
                             [this](const LevelGoalSpec& goal) { return editBoard->GetLevelGoalText(goal); });
    // A level might read "no title; 8x9; 20 moves; prefill yes; goals: none; info: none; id 5".
    return LevelSummary::Join({parts.title, parts.size, parts.moves, parts.prefill, parts.goals, parts.info, parts.id},
                              "; ");
}

} // namespace flonk
