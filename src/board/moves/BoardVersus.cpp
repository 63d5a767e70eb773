// Taking turns with the zapbot.
#include "board/BoardPlayState.h"
#include "board/IBoardProtocol.h"
#include "board/moves/Zapbot.h"
#include "board/screens/BoardReadouts.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float opponentMoveWaitTime = 1;
constexpr float settleRetrySeconds = 0.25f;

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
    // What the end of the last turn has set off comes to rest first: a falling or zapped piece cannot be moved, so on
    // a board still at work the zapbot would find too few moves, or none, and shuffle the board or give up its turn.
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
    if (Zapbot::IsCombination(*this, *move)) {
        SpotCombineItemsImmediate(GetSpotItem(move->Source()), move->targetCol, move->targetRow, Held([this] {
                                      SetNeedCascade();
                                      VersusOpponentMoveDone();
                                  }));
    } else {
        SpotsSwapItemsImmediate(move->sourceCol, move->sourceRow, move->targetCol, move->targetRow, Held([this] {
                                    SetNeedMatch();
                                    VersusOpponentMoveDone();
                                }));
    }
}

void Board::VersusOpponentMoveDone() {
    OpenEndOfTurn();
    SetNeedCaboose();
}

} // namespace flonk
