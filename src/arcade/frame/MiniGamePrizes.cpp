/*
 * Draws prizes from one weighted table and turns their names into tiers, pictures and text. The
 * table's names are the keys for all of it: a drawn name is later looked up here for its tier and
 * in the reward data for its sprite and display name.
 */
#include "arcade/frame/MiniGamePrizes.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "engine/draw/SpriteRenderer.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"

namespace flonk {
namespace {

struct PoolEntry {
    const char* prizeName;
    int copies;
    int tier;
};

constexpr char tokenPrize[] = "arcadetoken";
constexpr PoolEntry prizePool[] = {{tokenPrize, 4, 1}, {"itemzap", 3, 1}, {"shuffle", 3, 1}, {"swap", 3, 1},
                                   {"vzap", 2, 2},     {"hzap", 2, 2},    {"azap", 2, 2},    {"extralife", 2, 2},
                                   {"szap", 1, 3},     {"hvzap", 1, 3},   {"dzap", 1, 3},    {"bonusmoves5", 1, 3}};

} // namespace

PrizeNames DrawPrizes(int prizeCount) {
    PrizeNames pool;
    for (const PoolEntry& entry : prizePool)
        pool.insert(pool.end(), entry.copies, entry.prizeName);

    PrizeNames drawn;
    // Ends early when the pool runs dry: asking for 30 gives 25.
    while (std::ssize(drawn) < prizeCount && !pool.empty())
        drawn.push_back(Random::Take(pool));
    // A draw without a token gives up one of its prizes for it, picked at random, so the number
    // drawn stays the same. An empty draw stays empty, as there is no place to fill.
    if (!drawn.empty() && std::ranges::find(drawn, tokenPrize) == drawn.end())
        drawn[Random::Index(drawn.size())] = tokenPrize;
    return drawn;
}

int GetPrizeTier(const std::string& prizeName) {
    // The names are compared as text. One that is not in the pool counts as common.
    const auto entry = std::ranges::find(prizePool, prizeName, &PoolEntry::prizeName);
    return entry == std::end(prizePool) ? 1 : entry->tier;
}

void ShowPrize(SpriteRenderer& spriteRenderer, const std::string& prizeName, float side) {
    spriteRenderer.sprite = GameManager::GetRewardDataManager().GetRewardPrizeSprite(prizeName);
    spriteRenderer.size = Vec2(side);
}

std::string DescribePrizes(const PrizeNames& prizeNames) {
    std::vector<std::string> entries;
    for (auto name = prizeNames.begin(); name != prizeNames.end(); ++name) {
        // Only the first of several equal names makes an entry, so swap, hzap, swap gives two
        // entries, with (x2) on the first.
        if (std::ranges::find(prizeNames, *name) != name)
            continue;
        entries.push_back(Localize(GameManager::GetRewardDataManager().GetRewardPrizeDisplayName(*name)));
        if (const auto count = std::ranges::count(prizeNames, *name); count > 1)
            entries.back() += fmt::format(" (x{})", count);
    }
    return Text::Join(entries, " + ");
}

} // namespace flonk
