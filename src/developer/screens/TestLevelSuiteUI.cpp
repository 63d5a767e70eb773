/*
 * Loads a chapter and lists its levels as buttons that all open the same detail card. The
 * constructor lays out the empty screen, OnCreate asks for the chapter, and the list is filled
 * when the callback comes.
 */
#include "developer/screens/TestLevelSuiteUI.h"

#include "developer/DevKit.h"
#include "developer/LevelSummary.h"
#include "developer/screens/TestLevelDetailUI.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {

TestLevelSuiteUI::TestLevelSuiteUI() {
    const auto ui = Ui<Widget>(this).AsColumn();
    const auto head = ui.Row();
    levelSourceButton = dev::Button(head, "levelSourceButton", "", {this, nullptr}).Grow();
    dev::Button(head, "uploadAllButton", "upload all", {this, nullptr}, palette::slate);
    levelButtonContainer = ui.List("levelList").Grow()->Content();
    levelDetailUI = AddHidden<TestLevelDetailUI>("levelDetailCanvas");
}

void TestLevelSuiteUI::OnCreate() {
    GameManager::SetLevelDataSource(levelSources::mainChapters, browsedChapter,
                                    WhileAlive([this] { RefreshLevels(); }));
}

// Clears the old buttons first, so a repeated call doesn't list the levels twice. Without a suite
// the source is still named, over an empty list.
void TestLevelSuiteUI::RefreshLevels() {
    levelButtonContainer->DestroyChildren();
    levelSourceButton->TitleText()->SetText(GameManager::GetLevelDataSourceDesc());
    const auto suite = GameManager::GetLevelSuite();
    if (!suite)
        return;

    // Numbers follow the order of the suite: with a first number of 691, the third level is 693.
    unsigned levelNumber = suite->firstLevelNumber;
    for (const auto& level : suite->levels) {
        const LevelSummary parts(*level);
        // The lambda copies the number, which the loop goes on to raise, and the pointer, which
        // keeps the level alive for the button.
        const auto button = dev::ListButton(
            levelButtonContainer, "levelButton" + std::to_string(levelNumber), levelNumber,
            LevelSummary::Join({parts.title, parts.size, parts.moves, parts.prefill, parts.goals, parts.id}, " • "),
            {this, [this, levelNumber, level] { levelDetailUI->Init(levelNumber, level); }});
        const LevelExtraData* extra = suite->GetLevelExtraData(level->levelId);
        dev::Text(button, "extraText", extra ? "extra: " + extra->flavor : "").Width(200);
        ++levelNumber;
    }
}

} // namespace flonk
