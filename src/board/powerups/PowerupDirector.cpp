/*
 * Drives one powerup from its activation to its end. The board's item taps are routed to the
 * director, and then either Withdraw ends it unpaid, or BeginEffect hands out a callback that
 * closes, pays and follows up, in that order. The flag isPerforming separates the two paths: once
 * the effect has begun, CancelPowerup does nothing.
 */
#include "board/powerups/PowerupDirector.h"

#include "board/Board.h"
#include "hub/GameManager.h"
#include "hub/player/PowerupDataManager.h"

namespace flonk {

PowerupDirector::PowerupDirector(std::string name, Ref<Board> board)
    : powerupName(std::move(name)), board(std::move(board)),
      powerupGuide(GameManager::GetPowerupDataManager().GetPowerupGuide(powerupName)) {}

void PowerupDirector::ActivatePowerup() {
    const auto self = shared_from_this();
    board->SetActivePowerupIndicator();
    if (!powerupGuide.empty())
        board->ShowPowerupActivatePanel(powerupGuide, [director = weak_from_this()] {
            if (const auto stillActive = director.lock())
                stillActive->CancelPowerup();
        });
    ExecutePowerup();
}

// From now on the board's item taps come here.
void PowerupDirector::ExecutePowerup() {
    board->SetItemClickOverrideCallback(
        [self = shared_from_this()](Ref<Item> item) { self->NotifyItemClick(std::move(item)); });
}

void PowerupDirector::CancelPowerup() {
    if (!isPerforming)
        Withdraw();
}

void PowerupDirector::Withdraw() {
    // The board's CancelPowerup drops its pointer to this director, which may be the last one, so
    // self keeps the object alive until the return.
    const auto self = shared_from_this();
    Close();
    board->CancelPowerup();
}

VoidDelegate PowerupDirector::BeginEffect(void (Board::*followUp)()) {
    isPerforming = true;
    board->ClearItemClickOverrideCallback();
    return [self = shared_from_this(), followUp] {
        self->Close();
        self->board->FinalizePowerup(self->powerupName);
        (*self->board.*followUp)();
    };
}

void PowerupDirector::Close() {
    board->ClearItemClickOverrideCallback();
    CleanUp();
    if (!powerupGuide.empty())
        board->HidePowerupActivatePanel();
}

} // namespace flonk
