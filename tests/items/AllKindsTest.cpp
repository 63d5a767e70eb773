// What holds for every kind alike: its settings, its pictures, the look-ahead and the test players.
#include "engine/base/Random.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/ItemPortrait.h"
#include "items/SpecialsTest.h"
#include "sim/BoardSim.h"
#include "sim/BoardSimState.h"
#include "support/MixedLevels.h"

namespace flonk {
namespace {

using AllKindsTest = SpecialsTest;

// The text is compared as it stands with what GetExtra gives back, so the order of the keys and
// the lack of spaces count as much as the values. A kind is covered by the two tests that walk
// this list only if it has a row here.
const std::pair<std::string, std::string> settingsSamples[] = {
    {"diagbomb", R"({"pelletFlavor":"blobitem"})"},
    {"sidecombobomb", R"({"pelletFlavor":"staritem"})"},
    {"firecrackerbomb", R"({"pelletFlavor":""})"},
    {"discitem", R"({"pelletFlavor":"crossbomb"})"},
    {"singlespotbomb", R"({"initOffset":-1,"cabooseRotation":"random","pelletFlavor":""})"},
    {"doublelinebomb", R"({"dirDelta":7,"initOffset":225,"cabooseRotation":"ccw90","pelletFlavor":"shellitem"})"},
    {"factoryitem", R"({"stageCount":9,"pelletFlavor":"blobitem","baseDir":"down","cabooseRotation":"random"})"},
    {"crystalitem", R"({"stageCount":1})"},
    {"breakdownblocker", R"({"stageCount":9})"},
    {"slipstickblocker", R"({"stageCount":6})"},
    {"locktranslucent", R"({"stageCount":2,"itemFlavor":"randomitem","itemColor":"tzap","itemExtra":""})"},
    {"ghostblocker", R"({"stageCount":3,"floatFactor":2,"targetItemFlavor":"","activationSeq":4})"},
    {"sneakyblocker", R"({"stageCount":4,"sneakFactor":8,"sneakTop":false,"sneakRight":true,"sneakBottom":true,)"
                      R"("sneakLeft":false,"cabooseRotation":"random"})"},
    {"bundleitem", R"({"stageCount":7,"buckleLeft":true,"buckleTop":false,"buckleRight":false,"buckleBottom":true,)"
                   R"("itemFlavor":"crystalitem","itemColor":"","itemExtra":"{\"stageCount\":2}"})"},
};

TEST_F(AllKindsTest, ALockedItemGivesItsSettingsBackAndRegistersNothing) {
    Start({"."});
    for (const auto& [flavor, extra] : settingsSamples) {
        EXPECT_EQ(board->CreateSpotItem(0, 0, flavor, "", true, extra)->GetExtra(), extra);
        // The samples include a bundleitem and a ghostblocker, the kinds that would show up in the
        // bundle grid and in the ghost list if a locked item registered itself.
        EXPECT_FALSE(board->GetMasterBundle(0, 0));
        EXPECT_TRUE(board->GetActiveGhostBlockerList().empty());
        EXPECT_FALSE(ItemPortrait::Of(flavor, extra).layers.empty()) << flavor;
        // The samples share one cell, so it is emptied before the next one.
        board->DestroySpotItem(0, 0);
    }
}

TEST_F(AllKindsTest, UnreadableSettingsAreLoggedAndReadAsNone) {
    Start({"."});
    for (const auto& sample : settingsSamples) {
        const auto readBack = [&](const std::string& extra) {
            return board->CreateSpotItem(0, 0, sample.first, "", true, extra, true)->GetExtra();
        };
        // The unclosed array is not valid JSON. The item must still be made, and come out just
        // like one made with no settings at all.
        EXPECT_EQ(readBack("[1"), readBack("")) << sample.first;
    }
    // One line for each sample, which also shows that the empty text is read without a complaint.
    EXPECT_EQ(log.Count("Item.ParseExtraSpec FromJson threw exception: "), std::ssize(settingsSamples));
    EXPECT_TRUE(log.Contains("SideComboBombItem.ParseExtraSpec"));
}

TEST_F(AllKindsTest, AnUnknownFlavourInTheSettingsMakesNothingAndStallsNothing) {
    ExpectProblem("no prefab for item flavor teapot");
    for (const std::string flavor : {"sidebomb", "firecrackerbomb", "factoryitem", "bundleitem", "locktranslucent"}) {
        // One text serves all five kinds, as it names the unknown flavour both as pellet and as
        // held item.
        legend = {{"X", {flavor, "", R"({"stageCount":1,"pelletFlavor":"teapot","itemFlavor":"teapot"})"}}};
        Start({"r X"});
        Zap({1, 0});
        // The second zap reaches a kind that outlasts the first, and a cell that is already empty
        // must take it without trouble. Of the five, only the factory is still there afterwards.
        Zap({1, 0});
        EXPECT_EQ(Picture(), BoardPicture{flavor == "factoryitem" ? "r X" : "r ."}) << flavor;
    }
}

TEST_F(AllKindsTest, TheLookAheadKnowsWhatAMatchDoesToItsNeighbour) {
    struct Case {
        PictureItem kind;
        int zapsBefore;
        std::string key;
        unsigned count;
    };
    // The same red match does away with a ghost of one layer, while a ghost of two layers is left
    // and counts as 0.
    const Case cases[] = {
        {{"singlelinebomb", "", R"({"initOffset":90})"}, 0, "blue", 0},
        {{"singlelinebomb", "", R"({"initOffset":90})"}, 1, "blue", 2},
        {{"singlespotbomb", "", R"({"initOffset":90})"}, 1, "blue", 1},
        {{"factoryitem", "", R"({"stageCount":1,"baseDir":"right"})"}, 0, "factoryitem", 1},
        {{"factoryitem", "", R"({"stageCount":1,"baseDir":"right"})"}, 1, "blue", 1},
        {{"locktranslucent", "", R"({"stageCount":2,"itemFlavor":"featheritem"})"}, 0, "featheritem", 1},
        {{"breakdownblocker"}, 0, "breakdownblocker", 1},
        {{"ghostblocker", "", R"({"stageCount":1,"targetItemFlavor":"red"})"}, 0, "ghostblocker", 1},
        {{"ghostblocker", "", R"({"stageCount":2,"targetItemFlavor":"red"})"}, 0, "ghostblocker", 0},
    };
    for (const Case& test : cases) {
        legend = {{"X", test.kind}};
        // The swap below turns this row into g r r r X b b: the reds match in columns 1 to 3,
        // right beside X in column 4, and the blues in columns 5 and 6 show how far X reaches. A
        // line bomb that was zapped once before hits both, a spot bomb hits one.
        Start({"r g r r X b b"});
        for (int zap = 0; zap < test.zapsBefore; ++zap)
            Zap({4, 0});
        BoardSim sim(*board, {}, 4, 1, false);
        // The second round starts from Reset and must give the same count, so anything that the
        // first one left in the simulated state shows up.
        for (int candidate = 0; candidate < 2; ++candidate) {
            sim.Reset();
            sim.SimSwapItems(0, 0, 1, 0);
            EXPECT_EQ(sim.GetCurrState().GetZapCount(test.key), test.count) << test.kind.flavor;
        }
    }
}

TEST_F(AllKindsTest, EveryBotFinishesALevelWithEveryKindInTheGame) {
    AllowProblem("ShuffleItems found no valid way");
    rules = {};
    std::vector<std::string> flavors;
    for (const ItemKind& kind : ItemKinds())
        if (!kind.displayName.empty() &&
            GameManager::GetItemThemeManager().GetActiveThemeItemTemplate(std::string(kind.flavor)))
            flavors.emplace_back(kind.flavor);
    std::erase(flavors, "randomitem");
    // Guards against a filter that lets almost nothing through, with which the games below would
    // prove little.
    ASSERT_GT(flavors.size(), 40u);

    for (const std::string bot : {"firstmove", "lowestmove", "randommove", "bestmove"}) {
        SCOPED_TRACE(bot);
        LevelData level{
            .levelId = "zoo", .boardCols = 12, .boardRows = 12, .precreateItems = true, .initMoveCount = 25};
        // Twenty-five moves are not expected to score this much, so the game should end with its
        // moves used up, as the last check demands.
        level.levelGoalSpecs = {{"score", 9'999'000}};
        // The list outlives the loop, so each bot gets a fresh arrangement of the same kinds.
        Random::Shuffle(flavors);
        for (int index = 0; index < std::ssize(flavors); ++index) {
            const std::string color = ItemThemeManager::ItemRequiresColorAttribute(flavors[index]) ? "red" : "";
            // Four kinds go in each row, three columns apart, and each row is shifted by one:
            // index 0 goes to column 0 of row 0, index 5 to column 4 of row 1, index 8 to column 2
            // of row 2. So no two of them share a side, and the twelve rows have room for 48
            // kinds.
            level.itemSpecs.push_back({index % 4 * 3 + index / 4 % 3, index / 4, flavors[index], color});
        }
        Start(level);
        BoardDriver::PlayWithBot(bot);
        EXPECT_EQ(board->GetRemainingMoveCount(), 0u);
    }
}

TEST_F(AllKindsTest, EveryBotPlaysLevelsOfEveryKindAtWorkToTheirEnd) {
    AllowProblem("ShuffleItems found no valid way");
    rules = {};
    const LevelData levels[] = {WorkshopLevel(), OddmentsLevel()};
    std::set<std::string> placed = {"symbol", "trolleystation"}; // the filling, and the trolley's own
    for (const LevelData& level : levels)
        for (const ItemSpec& item : level.itemSpecs)
            placed.insert(item.flavor);
    // A kind that is added to the game without a place in one of the two levels fails here, so the
    // games below go on covering the whole set.
    for (const ItemKind& kind : ItemKinds()) {
        if (!kind.displayName.empty() && kind.flavor != "randomitem" &&
            GameManager::GetItemThemeManager().GetActiveThemeItemTemplate(std::string(kind.flavor))) {
            EXPECT_TRUE(placed.contains(std::string(kind.flavor))) << kind.flavor << " is in neither level";
        }
    }

    for (const LevelData& level : levels)
        for (const std::string bot : {"firstmove", "lowestmove", "randommove", "bestmove"}) {
            SCOPED_TRACE(level.levelId + " with " + bot);
            Start(level);
            BoardDriver::PlayWithBot(bot);
            // It ends for a reason: every goal met, or every move used.
            ASSERT_NE(BoardDriver::Result(), "");
            if (BoardDriver::Result() == "victory")
                EXPECT_TRUE(board->AllPlayerLevelGoalsReached());
            else
                EXPECT_EQ(board->GetRemainingMoveCount(), 0u);
            // Without this, a level won before its first move would pass.
            EXPECT_GT(board->GetUsedMoveCount(), 0u);
        }
}

// The zapbot plays the same board through the same look-ahead, from the other side, with each kind at work. Its last
// turn follows the player's last move, when the try is over and the board no longer shuffles: a board left without a
// move then makes it give up that turn, as it should, whichever cells the kinds stand on. It gives up no other.
TEST_F(AllKindsTest, TheZapbotAtEachSkillPlaysLevelsOfEveryKindAtWorkToTheirEnd) {
    AllowProblem("ShuffleItems found no valid way");
    AllowProblem("called with no valid moves, forfeiting turn");
    rules = {};
    int forfeits = 0;
    for (LevelData level : {WorkshopLevel(), OddmentsLevel()}) {
        level.gameMode = "versus";
        level.initMoveCount = 8;
        for (const std::string skill : {"easy", "medium", "hard"}) {
            SCOPED_TRACE(level.levelId + " against the " + skill + " zapbot");
            GameManager::SetZapbotSkillLevel(skill);
            Start(level);
            // Taken afresh for each game, so that lines logged before it are not laid to its first
            // move.
            forfeits = log.Count("forfeiting turn");
            board->AddPostMoveListener({board, [&] {
                                            // Stores the new count and yields the old one. A turn
                                            // given up shows as a rise, say from 2 to 3, and that
                                            // is allowed only with 0 moves remaining.
                                            const int before = std::exchange(forfeits, log.Count("forfeiting turn"));
                                            EXPECT_TRUE(forfeits == before || board->GetRemainingMoveCount() == 0)
                                                << "the zapbot gave up a turn with " << board->GetRemainingMoveCount()
                                                << " of the player's moves to come";
                                        }});
            BoardDriver::PlayWithBot("firstmove");
            ASSERT_NE(BoardDriver::Result(), "");
            // It ends for a reason: the player's goals met, the zapbot's met, or every move used.
            if (BoardDriver::Result() == "victory") {
                EXPECT_TRUE(board->AllPlayerLevelGoalsReached());
            } else if (!board->IsVersusLevelDefeat()) {
                EXPECT_EQ(board->GetRemainingMoveCount(), 0u);
            }
            // A random move may serve no goal, but every move that the zapbot makes zaps something of a colour.
            unsigned zappedByZapbot = 0;
            // Sums over the board's colours, since the zapbot may have spent its moves on any of
            // them.
            for (const std::string& color : board->GetItemColors())
                zappedByZapbot += board->GetOpponentZapCount(color);
            EXPECT_GT(zappedByZapbot, 0u) << "the zapbot never moved";
        }
    }
}

} // namespace
} // namespace flonk
