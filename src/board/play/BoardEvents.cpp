// The timed events that apply to the level.
#include "board/BoardPlayState.h"

namespace flonk {

Ref<FestLevelButton> Board::GetFestButton() const {
    return state->events.festButton;
}

Ref<PowerupPartyLevelButton> Board::GetPowerupPartyButton() const {
    return state->events.powerupPartyButton;
}

Ref<StickerPartyLevelButton> Board::GetStickerPartyButton() const {
    return state->events.stickerPartyButton;
}

std::shared_ptr<EmitInjector> Board::GetEmitInjector() const {
    return state->events.emitInjector;
}

} // namespace flonk
