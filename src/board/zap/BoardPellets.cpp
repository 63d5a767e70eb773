/*
 * Spawns pellet and glitter nodes at board cells, and keeps live pellets registered by id so that
 * DestroyPellet takes a given one down only once.
 */
#include "board/BoardPlayState.h"
#include "board/zap/Pellet.h"
#include "engine/base/Log.h"
#include "items/shared/ItemAdornGlitter.h"

namespace flonk {

Ref<Pellet> Board::CreatePellet(int sourceCol, int sourceRow, const std::string& pelletFlavor,
                                const std::string& pelletColor, const std::string& pelletSpeed) {
    const Ref<Pellet> pellet = Add<Pellet>("pellet " + pelletFlavor + " " + pelletColor);
    pellet->SetPosition(GetWorldXYFromCR(sourceCol, sourceRow));
    pellet->Init(pelletFlavor, pelletColor, sourceCol, sourceRow, this, pelletSpeed);
    // Init draws the id from the board, so the pellet can be registered only after it.
    state->activePellets[pellet->GetId()] = pellet;
    return pellet;
}

void Board::DestroyPellet(Ref<Pellet> pellet) {
    // The erase returns how many entries it removed, so a second call for the same pellet only
    // logs.
    if (state->activePellets.erase(pellet->GetId()))
        pellet->Destroy();
    else
        Log("Board.DestroyPellet called for unknown pellet {}", pellet->GetId());
}

Ref<ItemAdornGlitter> Board::CreateItemAdornGlitter(int col, int row) {
    const Ref<ItemAdornGlitter> glitter = Add<ItemAdornGlitter>("itemadornglitter");
    glitter->SetPosition(GetWorldXYFromCR(col, row));
    return glitter;
}

} // namespace flonk
