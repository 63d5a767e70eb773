/*
 * Plays the part of a finger on the board and checks which swaps are legal, what a drag shows
 * while it is held, and when it costs a move. A held drag moves items on the screen only; the
 * records change when the finger lifts. Many tests therefore hold a swap, let something else
 * happen to the board, release, and then check that items and records agree again. Others cover
 * what the board does on its own: hints, shuffles and the end of a turn. Pictures list the top row
 * first, so the last string is row 0.
 */
#include "engine/audio/SoundCapture.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using namespace BoardDriver;

class TouchTest : public BoardTest {
protected:
    // Dragging the red item at (1, 2) down completes a row.
    void StartWithOneMove() { Start({"_ r _", "r g r", "b b g"}); }

    // Leaves the finger down, so the caller has to release it. The 0.3 seconds give the swap or
    // nudge time to reach its full extent.
    void Hold(Cell from, Cell to) {
        Press(from);
        MoveTo(to);
        RunFor(0.3);
    }

    // Meant for a board at rest: an item in motion is away from its cell, and its records may not
    // have changed yet.
    void ExpectItemsOnTheirCells() {
        for (const Ref<Item>& item : board->FindAll<Item>()) {
            EXPECT_EQ(board->GetSpotItem(item->GetCell()), item);
            EXPECT_LT(Distance(item->Position(), board->GetWorldXYFromCR(item->GetCell())), 0.02f);
        }
    }
};

TEST_F(TouchTest, ASwapIsLegalWhenEitherItemCompletesALineOrASquare) {
    // Each case swaps the first two cells of the middle row.
    const std::pair<BoardPicture, bool> cases[] = {
        {{"_ _ _ _", "r g r r", "_ _ _ _"}, true},   {{"_ r _ _", "r g _ _", "_ r _ _"}, true},
        {{"g _ _ _", "r g _ _", "g _ _ _"}, true},   {{"_ r r _", "r g r _", "_ _ _ _"}, true},
        {{"_ _ _ _", "r g r _", "_ _ _ _"}, false},  {{"r r _ _", "r g _ _", "_ _ _ _"}, false},
        {{"_ r _ _", "r r- _ _", "_ r _ _"}, false},
    };
    // The last picture already has three reds in a column, which must still be there when the swap
    // is tested.
    rules.cascadeOnFirstUpdate = false;
    for (const auto& [picture, isLegal] : cases) {
        Start(picture);
        EXPECT_EQ(board->SpotsCanSwapItems(0, 1, 1, 1), isLegal) << testing::PrintToString(picture);
        EXPECT_EQ(board->SpotsCanSwapItems(1, 1, 0, 1), isLegal);
    }
}

TEST_F(TouchTest, ValidMovesAreListedColumnByColumnAndAGrillForbidsThem) {
    LevelData level = LevelFromPicture({"_ r _ b-", "r g r b|"});
    Start(level);
    // The first move completes the row of reds, the second brings two zap items together and needs
    // no line.
    EXPECT_EQ(board->GetAllValidMoves(), (std::vector<SpotPair>{{1, 0, 1, 1}, {3, 0, 3, 1}}));

    // A grill with a stage left blocks its cell; one with 0 stages does not.
    level.spotSpecs = {GrillSpec(1, 1, "grillcascade", 1), GrillSpec(3, 0, "grillcascade", 0)};
    Start(level);
    EXPECT_EQ(board->GetAllValidMoves(), (std::vector<SpotPair>{{3, 0, 3, 1}}));
}

