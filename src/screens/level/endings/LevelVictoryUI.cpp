/*
 * Builds the card of a won level and fills it from the board, the finished try and the player's
 * saved record of the level. Init looks that record up once and uses its try count for both the
 * title and the kudos, and its score as the top score. The done button then leads to the home
 * scene.
 */
#include "screens/level/endings/LevelVictoryUI.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSpecs.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/common/Bullet.h"
#include "screens/level/endings/EndingTitles.h"
#include "screens/level/endings/KudoPanel.h"
#include "screens/level/events/EventKudos.h"

namespace flonk {

LevelVictoryUI::LevelVictoryUI() : Modal(780) {
    auto ui = Ui(card);
    auto heading = ui.Column(2);
    titleText = heading.Title("titleText").FontSize(50);
    titleText->SetGradient({Color::Hex(0xfff3b0), palette::gold});
    scoreText = heading.Caption("scoreText").FontSize(24);
    kudoPanel = ui.Add<KudoPanel>("kudoPanel");
    topScoreText = ui.Text("topScoreText").FontSize(28);
    doneButton = ui.Button("doneButton", "done", palette::green)
                     .Icon("check")
                     .Size(340, 84)
                     .OnClick({this, &LevelVictoryUI::DoneButtonPressed});
}

void LevelVictoryUI::Init(Ref<Board> initBoard, const LevelTrySpec& levelTry) {
    board = initBoard;
    // The record is found by level source and id together. Its tryCount, not a field of the try,
    // tells whether this was the first one.
    const LevelCompletionSpec completion =
        GameManager::GetPlayerDataManager().GetLevelCompletionSpec(levelTry.dataSourceName, levelTry.levelId);
    const TitleList titles = Random::Int(0, 4) == 1
                                 ? StandardVictoryTitles()
                                 : VictoryTitles(levelTry, completion.tryCount, board->IsVersusLevel());
    titleText->SetText(Localize(Random::Pick(titles)));
    scoreText->SetText(board->GetLevelDataSourceNumberTitle(false));
    topScoreText->SetText(ScoreLine(completion.score));
    // Shown before the kudos start, since KudoPanel adds lines only while it is visible.
    SetActive(true);
    kudoPanel->Init(ListKudos(levelTry, completion.tryCount), board);
}

// A first win has no top score to compare with.
std::string LevelVictoryUI::ScoreLine(unsigned topScore) const {
    const std::string finalScore = Localize("final score:") + " " + Utils::GetUintString(board->GetScore());
    const auto lastTry = GameManager::GetLastLevelTrySpec();
    // The old record is the level's state before this try: a status that does not begin with
    // "victory" means no earlier win. If there is no last try to ask, the top score is shown.
    if (lastTry && !lastTry->oldCompletionSpec.status.starts_with("victory"))
        return finalScore;
    return JoinWithBullet(finalScore, Localize("your top score:") + " " + Utils::GetUintString(topScore));
}

std::vector<KudoSpec> LevelVictoryUI::ListKudos(const LevelTrySpec& levelTry, unsigned tryCount) const {
    std::vector<KudoSpec> kudos;
    // Goals get their check without a test here, unlike on the defeat card.
    for (const LevelGoalSpec& goal : board->GetLevelGoalList())
        kudos.push_back({"check", board->GetLevelGoalText(goal)});

    // The key line and the leftover-move lines are for the main chapters; event kudos come between
    // them for any source.
    const bool isMainLevel = levelTry.dataSourceName == levelSources::mainChapters;
    if (isMainLevel && levelTry.chapterKeyAcquired)
        kudos.push_back({"key", Localize("chapter key bonus goal!")});
    std::ranges::move(EventKudos(*board, true), std::back_inserter(kudos));

    // The moves that were left over close the list.
    if (isMainLevel && tryCount == 1) {
        // On a first try, 3 moves left give "3 leftover moves collected", and 0 left without a
        // rescue gives the no-moves line. With 0 left after a rescue, or on a later try, nothing
        // is added.
        if (const unsigned leftover = levelTry.leftoverMoveCount; leftover != 0)
            kudos.push_back({"plus", Localize("1 leftover move collected", "2 leftover moves collected", leftover)});
        else if (levelTry.rescueCount == 0)
            kudos.push_back({"plus", Localize("victory with no moves left")});
    }
    return kudos;
}

void LevelVictoryUI::DoneButtonPressed() {
    // Disabled first, so that a second press cannot start the transition again.
    doneButton->SetInteractable(false);
    board->TransitionToHomeScene();
}

} // namespace flonk
