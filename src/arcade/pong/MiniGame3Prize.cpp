#include "arcade/pong/MiniGame3Prize.h"

#include "arcade/frame/MiniGamePrizes.h"
#include "foundation/SortingLayers.h"

namespace flonk {

// Drawn over the bricks, where its dim tint looks like a shadow seen through them.
MiniGame3Prize::MiniGame3Prize(std::string prize, CellList bricks)
    : SpriteRenderer({}, layers::itemOverlays), prizeName(std::move(prize)), brickPosList(std::move(bricks)) {
    ShowPrize(*this, prizeName, 1.05f);
    color = Color::Gray(0.2f).WithAlpha(0.2f);
}

void MiniGame3Prize::RemoveBrickPos(Cell boardPos) {
    std::erase(brickPosList, boardPos);
    if (FullyRevealed())
        color = Color::White();
}

} // namespace flonk
