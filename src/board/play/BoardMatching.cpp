// The match pass, and telling the items next to a match.
#include "board/BoardPlayState.h"
#include "board/BoardProxy.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "board/match/MatchTemplateManager.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "items/Item.h"

namespace flonk {
namespace {

using MatchVisitor = std::function<bool(const MatchTemplate&, Cell anchor, const MatchDesc&)>;

// Visits matches in the order of their priority, until the visitor answers false. True when it never did.
bool VisitMatches(const MatchTemplateManager& templates, const IBoardProxy& view, const MatchVisitor& visit) {
    const int cols = view.GetBoardCols();
    const int rows = view.GetBoardRows();
    for (const MatchTemplate& shape : templates.GetMatchTemplateList()) {
        const int shortSide = std::min(shape.GetColSize(), shape.GetRowSize());
        for (int row = rows - 1; row >= shortSide - 1; --row) {
            for (int col = 0; col <= cols - shortSide; ++col) {
                const MatchDesc match = shape.EvalMatch(col, row, view);
                if (match.matched && !visit(shape, {col, row}, match))
                    return false;
            }
        }
    }
    return true;
}

// The marks of the last pass stay until the next one, and must not hide a new match on the same cells.
class UnmarkedView : public BoardProxy {
public:
    using BoardProxy::BoardProxy;
    bool IsSpotMatched(int, int) const override { return false; }
};

} // namespace

void Board::MatchAll(VoidDelegate doneCallback) {
    const EndingState& ending = state->ending;
    if (ending.endLevelInProgress || ending.forceEndLevel) {
        Log("MatchAll short circuit because {} {}", ending.endLevelInProgress ? "endLevelInProgress" : "",
            ending.forceEndLevel ? "forceEndLevel" : "");
        doneCallback();
        return;
    }
    if (std::exchange(state->match.isMatching, true)) {
        Log("MatchAll early exit, already at work");
        doneCallback();
        return;
    }

    const auto anyMatch = std::make_shared<bool>(false);
    const auto finish = std::make_shared<VoidDelegate>(Held([this, anyMatch, doneCallback] {
        if (GetRemainingMoveCount() == 0 && state->levelTry.levelRescueCount == 0 && !AllPlayerLevelGoalsReached())
            state->levelTry.possibleVictoryAfterNoMovesLeft = true;
        if (*anyMatch)
            SetNeedCascade();
        state->match.isMatching = false;
        doneCallback();
    }));
    const FanOut pass([finish] { std::exchange(*finish, {})(); });
    {
        // A pass that throws ends at once, and the cascade that it asks for looks for matches again; the parts that
        // it had started no longer count.
        const ScopeGuard recover([&](bool isUnwinding) {
            if (isUnwinding) {
                *anyMatch = true;
                std::exchange(*finish, {})();
            }
        });
        *anyMatch = ExecuteMatches(pass) || RunMatchSuffixes(pass);
    }
    pass.Close();
    state->match.matchAfterSwapItems = false;
    if (*anyMatch || ZapLeftoverSpecialItems())
        return;
    state->match.isMatching = false;
    RequestStateAfterMatchlessPass();
}

bool Board::ExecuteMatches(const FanOut& pass) {
    bool anyMatch = false;
    state->match.matchSpots.Fill(false);
    VisitMatches(*matchTemplateManager, BoardProxy(this),
                 [&](const MatchTemplate& shape, Cell anchor, const MatchDesc& match) {
                     for (const Cell cell : match.matchPosList)
                         state->match.matchSpots[cell] = true;
                     IncScore(shape.GetMatchValue());
                     shape.ExecuteMatch(anchor.col, anchor.row, match, *this, pass.Part());
                     NotifyMatchListeners(match.matchPosList, pass.Part());
                     return anyMatch = true;
                 });
    return anyMatch;
}

// Right after a swap, the items in its rows and columns sit the turn out.
bool Board::RunMatchSuffixes(const FanOut& pass) {
    const Cell source = state->touch.lastTouchSource;
    const Cell target = state->touch.lastTouchTarget;
    const auto sitsOut = [&](int col, int row) {
        return state->match.matchAfterSwapItems &&
               (col == source.col || col == target.col || row == source.row || row == target.row);
    };

    bool anyActed = false;
    for (int row = 0; row < GetBoardRows(); ++row) {
        for (int col = 0; col < GetBoardCols(); ++col) {
            const Ref<Item> item = GetSpotItem(col, row);
            if (item && item->IsMatchSuffixable() && !sitsOut(col, row)) {
                ReleaseSpotFromTouch({col, row});
                anyActed |= item->MatchSuffix(pass.Part());
            }
        }
    }
    return anyActed;
}

// The fireworks at the end of a won level. One round is over before the next is lit.
bool Board::ZapLeftoverSpecialItems() {
    if (!boardProtocol->TrackVictoryDefeat() || !AllPlayerLevelGoalsReached() || IsDelayedZapping() ||
        GetActiveZapCount() > 0)
        return false;
    const CellList specials = GetSpecialItemZapList();
    if (specials.empty())
        return false;
    ZapSpotItemList(specials, Held([this] { SetNeedCascade(); }), true, true);
    return true;
}

void Board::RequestStateAfterMatchlessPass() {
    if (IsCascadePendingOrInProgress())
        return;
    if (IsDelayedZapping()) {
        SetNeedCascade();
        return;
    }
    if (AnySpotIsActive() || IsShuffleDying() || IsShifting())
        return;
    if (state->zaps.activeZapCount == 0)
        state->cascade.droppedZapItemCount = 0;
    if (IsShiftDue())
        SetNeedShift();
    else if (IsCabooseDue())
        SetNeedCaboose();
}

bool Board::IsMatching() const {
    return state->match.isMatching;
}

bool Board::IsSpotMatched(int col, int row) const {
    return state->match.matchSpots[{col, row}];
}

bool Board::AnyMatchesAvailable() {
    return !VisitMatches(*matchTemplateManager, UnmarkedView(this), [](auto&&...) { return false; });
}

// Each neighbour is told once, of the first matched cell that touches it. When nobody waits for them, a match pass
// that met them at work asked for nothing, so their end asks in its place.
void Board::NotifyMatchListeners(CellList matchPosList, VoidDelegate allDoneCallback) {
    std::erase_if(matchPosList, [this](Cell cell) { return !IsOnBoard(cell); });
    if (!allDoneCallback)
        allDoneCallback = Held([this] { ResumeInterruptedMove(); });
    std::set<Cell> visited(matchPosList.begin(), matchPosList.end());
    std::set<unsigned> toldItemIds;

    const FanOut listeners(std::move(allDoneCallback));
    for (const Cell matched : matchPosList) {
        for (const Cell step : sideSteps) {
            const Ref<Item> item = GetSpotItem(matched + step);
            if (!item || !item->IsMatchListener() || !visited.insert(matched + step).second ||
                !toldItemIds.insert(item->id).second)
                continue;
            ReleaseSpotFromTouch(matched + step);
            item->MatchListenerNotify(matched.col, matched.row, listeners.Part());
        }
    }
    listeners.Close();
}

void Board::NotifyMatchListenersSinglePos(int matchCol, int matchRow, VoidDelegate allDoneCallback) {
    NotifyMatchListeners({{matchCol, matchRow}}, std::move(allDoneCallback));
}

CellList Board::GetSpecialItemZapList() const {
    CellList cells;
    for (const Ref<Spot>& spot : state->grid.boardSpots)
        if (spot->HasItem() && spot->GetItem()->IsCombinable())
            cells.push_back(spot->GetCell());
    return cells;
}

bool Board::AnyItemIsZapAsyncing() const {
    return std::ranges::any_of(state->grid.masterBoard,
                               [](const Ref<Item>& item) { return item && item->IsZapAsyncing(); });
}

} // namespace flonk
