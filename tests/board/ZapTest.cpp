/*
 * Plays small boards drawn as text pictures and checks what zaps do to pieces, grills, counts and
 * listeners. Start builds the board from a picture, or from level data to which a test has first
 * added spots, goals or emitters. Listeners are hooked up after Start, because they need its
 * board, and before the zap or move that they watch. The outcome is then read back as a picture, a
 * count or a cell, where the last string of a picture is row 0 and columns count from the left.
 */
#include "engine/scene/Time.h"
#include "items/pieces/DiscItem.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class ZapTest : public BoardTest {
protected:
    ZapTest() { rules.canSwapWithoutMatch = true; }
};

TEST_F(ZapTest, BigMatchesLeaveTheirZapItemWhereTheDragEnded) {
    // Once the red of (2, 1) has moved down, row 0 of the first picture reads "_ r r r r", four in
    // a line for a vzap, and that of the second "r r r r r", five for an szap.
    struct Case {
        BoardPicture picture;
        std::string flavor;
    };
    // The red item at (2, 1) is dragged down.
    const Case cases[] = {
        {{"_ _ r _ _", "_ r g r r"}, "vzap"},
        {{"_ _ r _ _", "r r g r r"}, "szap"},
    };
    for (const auto& [picture, flavor] : cases) {
        Start(picture);
        BoardDriver::Drag({2, 1}, {2, 0});
        ASSERT_TRUE(RunUntil([&] { return !board->GetItemList(flavor).empty(); }, 3));
        EXPECT_EQ(board->GetItemList(flavor).front()->GetCell(), (Cell{2, 0}));
    }

    // And here the one at (0, 0) to the right.
    const Case corners[] = {
        {{"_ r r _", "r g r _"}, "tzap"},
        {{"_ r _ _", "_ r _ _", "r g r r"}, "azap"},
    };
    // Swapping (0, 0) with (1, 0) makes the reds of the first picture a 2x2 square in columns 1
    // and 2. In the second they form an L, three up column 1 and three along row 0, that share (1,
    // 0).
    for (const auto& [picture, flavor] : corners) {
        Start(picture);
        Play({0, 0}, {1, 0});
        EXPECT_EQ(ItemAt(1, 0)->flavor, flavor);
    }
}

TEST_F(ZapTest, ZapItemsInTheLineOfFireGoOffOneAfterAnother) {
    Start({"r- _ g| _ b|"});
    std::vector<double> times;
    board->AddZapCountListener({board, [&](const std::string& key, unsigned, Ref<Item>) {
                                    // A zapped item counts under several keys, a green vzap under
                                    // "green" as well, so one key is picked to get one time per
                                    // item.
                                    if (key == "vzap")
                                        times.push_back(Time::Now());
                                }});
    std::vector<bool> waiting;
    board->delayedZapStateListeners.Add({board, [&](bool state) { waiting.push_back(state); }});
    Zap({0, 0});

    ASSERT_EQ(times.size(), 2u);
    EXPECT_THAT(times[1] - times[0], DoubleNear(0.3, 0.04));
    // Two zaps wait here, yet the state is told once when the waiting starts and once when it
    // ends.
    EXPECT_THAT(waiting, ElementsAre(true, false));
    EXPECT_EQ(Picture(), (BoardPicture{". . . . ."}));
}

// Zap items that a zap sets off go off 0.3 s apart to the frame: at 60 frames a second, 18 and 36 frames after they
// were queued.
TEST_F(ZapTest, SetOffZapItemsGoOffOnTheFrameTheirDelayEnds) {
    Start({"r- _ g| _ b|"});
    std::uint64_t queuedFrame = 0;
    board->delayedZapStateListeners.Add({board, [&](bool waiting) {
                                             if (waiting)
                                                 queuedFrame = Time::FrameCount();
                                         }});
    std::vector<std::uint64_t> framesAfterQueued;
    board->AddZapCountListener({board, [&](const std::string& key, unsigned, Ref<Item>) {
                                    if (key == "vzap")
                                        framesAfterQueued.push_back(Time::FrameCount() - queuedFrame);
                                }});
    Zap({0, 0});
    EXPECT_THAT(framesAfterQueued, ElementsAre(18, 36));
}

