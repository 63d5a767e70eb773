#pragma once

#include "board/BoardPlayState.h"

namespace flonk {

// Shows, commits and retracts the move under the player's finger. Until the commit only the items move: the spots
// and the master board go on naming them where they were. This is a handle on the board's touch state, and has none
// of its own.
class TouchMove {
public:
    explicit TouchMove(Board& board) : board(&board) {}

    void SpotsSwapItemsTentative(Cell source, Cell target) const;
    void SpotsCombineItemsTentative(Cell source, Cell target) const;
    void SpotNudgeItem(Cell source, Cell target) const;

    // Sends the items of the shown move home.
    void Retract(VoidDelegate callback) const;

    // Once the finger has lifted and the items have arrived, commits the shown move.
    void ItemDragFinalize() const;

    // Puts every sliding item where it is heading, at once.
    void FinishSlides() const;

private:
    using Action = TouchState::Action;

    TouchState& Touch() const { return board->state->touch; }
    void Begin(Action action, Cell source, Cell target) const;
    void SlideItems(Cell sourceItemTo, std::optional<Cell> targetItemTo, VoidDelegate callback) const;
    VoidDelegate CountSlide(const Ref<Item>& item, VoidDelegate callback) const;
    VoidDelegate Finalizer() const;

    // Each sends the items of its own kind of shown move back to their cells.
    void SpotsUnSwapItems(VoidDelegate callback) const;
    void SpotsUnCombineItems(VoidDelegate callback) const;
    void SpotUnNudgeItem(VoidDelegate callback) const;
    void SpotsSwapItemsFinal() const;
    void SpotsCombineItemsFinal() const;

    Ref<Board> board;
};

} // namespace flonk
