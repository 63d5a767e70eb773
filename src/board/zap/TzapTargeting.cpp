/*
 * Picks the cell for a target zap, alone or carrying another item. Both Board methods build a
 * short-lived TzapTargeting with its own time budget. It lists candidates in tiers, values them
 * one by one in a shared BoardSim, stores the good ones, and draws at random among those close to
 * the best. The time limit applies only once a cell is stored, so a slow search still tries to
 * find something. When nothing is found, the caller's position stays as it was.
 */
#include <optional>

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "hub/themes/KindTraits.h"
#include "items/blockers/LockItem.h"
#include "sim/BoardSim.h"

namespace flonk {
namespace {

// Seconds of real time, after which the best cell so far will do.
constexpr double zapBudget = 0.02;
constexpr double comboBudget = 0.06;

constexpr int maxSimIters = 2;
constexpr float maxSimTime = 0.03f;
// If the best value is 50, cells worth 49 or more stay in the draw.
constexpr float nearlyBestShare = 0.98f;
constexpr float minValueToSpendZapItem = 2;

// The order matters: the values index the tier lists, and the smaller one is tried earlier.
enum class Tier { Goal, Neutral, LastResort };

struct Target {
    Cell cell;
    float value;
};

int SquaredDistance(Cell a, Cell b) {
    const Cell step = a - b;
    return step.col * step.col + step.row * step.row;
}

// One choice of a target zap's cell. The likeliest cells are valued first, each by a short look-ahead for the side to
// move, while the order of trying always follows the player's goals.
class TzapTargeting {
public:
    // The excluded list is held by reference and must outlive this object. The deadline is set
    // before the simulator is built, so that work also uses up the budget.
    TzapTargeting(Board& board, const CellList& excluded, double budget)
        : board(board), excluded(excluded), deadline(Time::Real() + budget),
          sim(board, excluded, maxSimIters, maxSimTime, board.IsVersusOpponentTurn()) {
        for (const std::string& flavor : board.GetLevelGoalFlavorList())
            if (!board.IsLevelGoalReached(flavor))
                openGoals.push_back(flavor);
    }

    std::optional<Cell> ChooseForZap() {
        for (const Cell cell : ListCandidates(Tier::LastResort)) {
            if (IsOutOfTime())
                break;
            const Item& item = *board.GetSpotItem(cell);
            const float value = Simulate(cell) + (IsWanted(item) ? 1 : 0);
            // A zap item is spent only for enough gain: at a simulated 1.5 it is passed over,
            // unless it is wanted, which lifts it to 2.5. Other items skip this test.
            if (value >= minValueToSpendZapItem || !TraitsOf(item.flavor).isZapItem)
                StoreTopTargetCandidatePos({cell, value});
        }
        return GetTopTargetPos();
    }

    std::optional<Cell> ChooseForCombination(const std::string& flavor, const std::string& color) {
        // Folding the last tier into the neutral one means common pieces are tried in board order
        // along with the rest, not after them.
        for (const Cell cell : ListCandidates(Tier::Neutral)) {
            if (IsOutOfTime())
                break;
            const float value = Simulate(cell, flavor, color);
            if (HoldsPlainItem(cell) && !board.GetSpot(cell)->SuppressItemDrag())
                StoreTopTargetCandidatePos({cell, value});
            else if (const auto landing = GetTopTargetBlastPatternCandidatePos(cell, sim.GetOverrideItemZapPosList()))
                StoreTopTargetCandidatePos({*landing, value + (1000 - SquaredDistance(cell, *landing)) / 100000.0f});
        }
        return GetTopTargetPos();
    }

private:
    // Tier by tier, and within a tier row by row from the bottom.
    CellList ListCandidates(Tier lowestTier) const {
        CellList tiers[3];
        for (int row = 0; row < board.GetBoardRows(); ++row)
            for (int col = 0; col < board.GetBoardCols(); ++col)
                if (const Spot& spot = *board.GetSpot(col, row); IsCandidate(spot))
                    tiers[static_cast<int>(std::min(TierOf(spot), lowestTier))].push_back({col, row});

        CellList cells;
        for (const CellList& tier : tiers)
            cells.insert(cells.end(), tier.begin(), tier.end());
        return cells;
    }

    // Target zaps leave each other alone, except to wear down a grill that shields one.
    bool IsCandidate(const Spot& spot) const {
        const Ref<Item> item = spot.GetItem();
        if (!item || IsExcluded(spot.GetCell()) || spot.IsBusy() || spot.IsPreZapping())
            return false;
        return item->IsZappable() && !item->IsQueuedForDestroy() && (item->flavor != "tzap" || spot.SuppressItemZap());
    }

    Tier TierOf(const Spot& spot) const {
        const Item& item = *spot.GetItem();
        if (IsOpenGoal("zapspots") && !spot.IsZapped() && item.ZapDestroysItem())
            return Tier::Goal;
        // On a spot that blocks dragging, the spot's flavour alone decides; a wanted item in it
        // does not raise the tier.
        if (spot.SuppressItemDrag())
            return IsOpenGoal(spot.GetFlavor()) ? Tier::Goal : Tier::Neutral;
        if (IsWanted(item) || HelpsAnotherPiece(spot, item))
            return Tier::Goal;
        const bool isCommon = item.flavor == "symbol" || item.flavor == "locktranslucent" || item.IsCombinable();
        return isCommon ? Tier::LastResort : Tier::Neutral;
    }

