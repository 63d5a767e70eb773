/*
 * Plays small drawn boards to pin down how blockers lose layers, move, group and let go of what
 * they hold. A legend and a picture describe a board, whose last line is row 0; matches and zaps
 * act on it, and the tests compare layers, score, counts, log lines or the resulting picture. A
 * table of default behaviour is checked against the registered blockers first, and the later tests
 * take up single rules, such as claims on cells or a restart in mid-move.
 */
#include "board/play/WanderPlans.h"
#include "engine/scene/Stage.h"
#include "hub/SceneNames.h"
#include "hub/themes/KindTraits.h"
#include "items/SpecialsTest.h"
#include "items/blockers/BundleItem.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/blockers/LockItem.h"
#include "items/blockers/SlipStickBlockerItem.h"
#include "items/blockers/SneakyBlockerItem.h"
#include "items/pieces/CrystalItem.h"
#include "sim/BoardSim.h"
#include "sim/BoardSimState.h"

namespace flonk {
namespace {

class BlockerTest : public SpecialsTest {
protected:
    unsigned LayersAt(int col, int row) const { return ItemAt<StagedItem>(col, row)->GetStageCount(); }

    // Starts the end of a turn, and stops as soon as the condition holds. Chance may want several turns.
    void PassTurnsUntil(const std::function<bool()>& condition) {
        // Each round ends one turn and then gives the condition time to come true, so a move that
        // is left to chance gets up to fifteen tries.
        for (int turn = 0; turn < 15; ++turn) {
            board->PlayerMoveDone();
            board->SetNeedMatch();
            if (RunUntil(condition, 2))
                return;
        }
        // FAIL leaves this method only; the test that called it goes on to its next line.
        FAIL() << "it never happened";
    }
};

// The buckles are named by their first letters.
PictureItem Bundle(unsigned layers, std::string_view buckles, const std::string& content = "featheritem") {
    const auto has = [&](char side) { return buckles.find(side) != buckles.npos; };
    // The fields are filled by position, with the sides in the order left, top, right, bottom,
    // whatever the order of the letters in the text.
    return {"bundleitem", "", ToJson(BundleItemExtraSpec{layers, has('l'), has('t'), has('r'), has('b'), content})};
}

PictureItem Ghost(unsigned layers, const std::string& target, unsigned seq = 0) {
    return {"ghostblocker", "", ToJson(GhostBlockerItemExtraSpec{layers, 9, target, seq})};
}

// What a hit does to a blocker.
enum class Hit {
    nothing,
    aLayer,
    aLayerAndFollows, // and it then moves into the matched cell
};

// What each blocker does as a level places it with no settings: the layers that it has, what it pays for
// each, what a match beside it and a zap do, and whether its last layer frees an item that it holds.
struct BlockerRow {
    unsigned layers;
    unsigned scoreALayer;
    Hit match;
    Hit zap;
    bool freesItsItem;
};

// The test below walks the registered kinds and looks each up here, so a row whose kind is not
// registered goes unused.
const std::map<std::string, BlockerRow> blockers = {
    {"breakdownblocker", {5, 1000, Hit::aLayer, Hit::aLayer, false}},
    {"slipstickblocker", {5, 1000, Hit::aLayer, Hit::aLayer, false}},
    {"locktranslucent", {5, 1000, Hit::aLayer, Hit::aLayer, true}},
    {"bundleitem", {5, 1000, Hit::aLayer, Hit::aLayer, true}},
    {"ghostblocker", {5, 1000, Hit::nothing, Hit::aLayer, false}},
    {"sneakyblocker", {5, 1000, Hit::aLayerAndFollows, Hit::aLayer, false}},
};

unsigned LayersTaken(Hit hit) {
    return hit == Hit::nothing ? 0 : 1;
}

std::string InWords(unsigned layers) {
    return layers == 0 ? "no layer" : layers == 1 ? "a layer" : fmt::format("{} layers", layers);
}

// The look-ahead takes a blocker by its class: it too must see a match beside it take a layer, or not.
TEST_F(BlockerTest, EveryBlockerDoesWhatItsRowSays) {
    Start({"."});
    std::vector<std::string> registered;
    // An item is really made for each kind that passes the trait check, because whether it is a
    // blocker shows in its class.
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        if (!(kind.traits.omits & (kindOmits::editor | kindOmits::pellet)) &&
            board->CreateSpotItem(0, 0, kind.flavor, "red").As<BlockerItem>())
            registered.push_back(kind.flavor);
    ASSERT_GE(registered.size(), 6u);
    for (const std::string& flavor : registered) {
        SCOPED_TRACE(flavor);
        const auto found = blockers.find(flavor);
        if (found == blockers.end()) {
            ADD_FAILURE() << flavor << " has no row in the table of what each blocker does "
                          << "(tests/items/BlockerTest.cpp): give it its layers, its score for each, and what a match "
                          << "beside it and a zap do";
            continue;
        }
        const BlockerRow& row = found->second;
        legend = {{"X", {flavor}}};
        Start({"r X"});
        const unsigned layers = LayersAt(1, 0);
        EXPECT_EQ(layers, row.layers) << flavor << " has " << InWords(layers) << ": a blocker has five unless its "
                                      << "constructor calls SetStageCount";

        MatchAt({0, 0});
        // A blocker that follows the match now stands where the red was, so the checks from here
        // on use that cell.
        const Cell at = row.match == Hit::aLayerAndFollows ? Cell{0, 0} : Cell{1, 0};
        ASSERT_EQ(ItemAt(at.col, at.row)->flavor, flavor) << flavor << " is not where a match beside it leaves it";
        unsigned left = LayersAt(at.col, at.row);
        EXPECT_EQ(layers - left, LayersTaken(row.match))
            << flavor << ": a match beside it takes " << InWords(layers - left);
        // The stage limit ends the loop for a blocker that zaps do not wear down. With the usual 5
        // layers, a match leaves 4 and four zaps follow; the ghost ignores the match and takes
        // five.
        for (int zaps = 0; left > 0 && zaps < StagedItem::stageLimit; ++zaps) {
            ZapInPlace(at);
            const Ref<Item> item = ItemAt(at.col, at.row);
            const unsigned now = item && item->flavor == flavor ? LayersAt(at.col, at.row) : 0;
            EXPECT_EQ(left - now, LayersTaken(row.zap)) << flavor << ": a zap takes " << InWords(left - now);
            left = now;
        }
        EXPECT_EQ(board->GetScore(), layers * row.scoreALayer)
            << flavor << " pays " << board->GetScore() << " for " << InWords(layers)
            << ": a blocker pays 1000 a layer unless it overrides GetZapScoreValue";
        EXPECT_EQ(static_cast<bool>(ItemAt(at.col, at.row)), row.freesItsItem)
            << flavor << (row.freesItsItem ? " frees nothing" : " leaves an item") << " when its last layer goes";

        const LevelData level = LevelFromPicture({"X # r #", "r r g r"}, legend);
        Build(level);
        BoardSim lookAhead(*board, {}, 1, 1.0f, false);
        // The swap brings the red down into row 0, which becomes r r r r, and X stands in row 1
        // right above its first cell.
        lookAhead.SimSwapItems(2, 1, 2, 0);
        EXPECT_EQ(lookAhead.GetCurrState().GetZapCount(flavor) > 0, row.match != Hit::nothing)
            << flavor << ": the look-ahead sees a match beside it "
            << (row.match != Hit::nothing ? "take no" : "take a")
            << " layer; a blocker that a match leaves alone says so with IsMatchListener";
    }
}

TEST_F(BlockerTest, BlockersLoseALayerToEachHitAndLeaveTheirSpotUnzapped) {
    for (const std::string flavor :
         {"breakdownblocker", "slipstickblocker", "sneakyblocker", "locktranslucent", "bundleitem"}) {
        SCOPED_TRACE(flavor);
        legend = {{"X", {flavor, "", R"({"stageCount":3})"}}};
        Start({"r X"});
        MatchAt({0, 0});
        ZapInPlace({1, 0});
        EXPECT_EQ(LayersAt(1, 0), 1u);
        MatchAt({0, 0});
        EXPECT_EQ(after, (BoardPicture{"r ."})); // without their keys, the two containers hold nothing
        EXPECT_EQ(board->GetScore(), 3000u);
        EXPECT_EQ(Zapped(flavor), 1u);
        EXPECT_FALSE(SpotAt(1, 0)->IsZapped());
    }
}

TEST_F(BlockerTest, BuckledBundlesShareTheirLayersAndOpenTogether) {
    // A, B, C and D form one group: the lower buckle of B and the right one of C draw in D, which
    // names none itself. E stands beside D, but no buckle joins them.
    legend = {{"A", Bundle(1, "rbl")}, {"B", Bundle(2, "lb")}, {"C", Bundle(1, "tr")},
              {"D", Bundle(1, "")},    {"E", Bundle(1, "")},   {"F", {"featheritem"}}};
    Start({"A B #", "C D E"});
    EXPECT_FALSE(ItemAt<BundleItem>(0, 1)->GetBuckle(Side::Left));
    EXPECT_TRUE(ItemAt<BundleItem>(1, 0)->GetBuckle(Side::Top));
    EXPECT_FALSE(ItemAt<BundleItem>(1, 0)->GetBuckle(Side::Right));

    board->ZapSpotItemList({{0, 0}, {1, 1}}, {});
    Settle();
    // Both hits land in the same group and cost it one layer, which its four bundles pay at 1000
    // each. D was drawn with 1 layer and still has 1, as the group took over the 2 of B.
    EXPECT_EQ(board->GetScore(), 4000u);
    EXPECT_EQ(LayersAt(1, 0), 1u);

    Zap({1, 0});
    EXPECT_EQ(CountOf("featheritem"), 4);
    EXPECT_EQ(LayersAt(2, 0), 1u);
}

// The walk comes round to the first bundle's lower neighbour from the other side, and that one says so.
TEST_F(BlockerTest, ARingOfBundlesIsOneGroupThatOpensTogether) {
    legend = {{"A", Bundle(1, "rb")}, {"B", Bundle(1, "lb")}, {"C", Bundle(1, "tr")}, {"D", Bundle(1, "tl")}};
    ExpectProblem("***Bundle.AssignGroupId called when already assigned");
    Start({"A B", "C D"});
    EXPECT_EQ(log.Count("Bundle.AssignGroupId called when already assigned"), 1);
    Zap({1, 0});
    EXPECT_EQ(CountOf("featheritem"), 4);
}

TEST_F(BlockerTest, ABundleOrACrystalTakesOnlyAStageThatItHas) {
    legend = {{"A", Bundle(3, "")}, {"C", {"crystalitem", "red", R"({"stageCount":3})"}}};
    Start({"A C"});
    const auto bundle = ItemAt<BundleItem>(0, 0);
    const auto crystal = ItemAt<CrystalItem>(1, 0);
    // The 9 is one past the highest stage used below, and -1 is negative; both must leave the
    // three layers as they are.
    for (const int wrong : {-1, 9}) {
        bundle->SetStage(wrong);
        crystal->SetStage(wrong);
    }
    EXPECT_EQ(bundle->GetStageCount(), 3u);
    EXPECT_EQ(crystal->GetStageCount(), 3u);
    EXPECT_EQ(log.Count("BundleItem.SetStage invalid new stage"), 2);
    EXPECT_EQ(log.Count("CrystalItem.SetStage invalid new stage 9"), 1);

    bundle->SetStage(8);
    crystal->SetStage(8);
    // Stage 8 leaves one layer each, hence 2: a higher stage means fewer layers.
    EXPECT_EQ(bundle->GetStageCount() + crystal->GetStageCount(), 2u);
}

TEST_F(BlockerTest, ABundleThatIsHitAgainDuringItsGroupsZapStillOpensLater) {
    legend = {{"A", Bundle(2, "r")}, {"B", Bundle(2, "l")}};
    Start({"A B"});
    board->ZapSpotItem(0, 0, {});
    // Nothing settles between the two zaps, and the callbacks that the first left on this item are
    // dropped. Together they cost one layer, 2 to 1, and the group must not stay stuck: the next
    // zap opens both bundles.
    ItemAt(0, 0)->ClearNonZapAnimationEventCallbacks();
    board->ZapSpotItem(0, 0, {});
    Settle();
    EXPECT_EQ(LayersAt(0, 0), 1u);
    Zap({0, 0});
    EXPECT_EQ(CountOf("featheritem"), 2);
}

// A bundle that opens leaves the grid quietly; only a call without a bundle is told.
TEST_F(BlockerTest, TheBundleGridTakesItsBundlesAndRefusesNone) {
    legend = {{"A", Bundle(1, "")}};
    Start({"A"});
    const Ref<BundleItem> bundle = ItemAt<BundleItem>(0, 0);
    EXPECT_EQ(board->GetMasterBundle(0, 0), bundle);
    Zap({0, 0});
    EXPECT_FALSE(board->GetMasterBundle(0, 0));
    EXPECT_FALSE(log.Contains("Board.UnregisterBundle called"));

    board->RegisterBundle(nullptr);
    board->UnregisterBundle(nullptr);
    EXPECT_EQ(log.Count("Board.RegisterBundle called with null bundle"), 1);
    EXPECT_EQ(log.Count("Board.UnregisterBundle called with null bundle"), 1);
}

TEST_F(BlockerTest, ALockSettlesItsRandomItemAtOnceAndFreesThatVeryItem) {
    legend = {{"L", {"locktranslucent", "", ToJson(LockItemExtraSpec{1, "randomitem", "hzap", ""})}}};
    LevelData level = LevelFromPicture({"L"}, legend);
    // The scramble may change colours, so the test compares with the colour that the lock reports,
    // not with a fixed one.
    level.colorScramble = true;
    Start(level);
    const LockItemExtraSpec held = ItemAt<LockItem>(0, 0)->GetConfig();
    EXPECT_EQ(held.itemFlavor, "hzap");
    // The copy carries the item already settled on; written back as randomitem, it could turn into
    // something else.
    EXPECT_EQ(ItemAt(0, 0)->Clone()->GetExtra(), ToJson(held));
    ZapInPlace({0, 0});
    EXPECT_EQ(ItemAt(0, 0)->flavor, "hzap");
    EXPECT_EQ(ItemAt(0, 0)->GetColor(), held.itemColor);
}

TEST_F(BlockerTest, AnEmittedSlipStickSlidesForTwoWholeMovesAndSticksForTwo) {
    using State = SlipStickBlockerItem::State;
    LevelData level = LevelFromPicture({".", "r"});
    // The emitter stands in row 1, and the red below it keeps the blocker from sliding until that
    // red is zapped.
    level.emitterSpecs = {{0, 1, "", "none", "", {{"slipstickblocker", "", R"({"stageCount":2})", 100, 1}}}};
    Start(level);
    const Ref<SlipStickBlockerItem> blocker = ItemAt<SlipStickBlockerItem>(0, 1);
    // Draggable is asked before each turn and the state after it, so the blocker can still be
    // moved on entering its third turn and has become sticky by the end of it.
    for (const State state : {State::SlippyStrong, State::SlippyWeak, State::StickyStrong}) {
        EXPECT_TRUE(blocker->IsDraggable());
        PassTurn();
        EXPECT_EQ(blocker->GetSlipStickState(), state);
    }

    Zap({0, 0});
    PassTurn();
    EXPECT_EQ(blocker->row, 1);
    EXPECT_FALSE(blocker->IsDraggable());
    PassTurnsUntil([&] { return blocker->IsMoving(); });
    EXPECT_FALSE(blocker->IsDraggable());
    // The row changes as the slide starts, so it already reads 0 while the blocker is moving.
    EXPECT_EQ(blocker->row, 0);
}

TEST_F(BlockerTest, GhostsAreChargedByTheirTargetsInTheOrderOfTheirNumbers) {
    legend = {{"1", Ghost(2, "red", 1)}, {"2", Ghost(1, "hzap", 3)}};
    Start({"2 # 1 g # r # r # r # b-"});
    // None of these three hits costs a layer: ghost 1 wants reds, not a green matched beside it,
    // and ghost 2 is spared while ghost 1, with the lower number, is still there.
    MatchAt({3, 0});
    Zap({3, 0});
    Zap({0, 0});
    EXPECT_EQ(LayersAt(2, 0), 2u);
    EXPECT_EQ(LayersAt(0, 0), 1u);

    // Three reds are enough for the two layers of ghost 1. Once it is gone, ghost 2 becomes
    // zappable; its number 3 shows that the numbers may have gaps.
    board->ZapSpotItemList({{5, 0}, {7, 0}, {9, 0}}, {});
    Settle();
    EXPECT_EQ(Zapped("ghostblocker"), 1u);
    EXPECT_TRUE(ItemAt(0, 0)->IsZappable());
    Zap({11, 0});
    EXPECT_EQ(Zapped("ghostblocker"), 2u);
}

TEST_F(BlockerTest, AGhostWithoutATargetWantsAColourThatTheLevelHas) {
    legend = {{"G", Ghost(1, "")}};
    LevelData level = LevelFromPicture({"G # r # g # b"}, legend);
    level.colorRestrictNames = {"red", "green", "blue"};
    level.colorScramble = true;
    // The colour may come out differently each time, so several starts are tried. One item of each
    // colour is zapped, which must charge the ghost whichever it wants.
    for (int tries = 0; tries < 8; ++tries) {
        Start(level);
        board->ZapSpotItemList({{2, 0}, {4, 0}, {6, 0}}, {});
        Settle();
        EXPECT_EQ(Zapped("ghostblocker"), 1u);
    }
}

// On its way it holds the cell that it floats to, and nobody can claim that cell from it.
TEST_F(BlockerTest, AGhostFloatsDiagonallyButNotIntoALockAndHoldsItsTargetOnTheWay) {
    legend = {{"G", Ghost(1, "red")}, {"L", {"locktranslucent"}}, {"X", {"breakdownblocker"}}};
    // Of the ghost's diagonal neighbours, two are marked #, one is the lock, and one is the green
    // at column 2, row 0. That leaves a single way to go, whatever chance decides.
    Start({"L X #", "X G X", "# X g"});
    const auto ghost = ItemAt<GhostBlockerItem>(1, 1);
    PassTurnsUntil([&] { return ghost->IsMoving(); });
    EXPECT_FALSE(ghost->IsZappable());
    EXPECT_EQ(ghost->GetFloatDibs(2, 0), ghost);
    // Even the holder itself cannot claim the cell twice; the second claim, like one for nobody,
    // is logged and changes nothing.
    ghost->SetFloatDibs(2, 0, ItemAt<GhostBlockerItem>(1, 1));
    ghost->SetFloatDibs(0, 0, nullptr);
    EXPECT_EQ(ghost->GetFloatDibs(2, 0), ghost);
    EXPECT_FALSE(ghost->GetFloatDibs(0, 0));
    Settle();
    EXPECT_EQ(Picture(), (BoardPicture{"L X #", "X g X", "# X G"}));
    EXPECT_FALSE(ghost->GetFloatDibs(2, 0));
    ghost->ClearFloatDibs(2, 0);
    EXPECT_EQ(log.Count("SetFloatDibs double dibs on spot 2, 0 ignored"), 1);
    EXPECT_EQ(log.Count("SetFloatDibs called with null item, ignored"), 1);
    EXPECT_EQ(log.Count("ClearFloatDibs called for nonexistent dibs on spot 2, 0"), 1);
}

TEST_F(BlockerTest, ASneakyBlockerFollowsAMatchOnlyToItsOwnSidesWhichTurn) {
    legend = {{"Z", {"sneakyblocker", "", ToJson(SneakyBlockerItemExtraSpec{5, 1, false, true, false, false, "cw"})}}};
    // Only the right side is open. The match on the left takes a layer without a move, the one on
    // the right takes another and is followed, so 5 layers become 3.
    Start({"g Z r"});
    MatchAt({0, 0});
    EXPECT_EQ(after, (BoardPicture{"g Z r"}));
    MatchAt({2, 0});
    EXPECT_EQ(after, (BoardPicture{"g r Z"}));
    EXPECT_EQ(LayersAt(2, 0), 3u);

    PassTurn();
    const SneakyBlockerItemExtraSpec turned = ItemAt<SneakyBlockerItem>(2, 0)->GetConfig();
    EXPECT_TRUE(turned.sneakBottom);
    EXPECT_FALSE(turned.sneakRight);
}

// A cell that a zap has claimed, as a colour zap's conversions do while their pellets fly, is no place to go.
TEST_F(BlockerTest, ASneakyBlockerKeepsOutOfACellThatAZapHasClaimed) {
    legend = {{"Z", {"sneakyblocker", "", ToJson(SneakyBlockerItemExtraSpec{9, 9, false, true, false, false, ""})}}};
    Start({"Z r g"});
    // The flag is set by hand in place of a real colour zap; once it is cleared, the same match is
    // followed.
    board->GetSpot(1, 0)->SetIsPreZapping();
    for (int match = 0; match < 3; ++match)
        MatchAt({1, 0});
    EXPECT_EQ(after, (BoardPicture{"Z r g"}));

    board->GetSpot(1, 0)->ClearIsPreZapping();
    MatchAt({1, 0});
    EXPECT_EQ(after, (BoardPicture{"r Z g"}));
}

// A bug that sets off for the blocker's cell while the blocker waits for its turn would land on whatever the blocker
// left there.
TEST_F(BlockerTest, ASneakyBlockerStaysOnACellThatSomethingHasSetOffFor) {
    legend = {{"Z", {"sneakyblocker", "", ToJson(SneakyBlockerItemExtraSpec{9, 9, false, true, false, false, ""})}}};
    // The run without a claim shows that the blocker would move, so staying put in the other run
    // is due to the claim.
    for (const bool isClaimed : {true, false}) {
        Start({"Z r g"});
        const Ref<Item> green = ItemAt(2, 0);
        int calls = 0;
        ItemAt(0, 0)->Caboose([&] { ++calls; });
        if (isClaimed)
            board->RegisterItemDibsOnSpot(green, 0, 0);
        RunFor(1);
        EXPECT_EQ(Picture(), (BoardPicture{isClaimed ? "Z r g" : "r Z g"}));
        // The end of the turn is reported once whether or not the blocker moved; a missing report
        // would leave whoever waits for it hanging.
        EXPECT_EQ(calls, 1);
        if (isClaimed)
            board->UnregisterItemDibsOnSpot(green, 0, 0);
    }
}

TEST_F(BlockerTest, AnItemThatHasChangedPlacesIsNotZappedOnTheCellThatItLeft) {
    legend = {{"Z", {"sneakyblocker"}}};
    Start({"Z r"});
    const Ref<Item> red = ItemAt(1, 0);
    board->NotifyMatchListeners({{1, 0}}, {});
    // Telling the listeners moves the blocker without zapping the red. Once the red has arrived in
    // column 0, a zap aimed at its old cell must leave it whole.
    ASSERT_TRUE(RunUntil([&] { return red->col == 0 && !red->IsMoving(); }));
    board->ZapSpotItemList({{1, 0}}, {});
    Settle();
    EXPECT_EQ(Picture(), (BoardPicture{"r Z"}));
}

TEST_F(BlockerTest, APieceThatIsDestroyedDuringItsTurnDoesNotHoldUpTheLevel) {
    const PictureItem kinds[] = {
        {"singlelinebomb", "", R"({"cabooseRotation":"cw90"})"},
        {"twingotitem"},
        {"sneakyblocker", "", R"({"stageCount":1,"sneakFactor":9,"sneakTop":true,"cabooseRotation":"ccw"})"},
        Ghost(1, "red")};
    for (const PictureItem& kind : kinds) {
        legend = {{"X", kind}};
        Start({"X X X"});
        int calls = 0;
        for (int col = 0; col < 3; ++col) {
            // The item is destroyed straight after it has been asked to take its turn, and its
            // callback must come all the same: three items, three calls.
            ItemAt(col, 0)->Caboose([&] { ++calls; });
            board->DestroySpotItem(col, 0);
        }
        EXPECT_EQ(calls, 3) << kind.flavor;
        EXPECT_EQ(board->GetWanderPlans(kind.flavor).delayedCount, 0);
    }
}

TEST_F(BlockerTest, ARestartInMidFloatLeavesNothingBehind) {
    // The scene is registered so that a restart can build a new board, and the fixture's pointer
    // is set to it each time. Without that, the test would go on looking at the old one.
    Stage::Register(sceneNames::level, [this](Node& root) { board = root.Add<Board>("board"); });
    legend = {{"G", Ghost(1, "red")}, {"X", {"breakdownblocker"}}};
    BoardDriver::StartPlayerLevel(LevelFromPicture({"X X . #", "X G X #", "b b g b"}, legend));
    for (int attempt = 0; attempt < 2; ++attempt) {
        Settle();
        const Ref<Item> ghost = ItemAt(1, 1);
        PassTurnsUntil([&] { return ghost->IsMoving(); });
        board->RestartLevelTry();
        ASSERT_TRUE(RunUntil([&] { return !ghost && board && board->IsInited(); }));
        EXPECT_TRUE(board->GetWanderPlans("ghostblocker").dibs.empty());
    }
    Settle();
    // The swap turns b b g b into b b b g, so the three blues zapped show that the restarted board
    // can be played.
    Play({2, 0}, {3, 0});
    EXPECT_EQ(Zapped("blue"), 3u);
}

} // namespace
} // namespace flonk
