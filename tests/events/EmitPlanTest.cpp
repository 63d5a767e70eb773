/*
 * Checks on which moves of a level the event coins come due. A helper plays one try through,
 * telling the plan the moves used and left, and collects the moves that gave a coin. Since the
 * plan draws on chance, the tests run 40 seeds and check bounds, not exact moves. Each seed must
 * be set before the helper builds its plan.
 */
#include <gtest/gtest.h>

#include "board/play/FestEmitInjector.h"
#include "engine/base/Random.h"
#include "events/coins/EmitPlan.h"
#include "screens/level/events/StickerPartyLevelButton.h"

namespace flonk {
namespace {

// The moves of one try at which coins come due, asking as often as an emitter would: several times a move.
std::vector<int> DueMoves(const EmitPlan::Rules& rules, unsigned banked, unsigned most, int moveCount) {
    EmitPlan plan(rules, banked, most, moveCount);
    std::vector<int> due;
    for (int used = 0; used < moveCount; ++used)
        for (int ask = 0; ask < 4; ++ask)
            if (plan.TakeDueCoin(used, moveCount - used))
                due.push_back(used);
    return due;
}

TEST(EmitPlanTest, AFreshLevelGivesEveryCoinInTimeToCollectIt) {
    struct Case {
        const char* event;
        EmitPlan::Rules rules;
        unsigned most;
        int moveCount;
        int earliest, latest; // of the first coin
    };
    const Case cases[] = {
        {"fest", FestEmitInjector::emitRules, 5, 30, 3, 5},
        {"stickers", StickerPartyLevelButton::tagRules, 13, 25, 1, 1},
        {"stickers, one move", StickerPartyLevelButton::tagRules, 1, 1, 1, 1},
    };
    for (const Case& test : cases)
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Random::Seed(seed);
            const std::vector<int> due = DueMoves(test.rules, 0, test.most, test.moveCount);
            const std::string where = std::string(test.event) + ", seed " + std::to_string(seed);
            EXPECT_LE(due.size(), test.most) << where;
            // A try may give no coin at all, and front() and back() need at least one.
            if (due.empty())
                continue;
            EXPECT_GE(due.front(), test.earliest) << where;
            EXPECT_LE(due.front(), test.latest) << where;
            // The last coin must leave at least one interval of moves in which to collect it.
            EXPECT_LE(due.back(), test.moveCount - test.rules.minEmitMoveInterval) << where;
        }
}

TEST(EmitPlanTest, CoinsAlreadyBankedSpreadTheRestOverTheMovesLeft) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        // 2 of 5 left over 30 moves: one every 10 moves at most, the first no earlier than move 3.
        const std::vector<int> due = DueMoves(FestEmitInjector::emitRules, 3, 5, 30);
        ASSERT_FALSE(due.empty()) << seed;
        EXPECT_LE(due.size(), 2u);
        EXPECT_GE(due.front(), 3);
        EXPECT_LT(due.front(), 10);
    }
    EXPECT_TRUE(DueMoves(FestEmitInjector::emitRules, 5, 5, 30).empty());
    // The counts are unsigned, so a plain 5 - 7 would wrap round to a huge number of coins left
    // instead of none.
    EXPECT_TRUE(DueMoves(FestEmitInjector::emitRules, 7, 5, 30).empty()) << "more banked than the level gives";
    EXPECT_TRUE(DueMoves(FestEmitInjector::emitRules, 0, 0, 5).empty()) << "a level of fewer than 6 moves";
}

} // namespace
} // namespace flonk
