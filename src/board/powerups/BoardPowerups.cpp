// Starting a powerup, and paying for it once it has worked.
#include "board/BoardPlayState.h"
#include "board/BoardStateManager.h"
#include "board/IBoardProtocol.h"
#include "board/powerups/PowerupDirector.h"
#include "board/screens/BoardReadouts.h"
#include "engine/base/Log.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

// Compared with the host's level id. On a match, powerup counts are read from the bar on the
// screen and not from the player's own stock.
constexpr char playgroundLevelId[] = "be017c1b5d4349d7aae752779a6bad6b";
constexpr float checkEndLevelAfterPowerup = 0.3f;

} // namespace

// One call both starts and cancels. While a director exists the name is not looked at, so changing
// from one powerup to another takes two calls. Nothing is paid here; FinalizePowerup does that
// once the effect is done.
void Board::ActivatePowerup(const std::string& powerupName) {
    if (state->powerupDirector) {
        state->powerupDirector->CancelPowerup();
        return;
    }
    if (IsTouchInProgress() || IsLevelTryOver() || !boardStateManager->IsIdle())
        return;
    const unsigned count = IsPowerupPlaygroundLevel() ? BoardReadouts(*this).GetPowerupPlaygroundCount(powerupName)
                                                      : GameManager::GetPowerupCount(powerupName);
    if (count == 0)
        return;

    state->powerupDirector = GetPowerupDirector(powerupName);
    // An unknown name leaves the pointer null, so no powerup counts as active and the next call
    // starts afresh.
    if (!state->powerupDirector) {
        Log("***Board.ActivatePowerup has no director for {}", powerupName);
        return;
    }
    ItemDragCancel();
    state->powerupDirector->ActivatePowerup();
}

std::shared_ptr<PowerupDirector> Board::GetPowerupDirector(const std::string& powerupName) {
    return PowerupDirector::Make(powerupName, this);
}

// Runs from the callback of BeginEffect, which holds the director, so dropping the board's pointer
// in CancelPowerup does not destroy it midway.
void Board::FinalizePowerup(const std::string& powerupName) {
    IncPowerupUseCount(1);
    if (IsPowerupPlaygroundLevel())
        BoardReadouts(*this).DecPowerupPlaygroundCount(powerupName);
    else
        GameManager::DecPowerupCount(powerupName, 1);
    CancelPowerup();
    RequestEndLevelCheck(checkEndLevelAfterPowerup);
}

// Resets only the board's side. The director's own marks and panel go in PowerupDirector::Close,
// which has to come first.
void Board::CancelPowerup() {
    ClearActivePowerupIndicator();
    state->powerupDirector.reset();
}

bool Board::IsPowerupActive() const {
    return state->powerupDirector != nullptr;
}

void Board::SetActivePowerupIndicator() {
    DisableSuggestedMoveAnim();
    BoardReadouts(*this).SetPowerupActive(true);
}

void Board::ClearActivePowerupIndicator() {
    BoardReadouts(*this).SetPowerupActive(false);
    EnableSuggestedMoveAnim();
}

void Board::IncPowerupUseCount(unsigned delta) {
    state->levelTry.powerupUseCount += delta;
}

bool Board::IsPowerupPlaygroundLevel() const {
    return boardProtocol->GetLevelId() == playgroundLevelId;
}

} // namespace flonk
