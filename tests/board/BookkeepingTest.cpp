#include "board/Spot.h"
#include "engine/audio/SoundCapture.h"
#include "hub/player/LevelTrySpec.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;

using BookkeepingTest = BoardTest;

TEST_F(BookkeepingTest, TheCallbackTallyNamesEveryWrappedCallbackNotYetCalled) {
    Start({"r g b"});
    EXPECT_FALSE(board->CallbackSanityMapAdd({}, "nothing"));

    int calls = 0;
    const VoidDelegate first = board->CallbackSanityMapAdd([&] { ++calls; }, "first");
    const VoidDelegate second = board->CallbackSanityMapAdd([&] { ++calls; }, "second");
    first();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(board->GetCallbackSanityTotalCount(), 2u);

    ExpectProblem("***Board.CallbackSanityCheck has dangling callback");
    board->CallbackSanityCheck();
    EXPECT_EQ(log.Count("dangling callback"), 1);
    EXPECT_TRUE(log.Contains(" second"));
    second();
    EXPECT_EQ(calls, 2);

    ExpectProblem("***Board.CallbackSanityMapRemove failed to find callback");
    first();
    EXPECT_EQ(calls, 3) << "a callback called twice still runs";
}

TEST_F(BookkeepingTest, TheSoundsThatOnlyScenesPlay) {
    Start({"r g b"});
    SoundCapture sounds;
    board->PlaySoundFanfare();
    board->PlaySoundCelebrate();
    board->PlaySoundItemAbsorb();
    EXPECT_THAT(sounds.Take(), ElementsAre("fanfare", "celebrate", "itemAbsorb"));
}

TEST_F(BookkeepingTest, EverySpotStopsPulsingAtOnce) {
    Start({"r g b"});
    SpotAt(0, 0)->SetBGColor(Color::Hex(0xff0000), "slow");
    SpotAt(2, 0)->SetBGColor(Color::Hex(0x0000ff), "fast");
    board->ResetAllSpotBGColors();
    RunFor(1);
    for (const int col : {0, 1, 2})
        EXPECT_FALSE(SpotAt(col, 0)->IsPulsing()) << col;
}

TEST_F(BookkeepingTest, AQueuedTryIsSentByTheNextBoard) {
    rules.dataSourceName = levelSources::mainChapters;
    Board::QueueLatentLogLevelTry(LevelTrySpec(levelSources::mainChapters, "main3", "abort"));
    EXPECT_FALSE(GameManager::GetLastLevelTrySpec());
    Start({"r g b"});
    ASSERT_TRUE(GameManager::GetLastLevelTrySpec());
    EXPECT_EQ(GameManager::GetLastLevelTrySpec()->levelId, "main3");
}

} // namespace
} // namespace flonk
