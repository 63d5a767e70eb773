// The test bots and the impatient player on the levels that ship, a different level each seed, so that a long run
// goes round every chapter several times with each way of playing.
#include <numeric>

#include "hub/GameManager.h"
#include "soak/ImpatientPlayer.h"
#include "support/ShippedLevels.h"

namespace flonk {
namespace {

constexpr int impatientActions = 60;

// The ways of playing, one of which each seed draws.
const std::vector<std::string> ways{"bestmove", "randommove", "lowestmove", "firstmove", "impatient"};

const std::vector<std::shared_ptr<LevelData>>& Levels() {
    static const std::vector<std::shared_ptr<LevelData>> levels = AllShippedLevels();
    return levels;
}

// Seeds 1, 2, 3... visit the levels in a fixed order that has every one before any comes again, spread over the
// chapters, so that a short run already plays early, middle and late ones.
const LevelData& LevelForSeed(int seed) {
    const std::size_t count = Levels().size();
    std::size_t stride = count / 3 + 1;
    while (std::gcd(stride, count) != 1)
        ++stride;
    return *Levels()[(static_cast<std::size_t>(seed - 1) * stride) % count];
}

class ShippedLevelSoakTest : public ImpatientPlayerTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelSoakTest, EveryWayOfPlayingEndsCleanly) {
    ASSERT_FALSE(Levels().empty());
    Random::Seed(GetParam());
    const std::string way = Random::Pick(ways);
    const LevelData& level = LevelForSeed(GetParam());
    SCOPED_TRACE(fmt::format("{} by {}; repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", level.title, way, GetParam()));
    GameManager::SetZapbotSkillLevel(Random::Pick(std::vector<std::string>{"easy", "medium", "hard"}));
    BoardDriver::StartPlayerLevel(level);

    if (way == "impatient") {
        for (int action = 0; action < impatientActions && !HasFailure(); ++action)
            Act();
        SettleAndInspect();
    } else {
        GameManager::SetSpeed(GameManager::gameSpeedMax);
        ASSERT_NO_THROW(BoardDriver::PlayWithBot(way));
        EXPECT_TRUE(board->IsLevelTryOver());
        EXPECT_GT(board->GetUsedMoveCount(), 0u);
        EXPECT_TRUE(board->AllPlayerLevelGoalsReached() || board->GetRemainingMoveCount() == 0 ||
                    board->IsVersusLevelDefeat())
            << "ended for no reason";
    }

    for (const LogLine& line : log.Lines())
        for (const char* slip : slips)
            EXPECT_THAT(line.text, testing::Not(testing::HasSubstr(slip)));
}

INSTANTIATE_TEST_SUITE_P(Seed, ShippedLevelSoakTest, soak::Seeds(10), testing::PrintToStringParamName());

} // namespace
} // namespace flonk
