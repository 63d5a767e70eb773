/*
 * Drives the hint timer: when it runs out and the board has a valid move, the pair lit last goes
 * dim and the next one lights up. A time of 0 means off.
 */
#include "board/SpotAnimDirector.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/scene/Time.h"

namespace flonk {
namespace {

constexpr float tickleDelta = 6;

} // namespace

void SpotAnimDirector::SetTickleTimer() {
    tickleTime = Time::Now() + tickleDelta;
}

void SpotAnimDirector::ClearTickleTimer() {
    tickleTime = 0;
    DimSpots();
}

void SpotAnimDirector::DimSpots() {
    for (const Ref<Spot>& spot : std::exchange(tickleSpots, {}))
        spot->SetBGColor(Spot::restColor, "fast");
}

void SpotAnimDirector::OnFrame() {
    if (tickleTime == 0 || !Time::IsReached(tickleTime))
        return;
    SetTickleTimer();
    const std::vector<SpotPair> moves = board->GetAllValidMoves();
    if (moves.empty())
        return;

    DimSpots();
    // The modulo keeps the index in range when the list has shrunk: with 3 moves, 2 goes to 0.
    tickleIndex = (tickleIndex + 1) % moves.size();
    tickleSpots = {board->GetSpot(moves[tickleIndex].Source()), board->GetSpot(moves[tickleIndex].Target())};
    for (const Ref<Spot>& spot : tickleSpots)
        spot->SetBGColor(Color::White(), "normal");
}

} // namespace flonk
