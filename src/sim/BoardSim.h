#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/SpotPair.h"

namespace flonk {

class Board;
class BoardSimState;
class Item;

// The look-ahead: a logic-only copy of the board on which a candidate is run to rest and valued against one side's
// open goals. It is a rough guess (nothing refills, and a zap item that is hit does not go off), and that roughness
// sets the zapbot's strength. It changes nothing on the live board, and serves one decision within one frame:
//
//     BoardSim sim(board, {}, 4, 0.1f, true);
//     for (const auto& move : moves) {
//         sim.Reset();
//         sim.SimSwapItems(...);
//         const float value = sim.GetCurrSimValue();
//     }
class BoardSim {
public:
    // The excluded cells count as empty. A candidate runs for at most that many rounds, and seconds of real time.
    BoardSim(Board& board, const CellList& excludeItemSpotList, int maxSimIters, float maxSimTime, bool isOpponent);
    ~BoardSim();

    // Goes back to the snapshot. Call it before every candidate.
    void Reset();

    // Candidates.
    void SimSwapItems(int sourceCol, int sourceRow, int targetCol, int targetRow);
    void SimCombineItems(int sourceCol, int sourceRow, int targetCol, int targetRow);

    // From the snapshot, the move as the player makes it (a combination where the two items combine, else a swap),
    // valued as by GetCurrSimValue.
    float SimMoveValue(const SpotPair& move);

    // Zaps the cell or, given a flavour and a colour, lets such an item go off there.
    void SimItemZap(int col, int row, const std::string& overrideItemFlavor = {},
                    const std::string& overrideItemColor = {});

    // Deals the items of these cells out anew, and gives the moves that do so; none if that leaves no valid move.
    std::optional<std::vector<SpotPair>> SimShuffle(const CellList& cells);

    // Larger is better. Only on versus levels can it be negative.
    float GetCurrSimValue() const;

    // The cells that the last override item hit, ending with its own.
    const CellList& GetOverrideItemZapPosList() const { return overrideItemZapPosList; }

    // The working copy.
    const BoardSimState& GetCurrState() const { return *currBoardSimState; }

    // Destroys the hidden items that the last candidate made. The destructor does so too.
    void CleanUp();

private:
    // The goals that the side has yet to reach. Only for the score does the amount matter.
    struct OpenGoals {
        unsigned score = 0;
        bool zapSpots = false;
        bool zapSpotsVersus = false;
        bool trackCars = false;
        bool trackCarsVersus = false;
        bool dropItems = false;
        std::vector<std::string> items;
    };

    void CollectGoals(bool isOpponent);
    void SimCycle(bool preMatch);
    bool SimZapPhase(double deadline);
    void CollectCombination(Item& acting, const Item& other, Item& centre);
    void SimPreCombineSpecialCaseItems(const std::string& actingFlavor, const std::string& otherFlavor,
                                       const std::string& otherColor);
    void PlantZapItems(const CellList& cells, const std::string& flavor, const std::string& color);
    CellList GetPlainestItemPosList() const;

    Board& board;
    int maxSimIters;
    float maxSimTime;
    OpenGoals goals;
    std::unique_ptr<BoardSimState> currBoardSimState;
    CellList zapPosList;
    CellList overrideItemZapPosList;
};

} // namespace flonk
