#include <bit>

#include "board/Board.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/Item.h"
#include "sim/BoardSimState.h"

namespace flonk {
namespace {

constexpr int maxSweeps = 49;
constexpr Cell down{0, -1};
constexpr Cell up{0, 1};

} // namespace

// Nothing comes out of the emitters: the look-ahead cannot know what they would give.
bool BoardSimState::SimCascadeAll() {
    portalCascadedItems.clear();
    const bool byBits = keepsBits && !hasPortals;
    int sweeps = 0;
    for (; sweeps < maxSweeps; ++sweeps) {
        bool moved = false;
        for (int col = 0; col < GetBoardCols(); ++col)
            if (simSpots[{col, 0}].piece)
                moved |= SimDropSpotItem({col, 0});
        for (int row = 1; row < GetBoardRows(); ++row)
            moved |= byBits ? SimCascadeRowByBits(row) : SimCascadeRow(row);
        if (!moved)
            break;
    }
    return sweeps > 0;
}

// The same as SimCascadeRow, told by the bits, for a board without portals: nothing comes into the row, so only a
// cell that holds an item that can fall, beside a gap below, has anything to do. Every other cell would be looked at
// and left alone, drawing no random number.
bool BoardSimState::SimCascadeRowByBits(int row) {
    const auto allCols = static_cast<std::uint32_t>((std::uint64_t{1} << GetBoardCols()) - 1);
    const std::uint32_t gapsBelow = allCols & ~bits.heldCols[row - 1];
    if (gapsBelow == 0)
        return false;
    const bool leftToRight = Random::Int(0, 2) == 1;
    const std::uint32_t movers = (gapsBelow | gapsBelow << 1 | gapsBelow >> 1) & bits.fallingCols[row];
    if (movers == 0)
        return false;

    // The gaps below only fill up while the row is worked through, so these hold every cell that may move.
    const std::uint32_t openBelow = gapsBelow & groundBits.slideGroundCols[row - 1];
    const std::uint32_t diagMovers = movers & (openBelow << 1 | openBelow >> 1);
    const auto eachCol = [&](std::uint32_t cols, auto visit) {
        while (cols != 0) {
            const int col = leftToRight ? std::countr_zero(cols) : 31 - std::countl_zero(cols);
            cols &= ~(1u << col);
            visit(col);
        }
    };

    std::uint32_t fell = 0;
    eachCol(movers & gapsBelow, [&](int col) {
        if (SimCascadeSpotVert({col, row}))
            fell |= 1u << col;
    });

    // A gap that stays open keeps its column above as it is while the row is worked through (the item above it
    // would have fallen in), so whether it is fed from above is told once. A cell with one open gap beside it that
    // will be fed, or with none, would do nothing and draw no random number.
    const std::uint32_t sliders = diagMovers & ~fell;
    const std::uint32_t openNow = groundBits.slideGroundCols[row - 1] & ~bits.heldCols[row - 1] & allCols;
    std::uint32_t unfed = 0;
    for (std::uint32_t gaps = openNow & (sliders << 1 | sliders >> 1); gaps != 0; gaps &= gaps - 1) {
        const int col = std::countr_zero(gaps);
        if (!WillBeFedFromAboveByBits({col, row - 1}))
            unfed |= 1u << col;
    }
    bool slid = false;
    eachCol(sliders, [&](int col) {
        const std::uint32_t open = groundBits.slideGroundCols[row - 1] & ~bits.heldCols[row - 1] & allCols;
        const std::uint32_t sides = open & ((1u << col) << 1 | (1u << col) >> 1);
        if ((sides & (sides - 1)) != 0 || (sides & unfed) != 0) // both open, or the one open is not fed
            slid |= SimCascadeSpotDiag({col, row});
    });
    return fell != 0 || slid;
}

// Only the columns around the gaps need a closer look, and most rows have none. Without portals, a column that is
// not beside a gap cannot move in this row: the cells below it and beside those stay filled while the row is worked
// through. An item that takes a portal may leave a gap anywhere, so then the whole stretch between the gaps is seen to.
bool BoardSimState::FindUnsettledCols(int row) {
    const int cols = GetBoardCols();
    nearGapCols.assign(cols, false);
    int first = cols;
    int last = -1;
    for (int col = 0; col < cols; ++col) {
        const Cell cell{col, row};
        if (simSpots[cell + down].piece && (!hasPortals || simSpots[cell].piece || !ground[cell].portalSource))
            continue;
        first = std::min(first, std::max(col - 1, 0));
        last = std::min(col + 1, cols - 1);
        nearGapCols[std::max(col - 1, 0)] = true;
        nearGapCols[col] = true;
        nearGapCols[last] = true;
    }
    if (first > last)
        return false;
    if (hasPortals)
        std::fill(nearGapCols.begin() + first, nearGapCols.begin() + last + 1, true);

    // Nothing comes into the row but through a portal, so a cell that is empty now has nothing to move.
    for (int col = first; col <= last; ++col)
        if (const Cell cell{col, row}; !simSpots[cell].piece && (!hasPortals || !ground[cell].portalSource))
            nearGapCols[col] = false;
    return true;
}

bool BoardSimState::SimCascadeRow(int row) {
    if (!FindUnsettledCols(row))
        return false;
    const bool leftToRight = Random::Int(0, 2) == 1;
    const int cols = GetBoardCols();
    const int start = leftToRight ? 0 : cols - 1;
    const int step = leftToRight ? 1 : -1;
    const int end = leftToRight ? cols : -1;

    bool moved = false;
    cascadeColFlags.resize(cols);
    for (int col = start; col != end; col += step) {
        if (nearGapCols[col]) {
            cascadeColFlags[col] = SimCascadeSpotVert({col, row});
            moved |= cascadeColFlags[col];
        }
    }
    for (int col = start; col != end; col += step)
        moved |= nearGapCols[col] && !cascadeColFlags[col] && SimCascadeSpotDiag({col, row});
    return moved;
}

bool BoardSimState::CanFall(Cell cell) const {
    if (keepsBits)
        return (bits.cascadableRows[cell.col] & ~groundBits.holdsFastRows[cell.col] & (1u << cell.row)) != 0;
    const SimPiece* piece = simSpots[cell].piece;
    return piece && piece->isCascadable && !ground[cell].holdsItemFast;
}

// The row of the first cell from `top` down that is not passed through, if an item can enter it; else -1.
int BoardSimState::FindLandingRow(Cell top) const {
    if (keepsBits) {
        // The highest cell that is not passed through, above the first that holds an item or blocks.
        const auto upToTop = static_cast<std::uint32_t>((std::uint64_t{2} << top.row) - 1);
        const std::uint32_t stops = (bits.heldRows[top.col] | groundBits.blockerRows[top.col]) & upToTop;
        const std::uint32_t aboveStop = stops == 0 ? upToTop : upToTop & ~((2u << (31 - std::countl_zero(stops))) - 1);
        const std::uint32_t landings = aboveStop & ~groundBits.passthruRows[top.col];
        return landings == 0 ? -1 : 31 - std::countl_zero(landings);
    }
    for (Cell cell = top; cell.row >= 0; cell = cell + down) {
        if (simSpots[cell].piece || ground[cell].isBlocker)
            break;
        if (!ground[cell].isPassthru)
            return cell.row;
    }
    return -1;
}

bool BoardSimState::SimCascadeSpotVert(Cell cell) {
    const SimGround& here = ground[cell];
    if (here.isBlocker || here.isPassthru || here.holdsItemFast)
        return false;
    if (!simSpots[cell].piece)
        return here.portalSource && SimCascadeSpotPortal(cell);

    if (simSpots[cell + down].piece)
        return false; // the usual case, and the quickest to tell
    const int landingRow = CanFall(cell) ? FindLandingRow(cell + down) : -1;
    if (landingRow >= 0)
        SimCascadeSpotItem(cell, {cell.col, landingRow});
    return landingRow >= 0;
}

// An item slides only into a gap that nothing above can fill.
bool BoardSimState::SimCascadeSpotDiag(Cell cell) {
    const Cell left = cell + Cell{-1, -1};
    const Cell right = cell + Cell{1, -1};
    const bool isLeftOpen = CanSlideInto(left);
    const bool isRightOpen = CanSlideInto(right);
    if ((!isLeftOpen && !isRightOpen) || !CanFall(cell) || ground[cell].isBlocker || ground[cell].isPassthru)
        return false;

    const Cell gap = isLeftOpen && (!isRightOpen || Random::Int(0, 2) == 1) ? left : right;
    if (WillBeFedFromAbove(gap))
        return false;
    SimCascadeSpotItem(cell, gap);
    return true;
}

bool BoardSimState::CanSlideInto(Cell cell) const {
    if (keepsBits)
        return simSpots.Contains(cell) &&
               (groundBits.slideGroundCols[cell.row] & ~bits.heldCols[cell.row] & (1u << cell.col)) != 0;
    if (!simSpots.Contains(cell) || simSpots[cell].piece)
        return false;
    const SimGround& there = ground[cell];
    return !there.isBlocker && !there.isPassthru && !there.hasEmitter;
}

bool BoardSimState::WillBeFedFromAbove(Cell gap) const {
    if (keepsBits)
        return WillBeFedFromAboveByBits(gap);
    const SimPiece* lid = simSpots[gap + up].piece;
    if (lid && !lid->isCascadable && !ground[gap + up].holdsItemFast)
        return false;

    for (Cell cell = gap + up; cell.row < GetBoardRows(); cell = cell + up) {
        if (CanFall(cell) || ground[cell].hasEmitter || ground[cell].portalSource)
            return true;
        if (simSpots[cell].piece || ground[cell].isBlocker)
            return false;
    }
    return false;
}

// The same, told by the bits of the gap's column.
bool BoardSimState::WillBeFedFromAboveByBits(Cell gap) const {
    const std::uint32_t held = bits.heldRows[gap.col];
    const std::uint32_t cascadable = bits.cascadableRows[gap.col];
    const std::uint32_t holdsFast = groundBits.holdsFastRows[gap.col];
    const std::uint32_t lid = 1u << (gap.row + 1);
    if (held & ~cascadable & ~holdsFast & lid)
        return false;

    const std::uint32_t feeds = (cascadable & ~holdsFast) | groundBits.feedRows[gap.col];
    const std::uint32_t stops = (feeds | held | groundBits.blockerRows[gap.col]) & ~(lid - 1);
    return (stops & -stops & feeds) != 0;
}

// An item takes each portal once in a cascade, or it would circle for ever.
bool BoardSimState::SimCascadeSpotPortal(Cell target) {
    const Cell source = *ground[target].portalSource;
    if (!simSpots.Contains(source) || !CanFall(source))
        return false;
    const std::pair<Cell, const SimPiece*> passage{source, simSpots[source].piece};
    if (std::ranges::find(portalCascadedItems, passage) != portalCascadedItems.end())
        return false;
    portalCascadedItems.push_back(passage);
    SimCascadeSpotItem(source, target);
    return true;
}

void BoardSimState::SimCascadeSpotItem(Cell source, Cell target) {
    SimPiece* piece = simSpots[source].piece;
    if (!piece) {
        Log("***SimCascadeSpotItem called with null source item, ignored");
        return;
    }
    SetPiece(source, nullptr);
    SetPiece(target, piece);
    if (piece->isDroppable)
        tally.totalItemsDropped += 1.0f / GetBoardRows();
}

bool BoardSimState::SimDropSpotItem(Cell cell) {
    const SimPiece* piece = simSpots[cell].piece;
    if (!piece) {
        Log("***SimDropSpotItem called with null source item, ignored");
        return false;
    }
    if (!piece->isDroppable || ground[cell].spot->HasSourcePortal())
        return false;

    // The fractions of its way down count toward the same whole item.
    SetPiece(cell, nullptr);
    tally.totalItemsDropped = std::floor(tally.totalItemsDropped) + 1;
    AddScore(piece->zapScore);
    IncItemZapCount(piece->item->flavor, piece->item->GetColor());
    return true;
}

// Paths that cross take turns; otherwise all move as one.
void BoardSimState::SimShift() {
    const auto& tiles = board.GetShifterList();
    if (!board.AnyShifterPathsOverlap())
        return SimShiftSinglePath(tiles);

    auto first = tiles.begin();
    for (auto tile = first; tile != tiles.end(); ++tile) {
        if ((*tile)->GetExtra() == "endOfLine" || (*tile)->GetExtra() == "linkToNext") {
            SimShiftSinglePath({first, tile + 1});
            first = tile + 1;
        }
    }
}

void BoardSimState::SimShiftSinglePath(std::span<const Ref<Shifter>> tiles) {
    std::vector<SimPiece*> riders;
    for (const Ref<Shifter>& tile : tiles) {
        SimPiece* rider = simSpots[tile->GetSource()].piece;
        if (rider && rider->item->flavor == "bundleitem")
            return; // jammed
        riders.push_back(rider);
    }
    for (std::size_t i = 0; i < tiles.size(); ++i)
        SetPiece(tiles[i]->GetTarget(), riders[i]);
}

} // namespace flonk
