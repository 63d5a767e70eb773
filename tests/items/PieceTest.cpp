/*
 * Plays single pieces on small drawn boards and checks what zaps, and matches beside them, do. A
 * test fills legend, which ties picture letters to item specs, before Start builds the board from
 * the picture. Colours the picture leaves open are read from the items at run time and handed to
 * Put. The tests then drive the board by zaps, matches and passed turns, and read it back as a
 * picture, a score or zap counts. Rows count from the bottom, so the last line of a picture is row
 * 0.
 */
#include "engine/draw/SpriteRenderer.h"
#include "items/SpecialsTest.h"
#include "items/machines/FactoryItem.h"
#include "items/machines/MagnetItem.h"
#include "items/pieces/DiscItem.h"
#include "items/pieces/TwingotItem.h"

namespace flonk {
namespace {

using PieceTest = SpecialsTest;

TEST_F(PieceTest, ADiscsThirdZapClearsItsColourAsIfMatched) {
    legend = {{"D", {"discitem"}}, {"F", {"featheritem"}}};
    Start({"D # . # . F # ."});
    const std::string color = ItemAt(0, 0)->GetColor();
    Put({2, 0}, color);
    Put({4, 0}, color);
    // The far symbol must differ from the disc's colour, so it turns blue when the disc is itself
    // red.
    Put({7, 0}, color == "red" ? "blue" : "red");

    Zap({0, 0});
    Zap({0, 0});
    EXPECT_EQ(CountOf("symbol"), 3);
    EXPECT_EQ(board->GetScore(), 0u);
    Zap({0, 0});
    // The pattern "." matches any flavour, so this is every item left. The feather at column 5
    // must be gone too: it touches the cleared symbol at column 4.
    EXPECT_EQ(board->GetItemList("."), std::vector{ItemAt(7, 0)});
    EXPECT_EQ(Zapped(color), 3u);
}

// Only its picture waits for the squeeze to end.
TEST_F(PieceTest, ADiscReportsItsFirstZapsAtOnceAndGoesOffAtOnceOnItsThird) {
    legend = {{"D", {"discitem"}}};
    Start({"D # ."});
    const auto disc = ItemAt<DiscItem>(0, 0);
    const auto picture = disc->Find("spriteRenderer").As<SpriteRenderer>();
    Put({2, 0}, disc->GetColor());
    for (int zap = 1; zap <= 2; ++zap) {
        SCOPED_TRACE(zap);
        bool isDone = false;
        board->ZapSpotItem(0, 0, [&] { isDone = true; });
        RunFrame();
        EXPECT_TRUE(isDone);
        // One frame is enough for the callback but not for the sprite: on the first zap it still
        // shows stage0 here, and stage1 0.3 seconds later.
        EXPECT_EQ(picture->sprite, Sprite(fmt::format("items/disc/stage{}", zap - 1)));
        RunFor(0.3);
        EXPECT_EQ(picture->sprite, Sprite(fmt::format("items/disc/stage{}", zap)));
    }
    board->ZapSpotItem(0, 0, {});
    // No frame has run since the third zap, so the mark must be set within that call.
    EXPECT_TRUE(SpotAt(2, 0)->IsPreZapping()) << "its pellet is on the way";
    Settle();
    EXPECT_EQ(Picture(), (BoardPicture{". # ."}));
}

// With nothing of its colour about it is gone at once, and the second sound of its last zap comes all the same.
TEST_F(PieceTest, ADiscThatGoesOffAloneStillSoundsItsLastZap) {
    legend = {{"D", {"discitem"}}};
    Start({"D # ."});
    Zap({0, 0});
    Zap({0, 0});
    // Made after the first two zaps, so that the list holds the sounds of the third alone.
    const SoundCapture sounds;
    Zap({0, 0});
    EXPECT_EQ(Picture(), (BoardPicture{". # ."}));
    EXPECT_EQ(sounds.Names(), (std::vector<std::string>{"itemZap", "discItem3", "itemZap"}));
}

TEST_F(PieceTest, ADiscWithPelletsReplacesOnlyPlainItems) {
    // A legend entry gives flavour, colour and extra JSON, in that order.
    legend = {{"D", {"discitem", "", R"({"pelletFlavor":"featheritem"})"}}};
    Start({"D # . # ."});
    Put({2, 0}, ItemAt(0, 0)->GetColor());
    // It shares the disc's colour, so only its flavour sets it apart from the symbol at column 2.
    Put({4, 0}, ItemAt(0, 0)->GetColor(), "hzap");
    for (int zap = 0; zap < 3; ++zap)
        Zap({0, 0});
    EXPECT_EQ(ItemAt(2, 0)->flavor, "featheritem");
    EXPECT_EQ(ItemAt(4, 0)->flavor, "hzap");
}

TEST_F(PieceTest, AFactoryIsChargedThenFiresAtFiveCellsAndTurns) {
    legend = {{"Y", {"factoryitem", "", ToJson(FactoryItemExtraSpec{2, "", "left", "ccw"})}}};
    Start({"_ _ _", "_ Y _", "_ _ _"});
    const Ref<FactoryItem> factory = ItemAt<FactoryItem>(1, 1);
    // The matched cell lies left of the factory, which is hit as a neighbour. This first of two
    // matches leaves it dormant.
    MatchAt({0, 1});
    PassTurn();
    EXPECT_TRUE(factory->IsDormant());
    EXPECT_EQ(factory->GetTargetSide(), "left");

    MatchAt({0, 1});
    EXPECT_EQ(Zapped("factoryitem"), 1u);
    EXPECT_EQ(board->GetScore(), 0u);
    PassTurn();
    MatchAt({0, 1});
    EXPECT_EQ(after, (BoardPicture{"_ _ _", ". Y .", ". . ."}));

    Settle();
    PassTurn();
    EXPECT_EQ(factory->GetTargetSide(), "right");
    // The count starts at 2 and three matches have hit it: 2 - 3 is -1, which wraps to this value
    // in 32-bit unsigned arithmetic.
    EXPECT_EQ(factory->GetConfig().stageCount, 4'294'967'295u);
    // A clone has to carry over both the waking and the side reached so far, not the values of the
    // spec.
    const Ref<FactoryItem> clone = factory->Clone().As<FactoryItem>();
    EXPECT_FALSE(clone->IsDormant());
    EXPECT_EQ(clone->GetTargetSide(), "right");
}

// As when a colour zap clears a colour: nobody waits for the neighbours, and the pass of the move meets them at work.
TEST_F(PieceTest, TheTurnEndsOnceNeighboursThatNobodyWaitedForAreDone) {
    legend = {{"Y", {"factoryitem", "", ToJson(FactoryItemExtraSpec{2, "", "left", ""})}}};
    Start({"_ Y _"});
    int turnCount = 0;
    board->AddPostMoveListener({board, [&] { ++turnCount; }});
    board->PlayerMoveDone();
    // The empty callback means that nothing waits for the factory, which is still at work when the
    // turn tries to end.
    board->NotifyMatchListeners({{0, 0}}, {});
    board->SetNeedMatch();
    RunFor(1);
    // Zero would mean a turn that hangs, two a turn that ended twice.
    EXPECT_EQ(turnCount, 1);
    EXPECT_FALSE(log.Contains("IdleSafetyNet found unfinished"));
}

TEST_F(PieceTest, AFactoryBuildsUpBlockersAndRestsBetweenShots) {
    legend = {{"Y", {"factoryitem", "", ToJson(FactoryItemExtraSpec{1, "breakdownblocker", "", ""})}}};
    Start({"_ Y r-"});
    ZapInPlace({1, 0});
    for (int shot = 0; shot < 3; ++shot) {
        // A zap during the rest would be refused and add no layer, so each shot waits until the
        // factory can be hit again.
        ASSERT_TRUE(RunUntil([&] { return ItemAt(1, 0)->IsZappable(); }));
        ZapInPlace({1, 0});
    }
    EXPECT_FALSE(ItemAt(1, 0)->IsZappable());
    // The waking zap adds nothing; the three shots after it give one layer each.
    EXPECT_EQ(ItemAt<StagedItem>(0, 0)->GetStageCount(), 3u);
    EXPECT_EQ(ItemAt(2, 0)->flavor, "hzap");
}

// A zap that reaches an active factory while it cools is turned away at once, and is not counted as a shot.
TEST_F(PieceTest, AFactoryTurnsAwayAZapWhileItCools) {
    legend = {{"Y", {"factoryitem", "", ToJson(FactoryItemExtraSpec{1, "", "", ""})}}};
    Start({"_ Y _"});
    const Ref<FactoryItem> factory = ItemAt<FactoryItem>(1, 0);
    ZapInPlace({1, 0});
    ASSERT_FALSE(factory->IsDormant());
    // Tells whether the callback ran before Zap returned: true for a zap turned away, false for a
    // shot that takes time.
    const auto zapNow = [&] {
        bool done = false;
        factory->Zap([&] { done = true; });
        return done;
    };
    EXPECT_FALSE(zapNow()); // the first shot
    const unsigned stage = factory->GetConfig().stageCount;
    // The shot's own work ends before the cooling does, and the refused zap must fall between the
    // two.
    ASSERT_TRUE(RunUntil([&] { return !factory->IsZapAsyncing(); }));
    ASSERT_FALSE(factory->IsZappable()); // cooling still
    EXPECT_TRUE(zapNow());
    EXPECT_EQ(factory->GetConfig().stageCount, stage);
}

TEST_F(PieceTest, AFactorysShotAddsNoLayerToABlockerOnItsWayOut) {
    legend = {{"Y", {"factoryitem", "", ToJson(FactoryItemExtraSpec{1, "breakdownblocker", "", ""})}},
              {"X", {"breakdownblocker", "", R"({"stageCount":2})"}}};
    Start({"X Y r-"});
    ZapInPlace({1, 0});
    ASSERT_TRUE(RunUntil([&] { return ItemAt(1, 0)->IsZappable(); }));
    const Ref<Item> blocker = ItemAt(0, 0);
    // Nothing waits for this zap, so the test can stop the clock while the shot is in flight.
    board->ZapSpotItemList({{1, 0}}, {});
    RunFor(0.4); // the squeeze is over, and the shot is on its way
    blocker->SetIsQueuedForDestroy();
    RunFor(1.5);
    // A shot that still counted would have made this 3.
    EXPECT_EQ(ItemAt<StagedItem>(0, 0)->GetStageCount(), 2u);
}

TEST_F(PieceTest, AMagnetIsFedItsColourToWinTheLevel) {
    legend = {{"M", {"magnetitem"}}};
    LevelData level = LevelFromPicture({"# . #", ". M .", "# . #"}, legend);
    level.levelGoalSpecs = {{"magnetitem", 3}};
    Start(level);
    const Ref<MagnetItem> magnet = ItemAt<MagnetItem>(1, 1);
    const std::string oldColor = magnet->GetAttractColor();
    Zap({1, 1});
    const std::string color = magnet->GetAttractColor();
    EXPECT_NE(color, oldColor);

    // The cell below keeps the old colour and must survive; the other three neighbours take the
    // new one and meet the goal of 3.
    Put({1, 0}, oldColor);
    for (const Cell cell : CellList{{0, 1}, {2, 1}, {1, 2}})
        Put(cell, color);
    PassTurn();
    EXPECT_EQ(CountOf("symbol"), 1);
    // Swallowed symbols count for the magnet, not for their own colour.
    EXPECT_EQ(Zapped(color), 0u);
    EXPECT_EQ(BoardDriver::Result(), "victory");
}

// Like a ready match, a neighbour of a magnet's colour would count toward the goal before the player has moved.
TEST_F(PieceTest, AFullBoardOpensWithNothingForItsMagnetsToSwallow) {
    legend = {{"M", {"magnetitem"}}};
    LevelData level = LevelFromPicture({". . . . . . .", ". M . . . M .", ". . . M . . .", ". M . . . M .",
                                        ". . . M . . .", ". M . . . M .", ". . . . . . ."},
                                       legend);
    level.precreateItems = true;
    level.levelGoalSpecs = {{"magnetitem", 30}};
    Start(level);
    Settle();
    EXPECT_EQ(Zapped("magnetitem"), 0u);
    // A 7 by 7 board less its 8 magnets.
    EXPECT_EQ(CountOf("symbol"), 49 - 8);
}

TEST_F(PieceTest, AZapItemThatAMagnetSwallowsGoesOffFromTheMagnetsCell) {
    legend = {{"M", {"magnetitem"}}, {"F", {"featheritem"}}};
    Start({"F # . # F", "F # M # F"});
    // Row 1 is the upper line, so this piece sits right above the magnet.
    Put({2, 1}, ItemAt<MagnetItem>(2, 0)->GetAttractColor(), "hzap");
    PassTurn();
    EXPECT_EQ(Picture(), (BoardPicture{". # . # .", "F # M # F"}));
}

TEST_F(PieceTest, CrystalsAndShellsChangeColourUntilTheirLastZap) {
    // The number is how many hits finish the piece, the last of which is a match.
    const std::pair<PictureItem, unsigned> cases[] = {
        {{"crystalitem", "", R"({"stageCount":2})"}, 2}, {{"crystalitem", "red", "{}"}, 5}, {{"shellitem"}, 3}};
    for (const auto& [kind, zaps] : cases) {
        SCOPED_TRACE(kind.flavor);
        legend = {{"C", kind}};
        Start({"C . ."});
        // Starting at 1 leaves one hit for the match below: a piece that takes 5 is zapped 4 times
        // here, for 4000 points.
        for (unsigned zap = 1; zap < zaps; ++zap) {
            const std::string color = ItemAt(0, 0)->GetColor();
            Zap({0, 0});
            EXPECT_NE(ItemAt(0, 0)->GetColor(), color);
        }
        EXPECT_EQ(board->GetScore(), 1000 * (zaps - 1));
        Put({1, 0}, ItemAt(0, 0)->GetColor());
        Put({2, 0}, ItemAt(0, 0)->GetColor());
        PassTurn();
        EXPECT_EQ(Picture(), (BoardPicture{". . ."}));
        EXPECT_EQ(Zapped(kind.flavor), 1u);
    }
}

TEST_F(PieceTest, ABlobTakesTheColourOfTheMatchBesideItAndThenMatches) {
    legend = {{"O", {"blobitem"}}};
    Start({"g g b g . .", "# # O # # #"});
    // The swap puts green at column 2 and completes three in a row, right above the blob.
    Play({2, 1}, {3, 1});
    EXPECT_EQ(ItemAt(2, 0)->GetColor(), "green");
    EXPECT_TRUE(ItemAt(2, 0)->IsMatchable());
    // Taken after the match, so that its points stay out of the 3000.
    const unsigned score = board->GetScore();
    Zap({2, 0});
    EXPECT_EQ(board->GetScore() - score, 3000u);
    EXPECT_EQ(Zapped("blobitem"), 1u);
}

TEST_F(PieceTest, ATwingotAnswersOnlyToTheHalfThatFacesTheMatch) {
    legend = {{"T", {"twingotitem"}}};
    Start({". T ."});
    const Ref<TwingotItem> twingot = ItemAt<TwingotItem>(1, 0);
    const std::string left = twingot->GetColorFacing(Side::Left);
    // The symbol on the right gets the colour of the left half, so the first match must leave the
    // twingot alone.
    Put({2, 0}, left);
    MatchAt({2, 0});
    ASSERT_TRUE(twingot);

    PassTurn();
    PassTurn();
    EXPECT_EQ(twingot->GetColorFacing(Side::Right), left);
    MatchAt({2, 0});
    // The Ref turns false once its item is gone, which shows that the same match now reached the
    // facing half.
    EXPECT_FALSE(twingot);
    EXPECT_EQ(board->GetScore(), 2000u);
}

TEST_F(PieceTest, RankleBoxesSupplyWhatTheGoalsLack) {
    legend = {{"?", {"ranklebox"}},   {"C", {"crystalitem"}}, {"T", {"twingotitem"}},
              {"F", {"featheritem"}}, {"O", {"blobitem"}},    {"E", {"shellitem"}}};
    LevelData level = LevelFromPicture({"? # ? # ? # ? # C # T # F # O # E"}, legend);
    // The board already has one of each, so two feathers, one blob and one shell are lacking: four
    // items for four boxes.
    level.levelGoalSpecs = {
        {"crystalitem", 1}, {"twingotitem", 1}, {"featheritem", 3}, {"blobitem", 2}, {"shellitem", 2}};
    Start(level);
    for (int col = 0; col < 8; col += 2)
        Zap({col, 0});
    EXPECT_EQ(CountOf("featheritem"), 3);
    EXPECT_EQ(CountOf("blobitem"), 2);
    EXPECT_EQ(CountOf("shellitem"), 2);

    // The limit of 20 ends the loop even if the level is never won.
    for (int zap = 0; zap < 20 && BoardDriver::Result().empty(); ++zap)
        Zap(board->GetItemList(".").at(0)->GetCell());
    EXPECT_EQ(BoardDriver::Result(), "victory");
}

TEST_F(PieceTest, ARankleBoxBehindAGrillNeverHoldsABlocker) {
    legend = {{"?", {"ranklebox"}}};
    std::set<std::string> contents;
    // What a box holds varies, so the set gathers the results of many fresh boards.
    for (int tries = 0; tries < 20; ++tries) {
        LevelData level = LevelFromPicture({"?"}, legend);
        level.spotSpecs = {GrillSpec(0, 0, "grillcascade", 3)};
        Start(level);
        ZapInPlace({0, 0});
        contents.insert(ItemAt(0, 0)->flavor);
    }
    // A std::set is sorted, hence the alphabetical order. All three must turn up within the 20
    // tries, and nothing else.
    EXPECT_THAT(contents, testing::ElementsAre("blobitem", "featheritem", "shellitem"));
}

} // namespace
} // namespace flonk