TEST_F(TouchTest, ADragShowsTheSwapAndOnlyTheReleaseCommitsIt) {
    StartWithOneMove();
    const Ref<Item> red = ItemAt(1, 2);
    const BoardPicture before = Picture();

    Hold({1, 2}, {1, 1});
    EXPECT_NEAR(red->Position().y, board->GetWorldYFromR(1), 0.02f);
    // The red item is drawn on row 1, yet the picture, taken from the records, is still the old
    // one.
    EXPECT_EQ(Picture(), before);
    MoveTo({1, 2});
    Release();
    Settle();
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(board->GetUsedMoveCount(), 0u);
    ExpectItemsOnTheirCells();

    SoundCapture sounds;
    Play({1, 2}, {1, 1});
    // The three reds of row 1 are gone and the row above has dropped into their place. Nothing
    // refills the top.
    EXPECT_EQ(Picture(), (BoardPicture{". . .", "_ g _", "b b g"}));
    EXPECT_EQ(board->GetRemainingMoveCount(), 19u);
    EXPECT_EQ(board->GetPlayerZapCount("symbolred"), 3u);
    EXPECT_THAT(sounds.Take(), testing::IsSupersetOf({"itemTentativeMove", "itemSwap", "itemClick"}));
}

TEST_F(TouchTest, ARefusedDragNudgesAndChangingDirectionRetractsIt) {
    StartWithOneMove();
    // Row 3 is off the board, so the item moves just 0.15 towards it. The moves that follow try a
    // legal swap downwards and then a swap to the left that makes no match, and the release must
    // commit neither.
    Hold({1, 2}, {1, 3});
    EXPECT_NEAR(ItemAt(1, 2)->Position().y, board->GetWorldYFromR(2) + 0.15f, 0.02f);
    MoveTo({1, 1});
    RunFor(0.3);
    MoveTo({0, 2});
    Release();
    Settle();
    EXPECT_EQ(board->GetUsedMoveCount(), 0u);
    ExpectItemsOnTheirCells();
}

TEST_F(TouchTest, AHeldSwapGivesWayToTheCascadeAndToZaps) {
    // The cell below the swap, the partner and the dragged item itself. Zapping (1, 0) hits
    // neither item of the swap, but opens a gap beneath them into which they have to fall.
    for (const Cell zapped : {Cell{1, 0}, Cell{1, 1}, Cell{1, 2}}) {
        StartWithOneMove();
        // Taken before the drag, so the reference shows afterwards whether the item is gone.
        const Ref<Item> victim = board->GetSpotItem(zapped);
        Hold({1, 2}, {1, 1});
        BoardDriver::Zap(zapped);
        RunFor(1);
        EXPECT_FALSE(board->IsTouchInProgress());
        Release();
        Settle();

        EXPECT_FALSE(victim);
        EXPECT_EQ(board->GetUsedMoveCount(), 0u);
        ExpectItemsOnTheirCells();
    }
}

TEST_F(TouchTest, LosingTheDraggedItemEndsTheTouch) {
    // The item is lost once while the nudge is held and once after the finger has come back to its
    // cell.
    for (const Cell fingerAt : {Cell{1, 3}, Cell{1, 2}}) {
        StartWithOneMove();
        Hold({1, 2}, {1, 3});
        MoveTo(fingerAt);
        RunFor(0.2);
        board->DestroySpotItem(1, 2);
        EXPECT_FALSE(board->IsTouchInProgress());
        Release();
    }
}

// In an exchange of unequal speeds, as a wandering piece makes, the quicker item arrives before the records change.
TEST_F(TouchTest, ADragInTheMiddleOfAnExchangeNudgesOnlyAnItemOnItsOwnCell) {
    StartWithOneMove();
    const Ref<Item> slow = ItemAt(0, 1);
    const Ref<Item> quick = ItemAt(1, 2);
    slow->SetSpeedFactor(0.2f);
    board->SpotsSwapItemsImmediate(0, 1, 1, 2, {});
    ASSERT_TRUE(RunUntil([&] { return !quick->IsMoving(); }, 2));
    // Both checks make sure that the drag falls between the two arrivals; outside that span the
    // test would prove nothing.
    ASSERT_TRUE(slow->IsMoving());

    board->ItemDragTentative(1, 2, "right", slow);
    ASSERT_TRUE(RunUntil([&] { return !slow->IsMoving(); }, 5));
    board->ItemDragRelease(slow);
    Settle();
    ExpectItemsOnTheirCells();
}