    bool IsWanted(const Item& item) const {
        return IsOpenGoal(item.GetColor()) || IsOpenGoal(Board::GetItemZapMapKey(item.flavor, item.GetColor()));
    }

    bool HelpsAnotherPiece(const Spot& spot, const Item& item) const {
        // A droppable piece resting on this cell can come down once the cell is cleared.
        const Ref<Item> above = board.GetSpotItem(spot.GetCell() + Cell{0, 1});
        const auto* lock = dynamic_cast<const LockItem*>(&item);
        return (above && above->IsDroppable() && HasGoal("staritem")) ||
               (lock && IsOpenGoal(lock->GetLockedItemZapMapKey())) ||
               (item.flavor == "zapcar" && HasGoal("zapgarage")) ||
               ((item.HasGlitter() || item.flavor == "glitterpopper") && HasGoal("zapglitter"));
    }

    // The carried item can only take the place of a plain one: the nearest that its blast would have hit.
    std::optional<Cell> GetTopTargetBlastPatternCandidatePos(Cell centre,
                                                             const CellList& blastPatternZapPosList) const {
        std::optional<Cell> nearest;
        for (const Cell cell : blastPatternZapPosList) {
            if (cell == centre || IsExcluded(cell) || board.GetSpot(cell)->SuppressItemZap() || !HoldsPlainItem(cell))
                continue;
            // The strict comparison keeps the earlier cell of the list when two are equally near.
            if (!nearest || SquaredDistance(cell, centre) < SquaredDistance(*nearest, centre))
                nearest = cell;
        }
        return nearest;
    }

    float Simulate(Cell cell, const std::string& flavor = {}, const std::string& color = {}) {
        // Each look-ahead starts from a reset simulator, so that one candidate's zap does not
        // colour the value of the next.
        sim.Reset();
        sim.SimItemZap(cell.col, cell.row, flavor, color);
        return sim.GetCurrSimValue();
    }

    // The first value kept is the floor for all later ones. A cell that comes up again keeps its higher value.
    void StoreTopTargetCandidatePos(Target target) {
        // The floor starts at 0, so negative values are refused from the outset. If the first
        // stored value is 30, a later 29 is dropped, while a 40 is added and leaves the floor at
        // 30.
        if (target.value < minTargetValue)
            return;
        if (targets.empty())
            minTargetValue = target.value;
        // Repeats arise in combinations, where blasts around different centres can share the same
        // landing cell.
        if (const auto old = std::ranges::find(targets, target.cell, &Target::cell); old != targets.end())
            old->value = std::max(old->value, target.value);
        else
            targets.push_back(target);
    }

    std::optional<Cell> GetTopTargetPos() {
        if (targets.empty())
            return std::nullopt;
        const float best = std::ranges::max(targets, {}, &Target::value).value;
        // Stored values are never negative, so the best one always passes its own threshold and
        // the draw has at least one cell.
        std::erase_if(targets, [&](const Target& target) { return target.value < nearlyBestShare * best; });
        return Random::Pick(targets).cell;
    }

    bool IsOutOfTime() const { return !targets.empty() && Time::IsRealReached(deadline); }
    bool IsExcluded(Cell cell) const { return std::ranges::count(excluded, cell) > 0; }
    bool IsOpenGoal(std::string_view flavor) const { return std::ranges::count(openGoals, flavor) > 0; }
    // Unlike IsOpenGoal, this also counts goals that have been reached.
    bool HasGoal(std::string_view flavor) const {
        return std::ranges::count(board.GetLevelGoalFlavorList(), flavor) > 0;
    }

    bool HoldsPlainItem(Cell cell) const {
        const Ref<Item> item = board.GetSpotItem(cell);
        return item && item->flavor == "symbol";
    }

    Board& board;
    const CellList& excluded;
    double deadline;
    BoardSim sim;
    std::vector<std::string_view> openGoals;
    std::vector<Target> targets;
    float minTargetValue = 0;
};

} // namespace

bool Board::GetTzapTopTargetPos(const CellList& excludeItemSpotList, Cell& topTargetPos) {
    const auto chosen = TzapTargeting(*this, excludeItemSpotList, zapBudget).ChooseForZap();
    // Without a choice this writes the old value back, so callers must go by the returned flag.
    topTargetPos = chosen.value_or(topTargetPos);
    return chosen.has_value();
}

bool Board::GetTzapComboTopTargetPos(const CellList& excludeItemSpotList, const std::string& overrideItemFlavor,
                                     const std::string& overrideItemColor, Cell& topTargetPos) {
    // Combinations get three times the budget of a single zap, 0.06 against 0.02 seconds.
    const auto chosen = TzapTargeting(*this, excludeItemSpotList, comboBudget)
                            .ChooseForCombination(overrideItemFlavor, overrideItemColor);
    topTargetPos = chosen.value_or(topTargetPos);
    return chosen.has_value();
}

} // namespace flonk
