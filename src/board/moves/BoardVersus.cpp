// Taking turns with the zapbot.
#include <algorithm>

#include "board/BoardPlayState.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "board/moves/Zapbot.h"
#include "board/screens/BoardReadouts.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float opponentMoveWaitTime = 1;
constexpr float settleRetrySeconds = 0.25f;
// How long the zapbot's two spots are lit before it swaps them: long enough to see where it plays.
constexpr float opponentMoveShowSeconds = 0.5f;

} // namespace

bool Board::IsVersusLevel() const {
    return state->versus.isVersusLevel;
}

bool Board::IsVersusOpponentTurn() const {
    return IsVersusLevel() && state->versus.isVersusOpponentTurn;
}

bool Board::IsWaitingForVersusTurnChange() const {
    return IsVersusLevel() && state->versus.waitingForVersusTurnChange;
}

bool Board::IsTrackCarRaceLevel() const {
    return state->versus.isVersusTrackCarLevel;
}

void Board::CheckVersusTurnChange() {
    VersusState& versus = state->versus;
    if (!IsVersusLevel() || !std::exchange(versus.waitingForVersusTurnChange, false))
        return;
    if (boardProtocol->TrackVictoryDefeat() && AllPlayerLevelGoalsReached())
        return;

    versus.isVersusOpponentTurn = !versus.isVersusOpponentTurn;
    BoardReadouts(*this).UpdateVersusTurn();
    if (versus.isVersusOpponentTurn)
        RequestVersusOpponentMove(opponentMoveWaitTime);
}

void Board::RequestVersusOpponentMove(float delay) {
    CallAfter("DoVersusOpponentMove", delay, [this] { DoVersusOpponentMove(); });
}

void Board::DoVersusOpponentMove() {
    // What the end of the last turn has set off comes to rest first.
    if (IsWorkUnderWay() || AnySpotIsActive()) {
        RequestVersusOpponentMove(settleRetrySeconds);
        return;
    }
    if (const std::vector<SpotPair> moves = GetAllValidMoves(); !moves.empty()) {
        DoVersusOpponentMove(moves);
        return;
    }
    ShuffleItemsOrDieTrying(Held([this] {
        if (AnyValidMoves() && AnyMatchesAvailable())
            RequestVersusOpponentMove(settleRetrySeconds);
        else
            DoVersusOpponentMove(GetAllValidMoves());
    }));
}

void Board::DoVersusOpponentMove(const std::vector<SpotPair>& availableMoveList) {
    const std::optional<SpotPair> move =
        availableMoveList.empty()
            ? std::nullopt
            : Zapbot::ChooseMove(*this, availableMoveList, state->versus.versusOpponentSkillLevel);
    if (!move) {
        Log("***Board.DoVersusOpponentMove {}, forfeiting turn",
            availableMoveList.empty() ? "called with no valid moves" : "found no best move");
        // No move means no match pass, which is what asks for a due shift.
        SetNeedMatch();
        VersusOpponentMoveDone();
        CheckVersusTurnChange();
        return;
    }
    // The zapbot lights its two spots and bulges their items a moment before it plays them, so that the player sees
    // where it moves; the items stand out even where the marks of zapped spots cover the spots.
    const auto showMove = [this](const SpotPair& shown, Color color) {
        for (const Cell cell : {shown.Source(), shown.Target()}) {
            GetSpot(cell)->SetBGColor(color, "fast");
            if (const Ref<Item> item = GetSpotItem(cell); item && color != Spot::restColor)
                item->PlayBulgeAnimation();
        }
    };
    showMove(*move, Color::White());
    CallAfter("MakeVersusOpponentMove", opponentMoveShowSeconds, [this, showMove, chosen = *move] {
        showMove(chosen, Spot::restColor);
        // Nothing should have stirred meanwhile; should something have, the zapbot chooses again.
        const std::vector<SpotPair> moves = GetAllValidMoves();
        if (std::ranges::count(moves, chosen) == 0 || !GetSpotItem(chosen.Source()) || !GetSpotItem(chosen.Target())) {
            DoVersusOpponentMove();
        } else if (Zapbot::IsCombination(*this, chosen)) {
            SpotCombineItemsImmediate(GetSpotItem(chosen.Source()), chosen.targetCol, chosen.targetRow, Held([this] {
                                          SetNeedCascade();
                                          VersusOpponentMoveDone();
                                      }));
        } else {
            SpotsSwapItemsImmediate(chosen.sourceCol, chosen.sourceRow, chosen.targetCol, chosen.targetRow,
                                    Held([this] {
                                        SetNeedMatch();
                                        VersusOpponentMoveDone();
                                    }));
        }
    });
}

void Board::VersusOpponentMoveDone() {
    OpenEndOfTurn();
    SetNeedCaboose();
}

} // namespace flonk