TEST_F(TouchTest, AShuffleLeavesTheItemsOfAnExchangeAlone) {
    Start({"r g b r g", "g b r g b", "b r g b r", "r g b r g"});
    const Ref<Item> slow = ItemAt(0, 0);
    const Ref<Item> quick = ItemAt(1, 0);
    slow->SetSpeedFactor(0.2f);
    board->SpotsSwapItemsImmediate(0, 0, 1, 0, {});
    ASSERT_TRUE(RunUntil([&] { return !quick->IsMoving(); }, 2));

    bool shuffled = false;
    // The answer may come some frames later, so the flag is read after the board has settled.
    board->ShuffleItems([&](bool success) { shuffled = success; });
    Settle();
    EXPECT_TRUE(shuffled);
    ExpectItemsOnTheirCells();
    EXPECT_FALSE(log.Contains("DibsOnSpot"));
}

TEST_F(TouchTest, TheEndOfATurnTakesBackAHeldSwap) {
    StartWithOneMove();
    int turnCount = 0;
    board->AddPostMoveListener({board, [&] { ++turnCount; }});
    Hold({1, 2}, {1, 1});
    PassTurn();
    Release();
    Settle();

    EXPECT_EQ(turnCount, 1);
    // The one move comes from passing the turn; the held swap adds none when the finger lifts.
    EXPECT_EQ(board->GetUsedMoveCount(), 1u);
    ExpectItemsOnTheirCells();
}

TEST_F(TouchTest, ANudgeDuringTheLastMatchPassDoesNotHoldUpTheTurn) {
    StartWithOneMove();
    board->PlayerMoveDone();
    Press({0, 0});
    board->SetNeedMatch();
    MoveTo({-1, 0});
    Release();
    // A short wait on purpose: the turn has to end by itself, without the 4.5 seconds that the
    // safety net gets below.
    RunFor(0.8);
    EXPECT_FALSE(board->IsPlayerMoveDone());
}

TEST_F(TouchTest, TheSafetyNetFinishesAMoveThatNobodyAskedFor) {
    StartWithOneMove();
    board->PlayerMoveDone();
    RunFor(4.5);
    EXPECT_FALSE(board->IsPlayerMoveDone());
}

TEST_F(TouchTest, AFreeSwapWithoutAMatchSpendsNoMove) {
    rules.canSwapWithoutMatch = true;
    Start({"r g"});
    Play({0, 0}, {1, 0});
    EXPECT_EQ(Picture(), (BoardPicture{"g r"}));
    EXPECT_EQ(board->GetUsedMoveCount(), 0u);
}

TEST_F(TouchTest, AHintLightsAMoveAfterSixSecondsUntilThePlayerActs) {
    StartWithOneMove();
    RunFor(5.5);
    EXPECT_FALSE(SpotAt(1, 1)->IsPulsing());
    RunFor(1);
    EXPECT_TRUE(SpotAt(1, 1)->IsPulsing());
    EXPECT_TRUE(SpotAt(1, 2)->IsPulsing());
    Hold({0, 0}, {-1, 0});
    EXPECT_FALSE(SpotAt(1, 1)->IsPulsing());
}

TEST_F(TouchTest, ABoardWithoutMovesShufflesItself) {
    Start({"_ _ _ _", "_ _ _ _", "_ _ _ _"});
    ASSERT_FALSE(board->AnyValidMoves());
    ASSERT_TRUE(RunUntil([&] { return board->IsShuffleDying(); }, 5));
    // Waiting for the end alone would succeed at once, before the shuffle had begun.
    ASSERT_TRUE(RunUntil([&] { return !board->IsShuffleDying(); }, 5));
    EXPECT_TRUE(board->AnyValidMoves());
    EXPECT_EQ(board->GetShuffleCount(), 1u);
    Settle();
    ExpectItemsOnTheirCells();
}

} // namespace
} // namespace flonk
