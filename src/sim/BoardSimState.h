#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Grid.h"
#include "board/SpotPair.h"
#include "engine/scene/Ref.h"
#include "items/shared/Sides.h"

namespace flonk {

class Board;
class GhostBlockerItem;
class Item;
class LockItem;
class MatchTemplate;
class MultiZapManager;
class Node;
class PelletBombItem;
class Shifter;
class Spot;
class StagedItem;
class TrackCarItem;
class ZapFillGunItem;
struct MatchDesc;

// An item as the look-ahead sees it. The live board stands still during a decision, so the answers that every sweep
// needs are asked for only once.
struct SimPiece {
    Ref<Item> item;
    int matchColor = 0; // equal for pieces that match each other; 0 for one that matches nothing
    bool isZappable = false;
    bool isCascadable = false;
    bool isDroppable = false;
    int zapScore = 0;
    unsigned firedInPhase = 0;
};

// The same for a spot.
struct SimGround {
    Ref<Spot> spot;
    bool isBlocker = false;
    bool isPassthru = false;
    bool holdsItemFast = false;
    bool hasEmitter = false;
    std::optional<Cell> portalSource; // where a portal that ends here begins
};

// What a candidate changes in a cell.
struct BoardSimSpot {
    SimPiece* piece = nullptr;
    int zapCount = 0;
};

// Counts by name, of which a candidate makes only a handful: a short list is quicker to look through than a map, and
// each name keeps its hash, so that a name is compared only with the one that is likely to be it.
class SimCounts {
public:
    // The name is the two parts joined.
    void Inc(std::string_view first, std::string_view second = {});
    unsigned Get(std::string_view name) const;
    // Forgets the counts, and keeps the room for the next candidate's.
    void Clear() { counts.clear(); }

private:
    struct Count {
        std::string name;
        std::size_t hash = 0;
        unsigned count = 0;
    };
    std::vector<Count> counts;
};

// What a candidate has achieved.
struct SimTally {
    unsigned totalScore = 0;
    unsigned totalSpotsZapped = 0;       // that the side did not hold
    unsigned totalVersusSpotsZapped = 0; // of those, the ones that the other side held
    unsigned totalTrackCarsAdvanced = 0;
    unsigned totalVersusTrackCarsAdvanced = 0;
    float totalItemsDropped = 0; // each step down counts as a fraction
    int createdItemScore = 0;    // what the zap items that it made are worth
    SimCounts zapCounts;         // by zap key, colour and kind of grill
};

// The grid that the look-ahead plays on. Its cells point at the live board's items, which it only moves about and
// counts; the zap items that it makes itself are hidden and locked, so they go off when hit but never leave.
// Zaps come in waves: whatever one wave sets off is queued as the delayed zaps of the next.
class BoardSimState {
public:
    BoardSimState(Board& board, const CellList& excludeItemSpotList, bool isOpponent);
    ~BoardSimState();
    BoardSimState(const BoardSimState&) = delete;
    BoardSimState& operator=(const BoardSimState&) = delete;

    // Goes back to the snapshot.
    void Reset();
    void DestroyCreatedItems();

    Board& GetBoard() const { return board; }
    bool IsOpponent() const { return isOpponent; }
    int GetBoardCols() const { return simSpots.Cols(); }
    int GetBoardRows() const { return simSpots.Rows(); }
    Ref<Spot> GetSpot(Cell cell) const;
    Ref<Item> GetSpotItem(Cell cell) const;
    bool WasZapped(Cell cell) const { return simSpots[cell].zapCount > 0; }
    const SimTally& GetTally() const { return tally; }
    unsigned GetZapCount(const std::string& zapCountName) const;

    // Logs the grid, two letters to an item, for whoever wonders about one of the zapbot's moves.
    void DebugLog(const std::string& debugTitle) const;

    // Setting up a candidate. A virtual item stands in no cell; an item that cannot be made leaves its cell empty.
    void SwapItems(Cell a, Cell b);
    void PlaceSnapshotItem(Cell from, Cell to);
    void AddScore(int points) { tally.totalScore += points; }
    Ref<Item> SimCreateItem(Cell cell, const std::string& itemFlavor, std::string itemColor, bool isVirtual);

