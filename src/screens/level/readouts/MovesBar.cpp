/*
 * Turns the remaining moves into a filled fraction and a colour. Init sets the total that the
 * fraction is measured against.
 */
#include "screens/level/readouts/MovesBar.h"

#include <algorithm>

namespace flonk {
namespace {

constexpr Color defaultColor = palette::sky;
constexpr Color warningColor = palette::gold;
constexpr Color dangerColor = palette::coral;
constexpr unsigned warningRemMoves = 9;
constexpr unsigned dangerRemMoves = 3;

} // namespace

MovesBar::MovesBar() : Bar(defaultColor) {}

void MovesBar::Init(unsigned initTotalMoves) {
    totalMoves = initTotalMoves;
    SetColor(defaultColor);
    SetFraction(1);
}

void MovesBar::UpdateRemainingMoves(unsigned newRemainingMoves) {
    // A total of 0 would make the division below meaningless.
    if (totalMoves == 0)
        return;
    // Bonus moves can lift the count above the level's own.
    totalMoves = std::max(totalMoves, newRemainingMoves);
    // With a total of 20, a count of 25 raises the total to 25 and fills the bar; 20 left then
    // gives 0.8.
    SetFraction(static_cast<float>(newRemainingMoves) / static_cast<float>(totalMoves));
    // The lower limit is tested first, as 3 also passes the test for 9: up to 3 is danger, 4 to 9
    // warning, 10 and up default.
    if (newRemainingMoves <= dangerRemMoves)
        SetColor(dangerColor);
    else
        SetColor(newRemainingMoves <= warningRemMoves ? warningColor : defaultColor);
}

} // namespace flonk