TEST_F(ZapTest, AZapWaitsForItsListeners) {
    Start({"r"});
    VoidDelegate listenerDone;
    // Keeps the callback instead of calling it, which holds the zap open until the test lets it
    // go.
    board->AddZapListener({board, [&](Ref<Item>, VoidDelegate done) { listenerDone = done; }});
    int doneCount = 0;
    board->ZapSpotItem(0, 0, [&] { ++doneCount; });
    RunFor(1);
    EXPECT_EQ(doneCount, 0);
    listenerDone();
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(board->GetActiveZapCount(), 0);
}

TEST_F(ZapTest, AGrillWearsWithItsItemAndALockGrillInsteadOfIt) {
    LevelData level = LevelFromPicture({"g # b", "r # ."});
    level.spotSpecs.push_back(GrillSpec(0, 0, "grillcascade", 3));
    level.spotSpecs.push_back(GrillSpec(2, 1, "grillnocascade", 2));
    Start(level);

    Zap({2, 1});
    EXPECT_EQ(Picture(), (BoardPicture{"g # b", "r # ."}));
    EXPECT_EQ(board->GetScore(), 1000u);
    // The first zap took one of the grill's two stages and left the blue item in its place. This
    // one takes the last, and the item, itself unhurt, drops to (2, 0).
    Zap({2, 1});
    EXPECT_EQ(Picture(), (BoardPicture{"g # .", "r # b"}));
    EXPECT_EQ(board->GetPlayerZapCount("grillnocascade"), 1u);

    // The first zap also removes the red item and the green one drops in; the second removes that,
    // which leaves the cell empty. The stages stop at 0 instead of going below.
    for (const int stagesLeft : {2, 1, 0, 0}) { // the last two zaps hit an empty cell
        Zap({0, 0});
        EXPECT_EQ(SpotAt(0, 0)->GetGrillRemStages(), stagesLeft);
    }
    EXPECT_EQ(board->GetPlayerZapCount("grillcascade"), 1u);
    EXPECT_FALSE(SpotAt(0, 0)->IsPreZapping());
}

// The match pass of a move finds the grill still squeezing, and asks for nothing more.
TEST_F(ZapTest, TheTurnEndsOnceAGrillThatWasSqueezingDuringTheMoveIsDone) {
    LevelData level = LevelFromPicture({"_ r _", "r g r", "b b g"});
    level.spotSpecs.push_back(GrillSpec(2, 0, "grillnocascade", 7));
    Start(level);
    int turnCount = 0;
    board->AddPostMoveListener({board, [&] { ++turnCount; }});

    BoardDriver::Drag({1, 2}, {1, 1});
    RunFor(0.3);
    board->ZapSpotItemList({{2, 0}}, {});
    RunFor(1);
    EXPECT_EQ(turnCount, 1);
    EXPECT_FALSE(log.Contains("IdleSafetyNet found unfinished"));
}

// A column goes off under a line that a match pass is about to find: the pass meets the disc under a pellet and asks
// for nothing. Whoever set it off waits for more than its zaps (a powerup, for the pieces that its item charges), so
// the zaps ask for the next pass themselves when they end.
TEST_F(ZapTest, ALineThatAZapHeldUpIsMatchedWhenTheZapsEndThoughTheirCallerWaitsOn) {
    using SetOff = std::function<void(Board&, VoidDelegate)>;
    const std::pair<const char*, SetOff> cases[] = {
        {"a column zap", [](Board& board, VoidDelegate done) { board.ZapSpotItem(2, 1, std::move(done)); }},
        {"a row zap made on it, as by a powerup",
         [](Board& board, VoidDelegate done) {
             const Ref<Item> made = board.CreateSpotItem(2, 1, "hzap", "red", false, "", true, true);
             board.SpotCombineItemsImmediate(made, 2, 1, std::move(done));
         }},
    };
    legend = {{"D", {"discitem"}}};
    for (const auto& [name, setOff] : cases) {
        SCOPED_TRACE(name);
        Start({"_ _ r|", "_ _ D"});
        const std::string color = ItemAt(2, 0)->GetColor();
        // The line is completed by hand after Start, in the disc's own color, so that it stands
        // unmatched until the test asks for a match pass.
        for (const int col : {0, 1})
            board->DestroyThenCreateSpotItem(col, 0, "symbol", color);

        bool isDone = false;
        setOff(*board, [&] { isDone = true; });
        // Asked for straight after the zaps are set off, so that the pass comes while they still
        // hold the disc.
        board->SetNeedMatch();
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
        RunFor(0.5);
        EXPECT_FALSE(board->AnyMatchesAvailable());
        EXPECT_EQ(ItemAt<DiscItem>(2, 0)->GetStage(), 2) << "the column and the match";
    }
}

