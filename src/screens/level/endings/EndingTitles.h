#pragma once

#include <span>

namespace flonk {

struct LevelTrySpec;

// The English titles that suit the way a level ended. Now and then a screen takes a standard one instead.
using TitleList = std::span<const char* const>;

TitleList StandardVictoryTitles();
TitleList VictoryTitles(const LevelTrySpec& levelTry, unsigned tryCount, bool isVersusLevel);

// How far a lost try was from the goals that it missed.
struct Shortfall {
    unsigned itemCount = 0; // what was left of them, points aside
    float meanFraction = 0;
};

TitleList StandardDefeatTitles();
TitleList DefeatTitles(const Shortfall& shortfall);

} // namespace flonk
