#pragma once

#include "engine/scene/Node.h"

namespace flonk {

class Board;
class Spot;

// The hint: after a pause in play it lights up the two spots of a valid move, and then goes on to the next one.
class SpotAnimDirector : public Node {
public:
    explicit SpotAnimDirector(Ref<Board> board) : board(std::move(board)) {}

    void SetTickleTimer();
    void ClearTickleTimer();

    void OnFrame() override;

private:
    void DimSpots();

    Ref<Board> board;
    double tickleTime = 0;
    std::size_t tickleIndex = 0;
    std::vector<Ref<Spot>> tickleSpots;
};

} // namespace flonk