TEST_F(ZapTest, ASwivelGrillOpensAndClosesWithEachMove) {
    LevelData level = LevelFromPicture({"r", "."});
    level.spotSpecs = {GrillSpec(0, 1, "grilltogglecascade", 3, "randomnocascade")};
    Start(level);
    EXPECT_EQ(Picture(), (BoardPicture{"r", "."}));
    PassTurn();
    EXPECT_EQ(Picture(), (BoardPicture{".", "r"}));
    // The extra tells the present state: the spec's "randomnocascade" has become "randomcascade"
    // after one move.
    EXPECT_EQ(SpotAt(0, 1)->GetExtra(), R"({"grillStageCount":3,"grillToggleInitCascade":"randomcascade"})");
    PassTurn();
    EXPECT_TRUE(SpotAt(0, 1)->SuppressItemCascade());
}

TEST_F(ZapTest, ItemsCountUnderTheirKindAndColorOnceAndSpotsOnce) {
    LevelData level = LevelFromPicture({"r . .", "r- r g"});
    level.levelGoalSpecs = {{"zapspots", 9}};
    Start(level);
    const Ref<Item> first = ItemAt(0, 0);
    Zap({0, 0});
    board->IncItemZapCount(first);
    ASSERT_EQ(board->GetItemList("symbol").size(), 1u);
    Zap(board->GetItemList("symbol").front()->GetCell());

    // The row zap counts the hzap, a red and a green symbol on three spots. The red symbol from
    // (0, 1) then falls and is zapped on a spot already counted, so red reaches 3 and zapspots
    // stays at 3.
    const std::map<std::string, unsigned> counts = {{"hzap", 1}, {"symbolred", 2}, {"symbolgreen", 1},
                                                    {"red", 3},  {"green", 1},     {"zapspots", 3}};
    EXPECT_EQ(board->GetPlayerZapCountMap(), counts);
}

TEST_F(ZapTest, ASpawnReplacesOnlyAPlainItemAndCountsIt) {
    LevelData level = LevelFromPicture({"r b| g"});
    const EmitItemSpec azap{.flavor = "azap", .color = "green", .rate = 100};
    level.emitterSpecs = {{0, 0, "spawn", "", "", {azap}}, {1, 0, "spawn", "", "", {azap}}, {2, 0, "spawn", "blue"}};
    Start(level);
    PassTurn();
    // The plain red item gives way to the azap. The vzap stays because it is not plain, and the
    // last emitter names a color but no item, so the green item stays too.
    EXPECT_EQ(Picture(), (BoardPicture{"g* b| g"}));
    EXPECT_EQ(board->GetPlayerZapCount("red"), 1u);
    EXPECT_FALSE(SpotAt(0, 0)->IsSpawning());
}

TEST_F(ZapTest, AnItemStaysWhenItsReplacementCannotBeMade) {
    ExpectProblem("no prefab for item flavor nonsense");
    Start({"r"});
    EXPECT_FALSE(board->DestroyThenCreateSpotItem(0, 0, "nonsense", ""));
    EXPECT_EQ(Picture(), (BoardPicture{"r"}));
}

// A piece that only notes the matches that it hears of.
class Eavesdropper : public Item {
public:
    Eavesdropper() : Item("eavesdropper") {}
    bool IsMatchListener() const override { return true; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override {
        heard.push_back({matchCol, matchRow});
        done();
    }

    CellList heard;
};

TEST_F(ZapTest, ANeighbourHearsOfEachMatchOnce) {
    Start({"r . _", "r r _"});
    const auto listener = board->Add<Eavesdropper>("listener");
    listener->Init("", 1, 1, SpotAt(1, 1), board, false, "");
    board->SyncSpotItem(1, 1, listener);

    // (0, 0) is diagonal to the listener and (7, 7) off the board. (0, 1) and (1, 0) both touch
    // it, but one call tells it once, with the first of them.
    board->NotifyMatchListeners({{0, 0}, {0, 1}, {1, 0}, {7, 7}}, {});
    // A match that takes in the listener's own cell is no news from a neighbour, so this adds
    // nothing.
    board->NotifyMatchListeners({{1, 1}, {1, 0}}, {});
    board->NotifyMatchListenersSinglePos(2, 1, {});
    EXPECT_EQ(listener->heard, (CellList{{0, 1}, {2, 1}}));
}

} // namespace
} // namespace flonk
