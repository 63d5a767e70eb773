#pragma once

#include "board/Board.h"

namespace flonk {

// One shift of one line: every item, and every grill, goes one tile further round the ring. The cells of the line
// hold no items while it runs.
class ShifterLineMove {
public:
    // A bundle on the line jams it, and nothing moves. A line that throws as its pieces set off does not move either:
    // those that had left go back to their own cells, which are free again, and the line never reports.
    static void Start(Ref<Board> board, const Board::Shifters& line, VoidDelegate doneCallback);

private:
    // What a tile sends on.
    struct Cargo {
        Ref<Shifter> tile;
        Ref<Spot> spot;
        Ref<Item> item;
        Ref<Item> clone;            // seen to leave where the ring wraps
        bool isPlaceholder = false; // an unseen item, which carries a grill that covers none
        std::string spotFlavor;
        std::string spotExtra;
        unsigned grillId = 0;
    };

    ShifterLineMove(Ref<Board> board, const Board::Shifters& line);

    void Depart(Cargo& cargo, const Shifter& nextTile, const FanOut& shares);
    Ref<Item> MakePlaceholder(const Spot& spot) const;
    Ref<Item> SendCloneOut(const Cargo& cargo, const FanOut& shares) const;
    void Arrive(Cargo& cargo) const;
    void GoBack(Cargo& cargo) const;

    Ref<Board> board;
    std::vector<Cargo> cargoes;
};

} // namespace flonk
