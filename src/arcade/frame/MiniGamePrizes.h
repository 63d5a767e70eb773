#pragma once

#include <string>
#include <vector>

namespace flonk {

class SpriteRenderer;
using PrizeNames = std::vector<std::string>;

// Draws from the pool of 25 without putting any back. Every draw holds an arcade token.
PrizeNames DrawPrizes(int prizeCount);

// 1 for the common prizes, up to 3 for the rare ones, which are harder to reach.
int GetPrizeTier(const std::string& prizeName);

void ShowPrize(SpriteRenderer& spriteRenderer, const std::string& prizeName, float side);

// "swap (x2) + extra life", in the player's language.
std::string DescribePrizes(const PrizeNames& prizeNames);

} // namespace flonk
