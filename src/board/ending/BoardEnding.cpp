// Deciding that a try is won or lost.
#include "board/BoardAudio.h"
#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/BoardStateManager.h"
#include "board/IBoardProtocol.h"
#include "board/ending/ChapterKey.h"
#include "board/screens/BoardReadouts.h"
#include "hub/GameManager.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

constexpr float checkEndLevelWaitTime = 1;
constexpr float forceEndLevelWaitTime = 15;
constexpr unsigned bigRescueMoveCount = 6;

// A faster game waits less: at speed 2 the limit of 15 becomes 7.5.
bool HasWaitedTooLong(double startTime) {
    return Time::HasPassed(startTime, forceEndLevelWaitTime / GameManager::GetSpeed());
}

} // namespace

bool Board::IsEndLevelInProgress() const {
    return state->ending.endLevelInProgress;
}

void Board::RequestEndLevelCheck() {
    RequestEndLevelCheck(checkEndLevelWaitTime);
}

// A big zap asks dozens of times in one frame, and one check answers them all.
void Board::RequestEndLevelCheck(float delay) {
    const double dueTime = Time::Now() + delay;
    // Only the newest due time is remembered, so a request with another delay schedules a check of
    // its own.
    if (std::exchange(state->ending.lastRequestedCheckTime, dueTime) != dueTime)
        CallAfter("CheckEndLevel", delay, [this] { CheckEndLevel(); });
}

void Board::CheckEndLevel() {
    EndingState& ending = state->ending;
    // A check still pending when the outcome is settled ends here; RestoreLevelTry clears the mark
    // again.
    if (ending.endLevelInProgress || !IsLevelTryOver())
        return;
    DisableSuggestedMoveAnim();
    BoardReadouts(*this).SetPowerupsEnabled(false);

    const bool isWon = AllPlayerLevelGoalsReached();
    // Checks repeat while the board settles, and the exchange, made only on a win, keeps the panel
    // and the sound to the first of them.
    if (isWon && !std::exchange(ending.isVictoryAnnounced, true)) {
        if (sceneRefs->victoryInProgressPanel)
            sceneRefs->victoryInProgressPanel->SetActive(true);
        PlaySoundVictory();
    }

    // The player's win goes first: if both sides have reached their goals, isWon rules out this
    // defeat. The defeat does not wait for the board to rest.
    if (!isWon && AllOpponentLevelGoalsReached()) {
        LevelDefeat();
    } else if (MustWaitForRest() || (isWon && ending.checkEndLevelStartTime == 0)) {
        // A win with no start time yet also lands here, so checkEndLevelStartTime is set before
        // DeclareVictory measures from it.
        if (ending.checkEndLevelStartTime == 0)
            ending.checkEndLevelStartTime = Time::Now();
        RequestEndLevelCheck();
    } else if (isWon) {
        DeclareVictory();
    } else if (IsVersusOpponentTurn()) {
        RequestEndLevelCheck(); // the zapbot has the last word
    } else {
        LevelDefeat();
    }
}

// A board that will not settle is first denied its matches, and in the end is not waited for at all.
bool Board::MustWaitForRest() {
    EndingState& ending = state->ending;
    if (ending.expediteEndLevel || (ending.forceEndLevel && HasWaitedTooLong(ending.forceEndLevelStartTime)))
        return false;

    const bool hasJustSettled = !Time::HasPassed(GetLastStateChangeTime(), checkEndLevelWaitTime / 2);
    if (hasJustSettled || IsWorkUnderWay() || AnySpotIsActive()) {
        // The first limit sets forceEndLevel and the second ends the wait: at speed 1 an unsettled
        // board is given up about 30 after the first waiting check.
        if (!ending.forceEndLevel && ending.checkEndLevelStartTime != 0 &&
            HasWaitedTooLong(ending.checkEndLevelStartTime)) {
            ending.forceEndLevel = true;
            ending.forceEndLevelStartTime = Time::Now();
        }
        return true;
    }
    // A board at rest with a shift due asks for it here and goes on waiting.
    if (IsShiftDue())
        SetNeedShift();
    return IsShiftDue();
}

void Board::DeclareVictory() {
    EndingState& ending = state->ending;
    ending.endLevelInProgress = true;
    ItemDragCancel();
    // The exchange clears the mark, so the life is not given twice.
    if (std::exchange(ending.incLivesOnVictory, false))
        GameManager::GetPlayerDataManager().IncLives(1, true);

    if (Time::HasPassed(ending.checkEndLevelStartTime, checkEndLevelWaitTime))
        LevelVictory();
    else
        CallAfter("LevelVictory", checkEndLevelWaitTime, [this] { LevelVictory(); });
}

void Board::LevelVictory() {
    const std::shared_ptr<LevelTrySpec> levelTry = state->ending.victoryLevelTrySpec = LogLevelTry(false);
    if (sceneRefs->victoryInProgressPanel)
        sceneRefs->victoryInProgressPanel->SetActive(false);
    if (boardProtocol->HasTestBotMasterPlan()) {
        boardProtocol->RunTestBotMasterPlan();
        return;
    }

    // Without a logged try, a key or a minigame name, the victory screen follows at once;
    // otherwise the minigame begins and no screen is shown here.
    const auto keyConfig = levelTry && levelTry->chapterKeyAcquired
                               ? ChapterKey::ReadConfig(levelTry->levelId, "Board.LevelVictory")
                               : std::nullopt;
    if (keyConfig && !keyConfig->miniGameName.empty())
        BeginMiniGame(keyConfig->miniGameName, keyConfig->miniGameConfig);
    else
        FinishLevelVictory();
}

void Board::FinishLevelVictory() {
    BeginPause(false);
    audio->RememberSong();
    BoardReadouts(*this).ShowVictory();
}

// The try is logged only when the player leaves the defeat screen, since a rescue may yet continue it.
void Board::LevelDefeat() {
    state->ending.endLevelInProgress = true;
    // No defeat screen is shown to a test bot, so the try is logged here.
    if (boardProtocol->HasTestBotMasterPlan()) {
        LogLevelTry(false);
        boardProtocol->RunTestBotMasterPlan();
        return;
    }
    BeginPause(false);
    BoardReadouts(*this).ShowDefeat();
}

// Only sets a mark: the next check then skips the wait for rest, whatever is still moving.
void Board::SkipVictoryScoring() {
    state->ending.expediteEndLevel = true;
}

void Board::RestoreLevelTry(unsigned addlMoves) {
    ++state->levelTry.levelRescueCount;
    state->levelTry.possibleVictoryAfterNoMovesLeft = false;
    IncRemainingMoveCount(addlMoves);
    // The ending state starts afresh, or endLevelInProgress would turn away every later check;
    // only the life still owed is carried over.
    state->ending = {.incLivesOnVictory = state->ending.incLivesOnVictory};

    BoardReadouts(*this).SetPowerupsEnabled(true);
    ResumeLevelTry();
    ResumeInterruptedMove();
    EnableSuggestedMoveAnim();
    if (addlMoves < bigRescueMoveCount)
        PlaySoundRescue();
    else
        PlaySoundBonusMoves();
}

} // namespace flonk
