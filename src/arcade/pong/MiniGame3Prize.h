#pragma once

#include "board/Cell.h"
#include "engine/draw/SpriteRenderer.h"

namespace flonk {

// A prize of brick pong: dim until the last brick in front of it is broken.
class MiniGame3Prize : public SpriteRenderer {
public:
    MiniGame3Prize(std::string prizeName, CellList brickPosList);

    const std::string& GetPrizeName() const { return prizeName; }
    void RemoveBrickPos(Cell boardPos);
    bool FullyRevealed() const { return brickPosList.empty(); }

private:
    std::string prizeName;
    CellList brickPosList;
};

} // namespace flonk
