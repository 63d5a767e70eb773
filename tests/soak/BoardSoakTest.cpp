// An impatient player on random boards.
#include "soak/ImpatientPlayer.h"
#include "soak/RandomLevel.h"

namespace flonk {
namespace {

constexpr int actionsPerSeed = 80;

class BoardSoakTest : public ImpatientPlayerTest, public testing::WithParamInterface<int> {};

TEST_P(BoardSoakTest, NothingStallsOrSlips) {
    SCOPED_TRACE(fmt::format("repeat with FLONK_SOAK=1 FLONK_SOAK_SEED={}", GetParam()));
    // Seeding comes before the first draw, as the skill level, the level and the actions all draw
    // from Random.
    Random::Seed(GetParam());
    GameManager::SetZapbotSkillLevel(Random::Pick(std::vector<std::string>{"easy", "medium", "hard"}));
    BoardDriver::StartPlayerLevel(RandomLevel::Make());

    // A failed ASSERT in SettleAndInspect leaves just that method, so HasFailure is what ends the
    // run.
    for (int action = 0; action < actionsPerSeed && !HasFailure(); ++action)
        Act();
    // The last action may have left the board in mid-cascade.
    SettleAndInspect();

    for (const LogLine& line : log.Lines())
        for (const char* slip : slips)
            EXPECT_THAT(line.text, testing::Not(testing::HasSubstr(slip)));
}

INSTANTIATE_TEST_SUITE_P(Seed, BoardSoakTest, soak::Seeds(16), testing::PrintToStringParamName());

} // namespace
} // namespace flonk
