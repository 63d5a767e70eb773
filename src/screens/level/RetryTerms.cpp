/*
 * Gathers the moves used, the free-retry rules and the lives into one value, so that callers judge
 * a retry by a single reading.
 */
#include "screens/level/RetryTerms.h"

#include "board/Board.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSource.h"

namespace flonk {

RetryTerms RetryTerms::Now(const Board& board) {
    // Called for its effect on the lives, so the result is dropped. It must come before GetLives,
    // or the count would miss them.
    GameManager::GetRegenLivesRemTime();
    const std::string source = GameManager::GetLevelDataSource();
    return {.anyMovesUsed = board.AnyMovesUsed(),
            .unlimitedRetries = source == levelSources::player || source == levelSources::cloud ||
                                GameManager::IsUnlimitedLivesEnabled(),
            .infiniTries = GameManager::IsInfiniTriesEnabled(),
            .lives = GameManager::GetLives()};
}

std::string RetryTerms::TriesAvailableText() const {
    return Localize("1 try available", "2 tries available", lives);
}

} // namespace flonk