    // An empty flavour or colour stands for any.
    CellList GetMatchablePlayerItemPosList(const std::string& flavor, const std::string& color) const;

    // Zaps. Within one phase a piece fires only once, or two that face each other would never stop.
    void Zap(Cell cell);
    void BasicZap(Cell cell);
    void BeginPhase() { ++phase; }
    // The next wave's cells. One cell may be listed more than once.
    void AddDelayedZapPos(Cell cell) { delayedZapPosList.push_back(cell); }
    CellList TakeDelayedZapPosList() { return std::exchange(delayedZapPosList, {}); }

    // The counts that goals are measured by: a kind (a plain item under its colour), which also counts its colour;
    // a colour, which may set off a fill gun; and anything else by its name, such as a grill.
    void IncItemZapCount(const std::string& flavor, const std::string& color);
    void IncColorZapCount(const std::string& color);
    void IncMiscZapCount(const std::string& key) { tally.zapCounts.Inc(key); }

    // The steps of a round. The first two say whether anything happened.
    bool SimCascadeAll();
    bool SimMatchAll();
    void SimShift();

    // Whether the player would have a move.
    bool AnyValidMoves() const;

private:
    SimPiece* PieceAt(Cell cell) const { return simSpots.Contains(cell) ? simSpots[cell].piece : nullptr; }
    void TakeSnapshot(const CellList& excludeItemSpotList);
    SimPiece Examine(Ref<Item> item);
    void KeepBits();
    // Every change of a cell's piece goes through here, which keeps the bits.
    void SetPiece(Cell cell, SimPiece* piece);

    void CountSpotZap(const Spot& spot);
    void CountGrillHit(Cell cell);
    bool ClaimShot(SimPiece& piece) const { return std::exchange(piece.firedInPhase, phase) != phase; }
    void SetOffDevice(Cell cell, SimPiece& piece);
    void FirePattern(const Ref<Item>& source, const std::function<void(MultiZapManager&)>& pattern);
    void FireOwnPattern(SimPiece& piece);
    void ChargeGhostBlockers(const std::string& flavor, const std::string& color);
    void ReleaseGhostBlocker(Ref<GhostBlockerItem> ghost);

    void ZapGunOrCar(Cell cell, SimPiece& piece);
    void NotifyGunOrCar(Cell cell, Side matchSide, const std::string& matchColor);
    void ChargeZapFillGuns(const std::string& color);
    void FireZapGun(Cell cell, Side trigger);
    void FireZapFillGun(const ZapFillGunItem& gun);
    void BudnZapCar(Cell cell, Cell step);
    void AdvanceTrackCar(Cell cell, const TrackCarItem& car);
    bool IsOpenToVehicles(Cell cell) const;

    bool SimCascadeRow(int row);
    bool SimCascadeRowByBits(int row);
    bool WillBeFedFromAboveByBits(Cell gap) const;
    bool FindUnsettledCols(int row);
    bool SimCascadeSpotVert(Cell cell);
    bool SimCascadeSpotDiag(Cell cell);
    bool SimCascadeSpotPortal(Cell target);
    bool CanFall(Cell cell) const;
    int FindLandingRow(Cell top) const;
    bool CanSlideInto(Cell cell) const;
    bool WillBeFedFromAbove(Cell gap) const;
    void SimCascadeSpotItem(Cell source, Cell target);
    bool SimDropSpotItem(Cell cell);
    void SimShiftSinglePath(std::span<const Ref<Shifter>> tiles);

    CellList QuickMatchCheck() const;
    CellList QuickMatchCheckByBits() const;
    void SimExecuteMatch(const MatchTemplate& matchTemplate, const MatchDesc& match);
    void SimNotifyMatchListeners(const CellList& matchPosList);
    void NotifyMatchListenerItem(Cell listenerCell, Cell matchCell, const std::string& matchColor);
    bool CountAndZapIf(Cell cell, bool isFinished);
    void NotifyBomb(Cell cell, const Ref<PelletBombItem>& bomb, const std::string& matchColor);
    void PickLock(Cell cell, const LockItem& lock);
    void ChipLayer(Cell cell, const StagedItem& item);

