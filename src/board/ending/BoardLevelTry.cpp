// Pausing a try, leaving it, and the record that is kept of it.
#include "board/BoardAudio.h"
#include "board/BoardPlayState.h"
#include "board/IBoardProtocol.h"
#include "board/ending/ChapterKey.h"
#include "board/screens/BoardReadouts.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "events/schedule/TimedEvents.h"
#include "foundation/utils/SceneHelper.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/player/LevelTrySpec.h"

namespace flonk {
namespace {

// A restart ends the scene, and any request with it, so the next board sends the record.
std::shared_ptr<LevelTrySpec> latentLogLevelTrySpec;
// Without this, a record still waiting at a reset would be sent by whichever board next calls
// ProcessLatentLogLevelTry.
const OnReset forgetLatentTry([] { latentLogLevelTrySpec.reset(); });

// The goals are looked at first, so a win on the very last move is a victory even though no moves
// remain. With goals still open, an empty move count or a lost versus level makes a defeat, and
// leaving with 5 moves in hand is an abort.
std::string ResultOf(const Board& board, const std::string& opponentSkill) {
    if (!board.AllPlayerLevelGoalsReached())
        return board.GetRemainingMoveCount() == 0 || board.IsVersusLevelDefeat() ? "defeat" : "abort";
    if (!board.IsVersusLevel())
        return "victory";
    // Any skill other than "easy" and "medium", an empty one included, ends up as "victory3".
    return opponentSkill == "easy" ? "victory1" : opponentSkill == "medium" ? "victory2" : "victory3";
}

} // namespace

// Gives null when the protocol keeps no track of results, so callers must be ready for that. A
// latent record is stored for ProcessLatentLogLevelTry; otherwise it is sent within this call.
std::shared_ptr<LevelTrySpec> Board::LogLevelTry(bool latent) {
    if (!boardProtocol->TrackVictoryDefeat())
        return nullptr;

    const TryState& tally = state->levelTry;
    const auto record =
        std::make_shared<LevelTrySpec>(boardProtocol->GetLevelDataSourceName(), boardProtocol->GetLevelId(),
                                       ResultOf(*this, state->versus.versusOpponentSkillLevel));
    record->score = GetScore();
    record->usedMoveCount = GetUsedMoveCount();
    record->leftoverMoveCount = GetRemainingMoveCount();
    record->victoryAfterNoMovesLeft = record->IsVictory() && tally.possibleVictoryAfterNoMovesLeft;
    record->rescueCount = tally.levelRescueCount;
    // A pause that is still running is not yet part of levelSuspendTime, which is why
    // LeaveLevelTry resumes first. A try begun at 100 with 30 seconds suspended and logged at 190
    // lasts 60.
    record->totalTime = RoundToInt(static_cast<float>(Time::Now() - tally.levelStartTime - tally.levelSuspendTime));
    record->powerupCount = tally.powerupUseCount;
    record->adCount = tally.adWatchCount;
    record->shuffleCount = GetShuffleCount();
    // Only the plain "victory" counts, so the versus results "victory1" to "victory3" earn no key.
    // This has to be worked out before MarkEarned below, after which the key would no longer be
    // one to earn.
    record->chapterKeyAcquired =
        record->result == "victory" && IsBonusGoalReached() && ChapterKey::CanBeEarned(*boardProtocol);

    BoardReadouts(*this).BankTimedEvents(record->result);
    if (latent)
        latentLogLevelTrySpec = record;
    else
        GameManager::LogLevelTry(*record);
    if (record->chapterKeyAcquired)
        ChapterKey::MarkEarned(record->levelId);
    if (record->IsVictory())
        TimedEvents::CountVictoryForPrizeEvents();
    return record;
}

// Stores its own copy, replacing any record that was already waiting.
void Board::QueueLatentLogLevelTry(const LevelTrySpec& levelTrySpec) {
    latentLogLevelTrySpec = std::make_shared<LevelTrySpec>(levelTrySpec);
}

void Board::ProcessLatentLogLevelTry() {
    // The slot is emptied before the record is sent, so a second call finds nothing and sends
    // nothing.
    if (const auto record = std::exchange(latentLogLevelTrySpec, nullptr))
        GameManager::LogLevelTry(*record);
}

void Board::IncAdWatchCount(unsigned delta) {
    state->levelTry.adWatchCount += delta;
}

bool Board::CanPause() const {
    const Ref<Node>& miniGame = state->ending.miniGame;
    return !IsLevelTryOver() && !(miniGame && miniGame->IsActive());
}

void Board::BeginPause(bool stopTime) {
    // Zero means that no pause is running. A later call keeps the first start time, or the
    // suspended time would come out too short.
    if (state->levelTry.pauseStartTime == 0)
        state->levelTry.pauseStartTime = Time::Now();
    GameManager::PauseGame(stopTime);
}

void Board::PauseLevelTry() {
    if (!CanPause())
        return;
    if (state->levelTry.pauseStartTime != 0) {
        Log("Board.PauseLevelTry called when game already paused, ignored; pausestarttime {}",
            state->levelTry.pauseStartTime);
        return;
    }
    BeginPause(true);
    BoardReadouts(*this).ShowPause();
}

void Board::ResumeLevelTry() {
    // Taking the start time also clears it, so resuming twice adds nothing the second time. A
    // pause from 50 to 65 adds 15.
    if (const double pauseStartTime = std::exchange(state->levelTry.pauseStartTime, 0); pauseStartTime != 0)
        state->levelTry.levelSuspendTime += Time::Now() - pauseStartTime;
    GameManager::UnPauseGame();
}

// Resuming comes first, so that the last pause is kept out of the record's total time. A try
// without a used move leaves no record.
void Board::LeaveLevelTry(bool latent) {
    ResumeLevelTry();
    if (AnyMovesUsed())
        LogLevelTry(latent);
    audio->RememberSong();

    // The board plays on behind the loading screen, but this try must not come to a second end.
    state->ending.endLevelInProgress = true;
    state->ending.forceEndLevel = true;
}

void Board::RestartLevelTry() {
    LeaveLevelTry(true);
    SceneHelper::LoadScene(sceneNames::level);
}

void Board::AbandonLevelTry() {
    LeaveLevelTry(false);
    audio->MuteSounds();
    TransitionToHomeScene();
}

void Board::TransitionToHomeScene() {
    audio->FadeOutMusic();
    GameManager::LoadSceneWithTip(sceneNames::home);
}

} // namespace flonk
