/*
 * Carries the board's moves, score, goals, turn and results to the panels of the scene, and leads
 * presses on their buttons back to methods of Board. Connect wires the buttons at the start,
 * InitReadouts then builds the title and one goal panel for each flavour, and the update methods
 * write to those panels by flavour name. Values are read from the board at the time of the call,
 * so a change on the board shows only after the matching update. Whose turn it is decides which
 * side of a contest is written.
 */
#include "board/screens/BoardReadouts.h"

#include <limits>

#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/IBoardProtocol.h"
#include "board/ending/ChapterKey.h"
#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/TextLayout.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerDataManager.h"
#include "screens/common/ValidationMessageUI.h"
#include "screens/level/PauseUI.h"
#include "screens/level/ReadoutUI.h"
#include "screens/level/endings/LevelDefeatUI.h"
#include "screens/level/endings/LevelVictoryUI.h"
#include "screens/level/powerups/LevelPowerupUI.h"

namespace flonk {
namespace {

// Accepts a reference that the scene has left unset, so callers need no test of their own.
void Show(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

} // namespace

// Both pointers are dereferenced here, so the board must have its state and scene references
// before one of these is made.
BoardReadouts::BoardReadouts(Board& board) : board(board), state(*board.state), refs(*board.sceneRefs) {}

void BoardReadouts::Connect() const {
    // The left inset alone decides for both side panels: a safe area that starts at x = 40 shows
    // the two of them, and one that starts at 0 hides them.
    const bool hasCutOut = Screen::SafeArea().min.x > 0;
    Show(refs.flexLeftSafeAreaPanel, hasCutOut);
    Show(refs.flexRightSafeAreaPanel, hasCutOut);
    Show(refs.curtainPanel, true);
    InitGameControls();
    InitPowerupManager();
}

// Listeners are added to what is there, not set in its place, so this belongs to the start-up and
// not to each new try.
void BoardReadouts::InitGameControls() const {
    if (const Ref<ReadoutUI>& readout = refs.readoutUI) {
        readout->SetSoundAudioSource(board.GetSoundAudioSource());
        readout->pauseButtonListeners.Add({&board, &Board::PauseLevelTry});
        readout->flagLevelButtonListeners.Add({&board, &Board::PauseToFlagLevel});
        readout->chapterKeyButtonListeners.Add({&board, &Board::PauseToShowChapterKeyInfo});
        readout->skipVictoryScoringButtonListeners.Add({&board, &Board::SkipVictoryScoring});
        readout->titleButtonListeners.Add({&board, &Board::PlaySillySound});
    }
    if (const Ref<PauseUI>& pause = refs.pauseUI) {
        pause->SetAudioSources(board.GetSoundAudioSource(), board.GetMusicAudioSource());
        pause->resumeButtonListeners.Add({&board, &Board::ResumeLevelTry});
        pause->restartButtonListeners.Add({&board, &Board::RestartLevelTry});
        pause->abandonButtonListeners.Add({&board, &Board::AbandonLevelTry});
    }
}

void BoardReadouts::InitPowerupManager() const {
    const Ref<LevelPowerupUI> bar = refs.powerupUI;
    if (!bar)
        return;
    bar->Init(&board);
    bar->activatePowerupListeners.Add({&board, &Board::ActivatePowerup});
    // The name of the powerup that changed is ignored, and the whole bar is refreshed.
    GameManager::AddUpdatePowerupCountListener({bar, [bar](const std::string&) { bar->RefreshPowerups(); }});
}

float BoardReadouts::GetWorldGapBetweenSidePanels() const {
    // Infinity lets a caller take the smaller of this gap and its own width without a special
    // case.
    if (!refs.leftUIPanel || !refs.rightUIPanel)
        return std::numeric_limits<float>::infinity();
    // Both positions are turned into world units before they are subtracted. With the left panel
    // at -7 and the right one at 7 the gap is 14, measured between the panels' positions and not
    // their inner edges.
    const Camera& camera = Camera::Main();
    return camera.CanvasToWorld(refs.rightUIPanel->WorldPosition()).x -
           camera.CanvasToWorld(refs.leftUIPanel->WorldPosition()).x;
}

void BoardReadouts::InitReadouts(const LevelData& level) const {
    if (const Ref<ReadoutUI>& readout = refs.readoutUI) {
        readout->InitMoves(board.GetRemainingMoveCount());
        readout->UpdateScore(board.GetScore());
        if (board.IsVersusLevel())
            readout->InitVersusReadouts();
        InitLevelGoalsReadouts();
        InitBonusGoalReadouts();
        InitTitle(level);
    }
    // The logo gives way on levels of the three events. This and the message below do not depend
    // on the readout panel, so they stand outside the test.
    Show(refs.logoButton, !board.IsFestLevel() && !board.IsPowerupPartyLevel() && !board.IsStickerPartyLevel());
    ShowLevelInfo(level);
}

void BoardReadouts::InitLevelGoalsReadouts() const {
    // Dereferenced without a test, as InitReadouts calls this only when the panel exists. The same
    // goes for the bonus goal and the title.
    ReadoutUI& readout = *refs.readoutUI;
    readout.ClearGoals();

    // One panel for each flavour, and in a contest the score comes first.
    std::vector<LevelGoalSpec> goals = board.GetLevelGoalList();
    std::set<std::string> shownFlavors;
    // The partition is stable, so the other goals keep their order: red, score, blue becomes
    // score, red, blue.
    if (board.IsVersusLevel())
        std::ranges::stable_partition(goals, [](const LevelGoalSpec& goal) { return goal.flavor == "score"; });

    for (const auto& [flavor, count] : goals) {
        // A flavour that is listed twice keeps its first count. With red 5 and then red 3, the
        // panel shows 5.
        if (!shownFlavors.insert(flavor).second)
            continue;
        const std::string title = board.GetItemGoalDisplayName(flavor, true);
        const bool isRace = flavor == "trackcar" && board.IsTrackCarRaceLevel();
        // An empty display name marks a flavour that the board does not know; it is logged and
        // gets no panel. The score is exempt, as outside a contest it has a bar in place of a
        // titled panel. The contest branch comes before the bar, so there the score is a goal like
        // the rest.
        if (flavor != "score" && title.empty())
            Log("***Board.InitLevelGoalsReadouts unknown goal flavor {}", flavor);
        else if (board.IsVersusLevel())
            readout.AddVersusGoal(flavor, title, count, isRace ? " laps" : "");
        else if (flavor == "score")
            readout.InitScoreBar(count);
        else
            readout.AddGoal(flavor, title, count);
    }
}

void BoardReadouts::InitBonusGoalReadouts() const {
    const IBoardProtocol& host = board.GetBoardProtocol();
    if (!ChapterKey::CanBeEarned(host))
        return;
    // A level without a readable config gets no bonus panel, but the code below still runs.
    if (const auto config = ChapterKey::ReadConfig(host.GetLevelId(), "Board.InitBonusGoalReadouts"))
        refs.readoutUI->InitBonusGoal(config->bonusGoalName, config->bonusGoalConfig);

    const LevelCompletionSpec completion = GameManager::GetPlayerDataManager().GetLevelCompletionSpec(
        GameManager::GetLevelDataSource(), host.GetLevelId());
    // True only when no try of this level is on record, so the explanation opens by itself for
    // newcomers and not on later visits.
    state.ending.autoShowChapterKeyInfo = completion.tryCount == 0;
}

void BoardReadouts::InitTitle(const LevelData& level) const {
    const bool isShared = board.GetBoardProtocol().GetLevelDataSourceName() == levelSources::cloud;
    // Only cloud levels have an author to look up. For the others the default stats have an empty
    // player name, and both branches that add one are passed over.
    const CloudChapterLevelStatSpec stats =
        isShared ? GameManager::GetLevelDataManager().GetCloudLevelStats(level.levelId) : CloudChapterLevelStatSpec();
    const bool isByFounder = !stats.playerName.empty() && PlayerDataManager::isOGPlayerId(stats.playerId);

    std::string title = levelSources::LevelText(board.GetBoardProtocol().GetLevelDataSourceName(), level.title);
    // The founder's name is coloured, and the rest of the line is still read as it was typed.
    if (isByFounder)
        title = LiteralInRichText(title) + " <color=#ffa85c>by " + LiteralInRichText(stats.playerName) + "</color>";
    else if (!stats.playerName.empty())
        title += " by " + stats.playerName;

    ReadoutUI& readout = *refs.readoutUI;
    readout.UpdateLevelTitle(board.GetBoardProtocol().GetLevelNumber(), title, board.GetLevelGoalSummaryText(),
                             board.GetLevelDataSourceNumberTitle(true), isByFounder);
    if (isShared)
        readout.InitCloudInfo(level.levelId);
}

// Whoever takes on a stronger zapbot has read the level's advice before.
void BoardReadouts::ShowLevelInfo(const LevelData& level) const {
    // The message is left out when there is no text, no panel to show it, or a contest against an
    // opponent of any skill other than easy.
    if (level.info.empty() || !refs.infoMessageUI ||
        (board.IsVersusLevel() && state.versus.versusOpponentSkillLevel != "easy"))
        return;
    refs.infoMessageUI->Show(levelSources::LevelText(board.GetBoardProtocol().GetLevelDataSourceName(), level.info),
                             false, {});
}

void BoardReadouts::UpdateMoves() const {
    if (refs.readoutUI)
        refs.readoutUI->UpdateMoves(board.GetRemainingMoveCount());
}

void BoardReadouts::UpdateScore() const {
    if (!refs.readoutUI)
        return;
    // A contest for the score writes to the side whose turn it is. In a contest with other goals
    // the plain score is updated in the player's turn, and the opponent's turn shows nothing.
    // Outside a contest the last branch applies.
    const bool isContest = board.IsVersusLevel() && std::ranges::count(board.GetLevelGoalFlavorList(), "score") > 0;
    if (isContest && board.IsVersusOpponentTurn())
        refs.readoutUI->UpdateVersusOpponentGoalValue("score", board.GetOpponentScore());
    else if (isContest)
        refs.readoutUI->UpdateVersusPlayerGoalValue("score", board.GetScore());
    else if (!board.IsVersusOpponentTurn())
        refs.readoutUI->UpdateScore(board.GetScore());
}

void BoardReadouts::UpdateLevelGoalReadouts() const {
    // This test also covers UpdateLevelGoalReadout, which uses the panel without asking.
    if (refs.readoutUI)
        for (const std::string& flavor : board.GetLevelGoalFlavorList())
            UpdateLevelGoalReadout(flavor);
}

// The score and a contest's spots are shown where they are counted. Race cars run in either side's turn.
void BoardReadouts::UpdateLevelGoalReadout(const std::string& flavor) const {
    // In a contest the spots go through UpdateVersusSpotZapCounts instead.
    if (flavor == "score" || (flavor == "zapspots" && board.IsVersusLevel()))
        return;
    const unsigned playerCount = board.GetPlayerZapCount(flavor);
    const unsigned opponentCount = board.GetOpponentZapCount(flavor);
    // A count of zero is not sent, so the panel keeps what it was given at the set-up until the
    // first item is counted.
    if (!board.IsVersusLevel()) {
        if (playerCount > 0)
            refs.readoutUI->UpdateGoalValue(flavor, playerCount);
        return;
    }
    // Only the side whose turn it is gets written. In the opponent's turn, with red at 4 for the
    // player and 2 for the opponent, just the 2 is sent. For trackcar both numbers would go out.
    if (opponentCount > 0 && (board.IsVersusOpponentTurn() || flavor == "trackcar"))
        refs.readoutUI->UpdateVersusOpponentGoalValue(flavor, opponentCount);
    if (playerCount > 0 && (!board.IsVersusOpponentTurn() || flavor == "trackcar"))
        refs.readoutUI->UpdateVersusPlayerGoalValue(flavor, playerCount);
}

// Writes both sides whatever the turn, zeros included, so a count that drops back to nothing is
// shown as well.
void BoardReadouts::UpdateVersusSpotZapCounts() const {
    if (!refs.readoutUI)
        return;
    refs.readoutUI->UpdateVersusPlayerGoalValue("zapspots", board.GetPlayerZapCount("zapspots"));
    refs.readoutUI->UpdateVersusOpponentGoalValue("zapspots", board.GetOpponentZapCount("zapspots"));
}

void BoardReadouts::UpdateVersusTurn() const {
    if (refs.readoutUI)
        refs.readoutUI->UpdateVersusTurnIndicator(board.IsVersusOpponentTurn());
    // Powerups are the player's alone, so the bar is switched off for the opponent's turn, even in
    // a scene without a readout panel.
    SetPowerupsEnabled(!board.IsVersusOpponentTurn());
}

void BoardReadouts::SetPowerupsEnabled(bool enabled) const {
    if (refs.powerupUI && enabled)
        refs.powerupUI->Enable();
    else if (refs.powerupUI)
        refs.powerupUI->Disable();
}

void BoardReadouts::SetPowerupActive(bool active) const {
    if (refs.powerupUI && active)
        refs.powerupUI->SetActivePowerupIndicator();
    else if (refs.powerupUI)
        refs.powerupUI->ClearActivePowerupIndicator();
}

// These counts live in the bar itself. Without a bar the answer is 0, and Board::ActivatePowerup
// then stops before it makes a director.
unsigned BoardReadouts::GetPowerupPlaygroundCount(const std::string& powerupName) const {
    return refs.powerupUI ? refs.powerupUI->GetPowerupPlaygroundCount(powerupName) : 0;
}

void BoardReadouts::DecPowerupPlaygroundCount(const std::string& powerupName) const {
    if (refs.powerupUI)
        refs.powerupUI->DecPowerupPlaygroundCount(powerupName);
}

void BoardReadouts::ShowPause() const {
    Show(refs.pauseUI, true);
}

void BoardReadouts::ShowVictory() const {
    // The spec of the won try has to be in the state before this call; without it the screen stays
    // closed.
    if (refs.victoryUI && state.ending.victoryLevelTrySpec)
        refs.victoryUI->Init(&board, *state.ending.victoryLevelTrySpec);
}

void BoardReadouts::ShowDefeat() const {
    if (refs.defeatUI)
        refs.defeatUI->Init(&board);
}

} // namespace flonk