    bool CanSwapItems(Cell source, Cell target) const;
    bool CanCombineItems(Cell source, Cell target) const;

    Board& board;
    const bool isOpponent;
    Grid<SimGround> ground;
    Grid<BoardSimSpot> snapshot;
    std::deque<SimPiece> livePieces;
    std::map<std::string, int> colorNumbers;

    Grid<BoardSimSpot> simSpots;
    std::deque<SimPiece> createdPieces;
    Ref<Node> hiddenItems;
    Ref<Node> virtualItemHolder;
    std::map<std::pair<std::string, std::string>, Ref<Item>> virtualItems; // by flavour and colour
    SimTally tally;
    CellList delayedZapPosList;
    std::vector<Ref<ZapFillGunItem>> availZapFillGuns;     // awake, and not fired yet
    std::vector<Ref<GhostBlockerItem>> availGhostBlockers; // awake, with a set target, and not hit yet
    unsigned phase = 1;

    std::vector<char> cascadeColFlags;
    std::vector<char> nearGapCols;
    bool hasPortals = false;
    std::vector<std::pair<Cell, const SimPiece*>> portalCascadedItems;

    // The grid as bits, which let the cascade pass over the cells that have nothing to do: by row a bit for each
    // column, and by column a bit for each row.
    struct GroundBits {
        std::array<std::uint32_t, 32> fallGroundCols{};  // neither blocked, passed through nor holding its item fast
        std::array<std::uint32_t, 32> slideGroundCols{}; // neither blocked, passed through nor emitting
        std::array<std::uint32_t, 32> holdsFastRows{};
        std::array<std::uint32_t, 32> feedRows{}; // an emitter or the end of a portal
        std::array<std::uint32_t, 32> blockerRows{};
        std::array<std::uint32_t, 32> passthruRows{};
    };
    struct PieceBits {
        std::array<std::uint32_t, 32> heldCols{};
        std::array<std::uint32_t, 32> fallingCols{}; // an item that can fall, on ground that lets it
        std::array<std::uint32_t, 32> heldRows{};
        std::array<std::uint32_t, 32> cascadableRows{};
        std::vector<std::array<std::uint32_t, 32>> colorCols; // by match colour, then row
    };
    bool keepsBits = false;
    GroundBits groundBits;
    PieceBits bits;
    PieceBits snapshotBits;
};

inline void BoardSimState::SetPiece(Cell cell, SimPiece* piece) {
    const SimPiece* old = std::exchange(simSpots[cell].piece, piece);
    if (!keepsBits)
        return;
    if (old && old->matchColor != 0)
        bits.colorCols[old->matchColor][cell.row] &= ~(1u << cell.col);
    if (piece && piece->matchColor != 0) {
        if (bits.colorCols.size() <= static_cast<std::size_t>(piece->matchColor))
            bits.colorCols.resize(piece->matchColor + 1);
        bits.colorCols[piece->matchColor][cell.row] |= 1u << cell.col;
    }
    const std::uint32_t colBit = 1u << cell.col;
    const std::uint32_t rowBit = 1u << cell.row;
    const std::uint32_t held = piece ? ~0u : 0;
    const std::uint32_t cascadable = piece && piece->isCascadable ? ~0u : 0;
    const auto put = [](std::uint32_t& word, std::uint32_t bit, std::uint32_t value) {
        word = (word & ~bit) | (bit & value);
    };
    put(bits.heldCols[cell.row], colBit, held);
    put(bits.fallingCols[cell.row], colBit, cascadable & groundBits.fallGroundCols[cell.row]);
    put(bits.heldRows[cell.col], rowBit, held);
    put(bits.cascadableRows[cell.col], rowBit, cascadable);
}

} // namespace flonk
