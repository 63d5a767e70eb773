// The shift that follows each move on a level with shifter paths, and the animation that shows where a path leads.
#include "board/BoardPlayState.h"
#include "board/Shifter.h"
#include "board/ShifterAnim.h"
#include "board/Spot.h"
#include "board/play/ShifterLineMove.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"

namespace flonk {
namespace {

std::vector<Board::Shifters> SplitIntoPaths(const Board::Shifters& line) {
    std::vector<Board::Shifters> paths(1);
    for (const Ref<Shifter>& tile : line) {
        paths.back().push_back(tile);
        if (tile->GetExtra() == "linkToNext" && tile != line.back())
            paths.emplace_back();
    }
    return paths;
}

void TickleSinglePath(const Board::Shifters& path) {
    for (const Ref<Shifter>& tile : path)
        tile->StartAnim(false);
}

} // namespace

void Board::Shift(VoidDelegate doneCallback) {
    if (!IsShiftDue() || IsShifting()) {
        doneCallback();
        return;
    }
    if (IsTouchInProgress()) {
        ItemDragCancel(Held([this, doneCallback] { Shift(doneCallback); }));
        return;
    }

    // A quick second move has got in first, and its items must not be carried off in the middle of their work.
    if (AnySpotIsActive()) {
        SetNeedMatch();
        doneCallback();
        return;
    }

    state->shift.isShifting = true;
    // A shift that throws is over for this move, and the board goes on from where its items stand. So this runs once:
    // after the last line, or as the first line to throw unwinds.
    const auto finishing = std::make_shared<VoidDelegate>(Held([this, doneCallback] {
        SetNeedCascade();
        SetNeedMatch();
        state->shift.isShifting = false;
        state->shift.shiftedForCurrMove = true;
        doneCallback();
    }));
    const VoidDelegate finish = [finishing] { std::exchange(*finishing, {})(); };
    if (AnyShifterPathsOverlap()) {
        ShiftLinesInTurn(0, finish);
        return;
    }
    const FanOut lines(finish);
    {
        const ScopeGuard recover([&](bool isUnwinding) {
            if (isUnwinding)
                finish();
        });
        for (const Shifters& line : state->shift.lines)
            ShiftSinglePath(line, lines.Part());
    }
    lines.Close();
}

// A later line starts from the end of the one before, so it may throw long after the shift began.
void Board::ShiftLinesInTurn(std::size_t firstLine, VoidDelegate doneCallback) {
    if (firstLine == state->shift.lines.size()) {
        doneCallback();
        return;
    }
    const ScopeGuard recover([&](bool isUnwinding) {
        if (isUnwinding)
            doneCallback();
    });
    ShiftSinglePath(state->shift.lines[firstLine], Held([=, this] { ShiftLinesInTurn(firstLine + 1, doneCallback); }));
}

void Board::ShiftSinglePath(const Shifters& line, VoidDelegate doneCallback) {
    ShifterLineMove::Start(this, line, std::move(doneCallback));
}

// Each path through the cell plays, and so does the one that it is linked to.
void Board::TickleSpotShifters(Ref<Spot> spot) {
    const auto liesOnSpot = [&](const Ref<Shifter>& tile) { return tile->GetSource() == spot->GetCell(); };
    for (const Shifters& line : state->shift.lines) {
        const std::vector<Shifters> paths = SplitIntoPaths(line);
        for (std::size_t index = 0; index < paths.size(); ++index) {
            if (std::ranges::any_of(paths[index], liesOnSpot)) {
                TickleSinglePath(paths[index]);
                TickleSinglePath(paths[(index + 1) % paths.size()]);
            }
        }
    }
}

bool Board::IsShifterLevel() const {
    return !state->shift.lines.empty();
}

bool Board::AnyShifterPathsOverlap() const {
    return state->shift.anyShifterPathsOverlap;
}

bool Board::IsShifting() const {
    return state->shift.isShifting;
}

bool Board::ShiftedForCurrMove() const {
    return state->shift.shiftedForCurrMove;
}

bool Board::IsShiftDue() const {
    return IsShifterLevel() && !ShiftedForCurrMove();
}

const Board::Shifters& Board::GetShifterList() const {
    return state->shift.boardShifters;
}

const ShifterAnim* Board::GetShifterAnim(const std::string& flavor) {
    const ShifterAnim* anim = ShifterAnim::Find(flavor);
    if (!anim)
        Log("Board.GetShifterAnim called with invalid flavor {}", flavor);
    return anim;
}

} // namespace flonk
