/*
 * Gathers cells in a MultiZapManager, waits for its pre-zap to finish and then zaps or converts
 * them. A plain zap draws a colour from the board, while Combine takes it from the partner and
 * branches to clearing the board, clearing the colour or converting it. The cell list is copied
 * into the callback before the wait, so what is hit is the set of cells that was marked.
 */
#include "items/zap/SzapItem.h"

#include "board/Board.h"
#include "board/IBoardProxy.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Random.h"
#include "items/zap/TzapItem.h"

namespace flonk {
namespace {

constexpr std::string_view acceptedFlavors[] = {"symbol", "hzap", "vzap",     "hvzap",       "dzap",     "azap",
                                                "tzap",   "szap", "blobitem", "crystalitem", "shellitem"};

// Used both when cells are gathered and again after the wait, when an item may have gone.
bool CanBeHit(const Ref<Item>& item) {
    return item && item->IsZappable() && !item->IsQueuedForDestroy();
}

// Collects the items that can be hit and pass the test, leaving out the source's own cell.
template <class Test>
void CollectItems(MultiZapManager& collector, Test passes) {
    // Items and spots are read through the collector's view, so the result fits the board that the
    // collector works on.
    const IBoardProxy& view = collector.GetHelper();
    const Cell source = collector.GetSourceItem()->GetCell();
    for (int col = 0; col < view.GetBoardCols(); ++col) {
        for (int row = 0; row < view.GetBoardRows(); ++row) {
            const Ref<Item> item = view.GetItem(col, row);
            if (Cell{col, row} != source && CanBeHit(item) && passes(*item, *view.GetSpot(col, row)))
                collector.PreZapItem(col, row);
        }
    }
}

void CollectColor(MultiZapManager& collector, const std::string& color) {
    CollectItems(collector, [&](const Item& item, const Spot&) { return item.GetColor() == color; });
}

} // namespace

SzapItem::SzapItem() : ZapPowerItem("szap", "Szap", acceptedFlavors) {
    markScale = 1; // its mark is the whole piece
}

// A piece with layers must be down to its last.
bool SzapItem::CanCombineWithItem(Ref<Item> target) const {
    return ZapPowerItem::CanCombineWithItem(target) && target->ZapDestroysItem();
}

std::string SzapItem::DrawBoardColor(const std::string& fallback) const {
    const auto colors = board->GetItemColorList(true);
    // An empty list must not reach Pick, so the caller's fallback stands in for it.
    return colors.empty() ? fallback : Random::Pick(colors);
}

void SzapItem::CollectZap(MultiZapManager& collector) const {
    // An empty colour has to stop here, as CollectColor would take it to mean the items that have
    // no colour.
    if (const std::string drawn = DrawBoardColor(""); !drawn.empty())
        CollectColor(collector, drawn);
}

// The look-ahead has rules of its own for the other partners.
void SzapItem::CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const {
    if (targetFlavor == "szap")
        collector.PreZapAll();
}

void SzapItem::SafetyWrappedZap(VoidDelegate done) {
    board->IncItemZapCount(this);
    SetIsRotating();

    MultiZapManager blast(board, this);
    CollectZap(blast);
    // With no colour drawn the list is empty, yet the piece still vanishes and done is still
    // passed on.
    blast.WhenPreZapDone(Held([this, cells = blast.GetItemPosList(), done] {
        Vanish();
        board->ZapSpotItemList(cells, done, false, true);
    }));
}

void SzapItem::Combine(Ref<Item> target, VoidDelegate done) {
    SetIsRotating();
    if (target->flavor == "szap")
        return ClearBoard(std::move(target), std::move(done));

    const std::string& own = target->GetColor();
    // A red partner gives "red"; one that is white or has no colour gives a colour drawn from the
    // board, or its own again if the board has none.
    const std::string targetColor = own.empty() || own == "white" ? DrawBoardColor(own) : own;
    target->ClearIsZapCombining(); // it is hit like the rest of its colour
    if (target->IsCombinable())
        ConvertColor(std::move(target), targetColor, std::move(done));
    else
        ClearColor(targetColor, std::move(done));
}

void SzapItem::ClearBoard(Ref<Item> target, VoidDelegate done) {
    MultiZapManager blast(board, this);
    // Holes are left out, and so is the source's cell; the two pieces there are removed by
    // VanishWith instead.
    CollectItems(blast, [](const Item&, const Spot& itemSpot) { return !itemSpot.IsHole(); });
    blast.WhenPreZapDone(Held([this, target, cells = blast.GetItemPosList(), done] {
        VanishWith(*target);
        board->ZapSpotItemList(cells, done, true, false);
    }));
}

void SzapItem::ClearColor(const std::string& targetColor, VoidDelegate done) {
    MultiZapManager blast(board, this);
    // CollectItems skips the source's cell, so it is added by hand to have the partner hit too.
    blast.PreZapItem(col, row);
    CollectColor(blast, targetColor);
    blast.WhenPreZapDone(Held([this, cells = blast.GetItemPosList(), done] { ZapAsMatch(cells, done); }));
}

void SzapItem::ConvertColor(Ref<Item> target, const std::string& targetColor, VoidDelegate done) {
    MultiZapManager blast(board, this);
    // Puts the partner's own cell on the list, so that it is replaced by a fresh copy along with
    // the others.
    blast.PreZapItem(col, row);
    CollectItems(blast, [&](const Item& item, const Spot& itemSpot) {
        return item.GetColor() == targetColor && item.flavor == "symbol" && !itemSpot.SuppressItemDrag();
    });

    // New target zaps are told where to aim, or they would all pick the same cell.
    CellList tzapTargets;
    if (target->flavor == "tzap") {
        CellList plainCells = blast.GetItemPosList();
        // The source's cell is taken out first, so the count asked for is that of the plain items:
        // six symbols ask for six targets.
        std::erase(plainCells, GetCell());
        tzapTargets = blast.GetTzapMultiTargetList(plainCells, static_cast<int>(plainCells.size()));
    }

    blast.WhenPreZapDone(Held([this, target, targetColor, tzapTargets, cells = blast.GetItemPosList(), done] {
        ZapAsMatch(ConvertItems(cells, *target, targetColor, tzapTargets), done);
    }));
}

// Gives the cells that now hold a copy of the target.
CellList SzapItem::ConvertItems(const CellList& cells, const Item& target, const std::string& targetColor,
                                CellList tzapTargets) {
    CellList converted;
    for (const Cell cell : cells) {
        const Ref<Item> item = board->GetSpotItem(cell);
        // The board may have changed during the wait, so the items are looked up anew. The target
        // passes although it is no symbol; a cell that fails is neither converted nor zapped.
        if (!CanBeHit(item) || (item != &target && item->flavor != "symbol"))
            continue;
        const Ref<Item> copy = board->DestroyThenCreateSpotItem(cell.col, cell.row, target.flavor, targetColor);
        converted.push_back(cell);
        // A target is taken off the list as it is handed out. A copy that finds the list empty
        // chooses for itself when it fires.
        if (const Ref<TzapItem> tzap = copy.As<TzapItem>(); tzap && !tzapTargets.empty())
            tzap->PresetTargetItemPos(Random::Take(tzapTargets));
    }
    return converted;
}

// The pieces beside the cells react as to a match, and nobody waits for them.
void SzapItem::ZapAsMatch(const CellList& cells, VoidDelegate done) {
    Vanish();
    board->ZapSpotItemList(cells, std::move(done), false, true);
    board->NotifyMatchListeners(cells, {});
}

} // namespace flonk
