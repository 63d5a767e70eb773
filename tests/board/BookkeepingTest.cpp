/*
 * Checks parts of a board's accounting that ordinary moves seldom bring to light: wrapped
 * callbacks, scene sounds, pulsing cells, neighbour lists and a level try held back for later. The
 * tests lay out a tiny picture with Start and then call the board or MultiZapManager directly,
 * without playing a move. Where a call is meant to log a problem, ExpectProblem announces it just
 * beforehand.
 */
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "engine/audio/SoundCapture.h"
#include "hub/player/LevelTrySpec.h"
#include "items/Item.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;

using BookkeepingTest = BoardTest;

TEST_F(BookkeepingTest, TheCallbackTallyNamesEveryWrappedCallbackNotYetCalled) {
    Start({"r g b"});
    // An empty callback comes back empty and is not tallied, which is why the total below is 2 and
    // not 3.
    EXPECT_FALSE(board->CallbackSanityMapAdd({}, "nothing"));

    int calls = 0;
    const VoidDelegate first = board->CallbackSanityMapAdd([&] { ++calls; }, "first");
    const VoidDelegate second = board->CallbackSanityMapAdd([&] { ++calls; }, "second");
    first();
    EXPECT_EQ(calls, 1);
    // The total counts callbacks ever wrapped, so it stays at 2 although the first has already
    // run.
    EXPECT_EQ(board->GetCallbackSanityTotalCount(), 2u);

    ExpectProblem("***Board.CallbackSanityCheck has dangling callback");
    board->CallbackSanityCheck();
    EXPECT_EQ(log.Count("dangling callback"), 1);
    EXPECT_TRUE(log.Contains(" second"));
    second();
    EXPECT_EQ(calls, 2);

    ExpectProblem("***Board.CallbackSanityMapRemove failed to find callback");
    // The first call already took this callback off the tally, so the second finds no entry to
    // remove and reports that, yet still raises calls from 2 to 3.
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

// Only the four cells that share a side with a cell on the board are its neighbours, and only those on the board.
TEST_F(BookkeepingTest, ACellsNeighboursAreLeftRightBelowAndAbove) {
    Start({"r g b", "g b r"});
    // Row 0 is the bottom line of the picture. The list runs left, right, below, above: (1, 0) has
    // nothing below it, and (2, 1), in the top right corner, keeps only left and below.
    EXPECT_THAT(MultiZapManager::GetAllSidesPosList(1, 0, *board), ElementsAre(Cell{0, 0}, Cell{2, 0}, Cell{1, 1}));
    EXPECT_THAT(MultiZapManager::GetAllSidesPosList(2, 1, *board), ElementsAre(Cell{1, 1}, Cell{2, 0}));
    // Column 3 is off this board, so the list is empty even though (2, 1) lies right beside it.
    EXPECT_THAT(MultiZapManager::GetAllSidesPosList(3, 1, *board), testing::IsEmpty());

    // One true neighbour is enough: (2, 1) is only a corner, but (1, 1) is directly above.
    EXPECT_TRUE(MultiZapManager::TestAllSidesPosList(1, 0, {{2, 1}, {1, 1}}, *board));
    EXPECT_FALSE(MultiZapManager::TestAllSidesPosList(1, 0, {{2, 1}, {0, 1}, {1, 0}}, *board)) << "corners and itself";
    EXPECT_FALSE(MultiZapManager::TestAllSidesPosList(1, 0, {}, *board));
    EXPECT_FALSE(MultiZapManager::TestAllSidesPosList(3, 0, {{2, 0}}, *board)) << "off the board";
    EXPECT_FALSE(ItemAt<Item>(1, 0)->IsMatchListenerPos({{1, 1}})) << "a plain item hears no match";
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
