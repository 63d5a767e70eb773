// Every shipped suite keeps the rules that the game relies on, and every level plays to its end.
#include <climits>
#include <map>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "editor/config/EditorFeatures.h"
#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelExtraData.h"
#include "hub/levels/LevelSuite.h"
#include "hub/unlocks/TipPanelManager.h"
#include "hub/unlocks/UnlockableFeatureManager.h"
#include "levels/LevelTrial.h"
#include "support/BoardTest.h"
#include "support/GameTest.h"
#include "support/Refill.h"
#include "support/ShippedLevels.h"

namespace flonk {
namespace {

// The prefix alone tells a main chapter from a versus suite, and the tests below choose their
// rules by it.
bool IsMain(const std::string& name) {
    return name.starts_with("LevelSuiteMC");
}

// A match of pieces that all outlive their zap, such as shells, has no cell for the zap item that it earns.
constexpr const char* noRoomForItsItem = "found nowhere to put its special item";

// The parameter is a suite's name, so each test below runs once for each shipped suite and reports
// its failures under that name.
class ShippedLevelsTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    ShippedLevelsTest() {
        AllowProblem("failed to find WebManager");
        AllowProblem(noRoomForItsItem);
    }
};

// Stops at once if the suite is empty, since the loops over its levels would then pass without
// checking one. The other rules are expectations, so one run reports all that are broken.
TEST_P(ShippedLevelsTest, KeepsTheRulesOfItsKindOfSuite) {
    const std::string name = GetParam();
    const LevelSuite suite = LoadShippedSuite(name);
    ASSERT_GT(suite.GetLevelCount(), 0) << name;
    EXPECT_FALSE(suite.title.empty()) << name;

    const bool main = IsMain(name), rematch = name.starts_with("LevelSuiteZR");
    if (main) {
        // The prefix is 12 characters long, so "LevelSuiteMC003" leaves "003", which is chapter 3.
        const unsigned chapter = std::stoul(name.substr(12));
        // Chapters start ten levels apart: chapter 1 at level 1, chapter 3 at 10 * 2 + 1 = 21.
        EXPECT_EQ(suite.firstLevelNumber, 10 * (chapter - 1) + 1) << name;
        EXPECT_EQ(suite.completionResult, "unlock") << name;
        EXPECT_TRUE(std::ranges::any_of(suite.levelExtras, [](const auto& extra) {
            return extra.flavor == "chapterkey";
        })) << name;
    } else {
        // A suite outside the main chapters ends in a reward, except a rematch, which must name no
        // result.
        EXPECT_EQ(suite.completionResult, rematch ? "" : "reward") << name;
    }
    for (const auto& level : suite.levels) {
        EXPECT_EQ(level->IsVersus(), !main) << level->title;
        EXPECT_FALSE(level->title.empty()) << name;
        EXPECT_GE(level->initMoveCount, 1u) << level->title;
        // What remains here are the versus suites that are no rematch; each of their levels needs
        // exactly one zapspots goal.
        if (!main && !rematch) {
            EXPECT_EQ(std::ranges::count(level->Goals(), "zapspots", &LevelGoalSpec::flavor), 1) << level->title;
        }
        // Insert reports false for a flavor already in the set, so a second goal of the same
        // flavor fails. The set is made anew for each level, as different levels may share
        // flavors.
        std::set<std::string> flavors;
        for (const auto& goal : level->Goals())
            EXPECT_TRUE(flavors.insert(goal.flavor).second) << level->title << " has two goals of " << goal.flavor;
    }
}

TEST_P(ShippedLevelsTest, EveryLevelPlaysToItsEnd) {
    const LevelSuite suite = LoadShippedSuite(GetParam());
    for (const auto& level : suite.levels) {
        // Each level gets one trial, and a failed one does not keep the later levels from being
        // played.
        const TrialResult trial = PlayTrial(*level, "bestmove", 1);
        EXPECT_FALSE(trial.stalled) << level->title;
        // Each also holds for an empty list, so a trial passes with no problems at all or with
        // only the one allowed above.
        EXPECT_THAT(trial.problems, testing::Each(testing::HasSubstr(noRoomForItsItem))) << level->title;
    }
}

// A spot that nothing can reach shows as a hole once its first item is gone, for the rest of the try.
TEST_P(ShippedLevelsTest, EverySpotCanBeFilledAgain) {
    const LevelSuite suite = LoadShippedSuite(GetParam());
    for (int index = 0; index < suite.GetLevelCount(); ++index) {
        const auto level = suite.GetLevelDataByIndex(index);
        // Comes before each new board, so that a pause left by the level before does not carry
        // over.
        GameManager::UnPauseGame();
        Ref<Board> board;
        Stage::Open("RefillCheck", [&](Node& root) {
            board = root.Add<Board>("board", std::make_unique<FixedLevelHost>(*level, FixedLevelHost::Rules{}));
        });
        // The board is looked at only after a frame has run, as the next check needs it to be
        // inited.
        RunFrame();
        // Must end the test when it fails, because the board is dereferenced right after.
        ASSERT_TRUE(board && board->IsInited()) << level->title;
        EXPECT_EQ(UnfillableSpots(*board), CellList{}) << GetParam() << " level " << index + 1 << ", " << level->title;
    }
}

// A level's features are explained by a tip: for a main level, one that is open once the level is, in a pack of its
// level or before; the versus levels open apart from the main chapters, so any pack will do.
TEST_P(ShippedLevelsTest, EveryFeatureThatALevelUsesHasAnOpenTip) {
    // Pairs the level that opens a pack with the lower-case name of each tip in it, so a tip in
    // two packs appears twice and the earlier pack can satisfy a level.
    std::vector<std::pair<unsigned, std::string>> tips;
    for (const auto& pack : Resources::LoadAll<TipPanelPack>("TipPanels"))
        for (const std::string& name : pack->tipPanelTemplates) {
            EXPECT_TRUE(Templates::Find(name)) << name << " is in a pack but is no tip";
            tips.emplace_back(pack->unlockLevelNumber, Text::ToLower(name));
        }
    const LevelSuite suite = LoadShippedSuite(GetParam());
    for (int index = 0; index < suite.GetLevelCount(); ++index) {
        const auto level = suite.GetLevelDataByIndex(index);
        // In a chapter that starts at level 21, the level at index 4 is number 25 and accepts tips
        // of packs numbered up to 25. For a versus level UINT_MAX lets any pack through.
        const unsigned number = IsMain(GetParam()) ? suite.firstLevelNumber + index : UINT_MAX;
        // A tip matches when its name ends with the feature's name, whatever the case of either,
        // so tips may carry any prefix.
        for (const std::string& feature : LevelDataManager::GetLevelUnlockableFeatureList(*level))
            EXPECT_TRUE(std::ranges::any_of(
                tips,
                [&](const auto& tip) { return tip.first <= number && tip.second.ends_with(Text::ToLower(feature)); }))
                << level->title << " uses " << feature;
    }
}

// The names come from the folder itself, so a new suite file is tested without a change here. Each
// name becomes part of a test's name, and GoogleTest takes only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelsTest, testing::ValuesIn(ShippedSuiteNames()),
                         [](const auto& info) { return info.param; });

using RefillCheckTest = BoardTest;

// Tries UnfillableSpots on small boards with known answers, since the test of the shipped levels
// is worth no more than that function.
TEST_F(RefillCheckTest, FindsTheSpotsThatNothingReaches) {
    const PictureItem gun{"zapgun", "",
                          R"({"triggerTop":true,"triggerBottom":true,"triggerLeft":true,"triggerRight":true,)"
                          R"("cabooseRotation":"","pelletFlavor":"","pelletTopFlavor":"","pelletBottomFlavor":"",)"
                          R"("pelletLeftFlavor":"","pelletRightFlavor":""})"};
    legend = {{"G", gun}, {"B", {"breakdownblocker", "", R"({"stageCount":2})"}}};
    // An emitter inside the board rather than on its top row: in the case that uses it, the row
    // above is all holes.
    const EmitterSpec spring{.col = 1, .row = 1, .flavor = "spawn"};
    struct Case {
        const char* what;
        BoardPicture picture;
        std::vector<EmitterSpec> emitters;
        std::vector<PortalSpec> portals;
        CellList unfillable;
        std::vector<ShifterSpec> shifters = {};
    };
    // The top line of a picture is the highest row, and row 0 is the lowest. Pieces enter this
    // room by column 2 and slide diagonally to {1, 1} and from there to {0, 0}, but {0, 1} has
    // only holes above it and diagonally above it.
    const BoardPicture room = {". . .", "# # .", ". . .", ". . ."};
    // Turns the four spots at the lower left of the room clockwise, so a piece that slid into {0,
    // 0} is carried up to {0, 1}, the corner that falling alone misses.
    const auto roomRing = ShifterRing({{0, 0, "leftUp"}, {0, 1, "upRight"}, {1, 1, "rightDown"}, {1, 0, "downLeft"}});
    // A spot is filled from straight above or diagonally above. Under the gap of three, {1, 0} is
    // fed from {0, 1} and {3, 0} from {4, 1}, but all three spots over {2, 0} are holes. A gap of
    // one leaves both diagonals open. Guns block like holes, while blocks that crack do not count
    // as a barrier. A pass-through feeds only the spot below it, not those beside that.
    const Case cases[] = {
        {"under the middle of a wide gap", {". . . . .", ". # # # .", ". . . . ."}, {}, {}, {{2, 0}}},
        {"a gap that a portal bridges", {". . . . .", ". # # # .", ". . . . ."}, {}, {{2, 2, 2, 0}}, {}},
        {"a gap of one, slid into", {". . .", ". # .", ". . ."}, {}, {}, {}},
        {"under a row of guns", {". . .", "G G G", ". . ."}, {}, {}, {{0, 0}, {1, 0}, {2, 0}}},
        {"under one gun, slid into", {". . .", ". G .", ". . ."}, {}, {}, {}},
        {"beside the spot that a pass-through feeds", {". . .", "# : #", ". . ."}, {}, {}, {{0, 0}, {2, 0}}},
        {"in the corner of a room under a ledge", room, {}, {}, {{0, 1}}},
        {"in the corner of a room that a shifter turns", room, {}, {}, {}, roomRing},
        {"under blocks that crack", {". . .", "B B B", ". . ."}, {}, {}, {}},
        {"beside a spring under a wall", {"# # #", ". . .", ". . ."}, {spring}, {}, {{0, 1}, {2, 1}}},
        {"under an emitter on a hole of the top row",
         {"# # #", ". . .", ". . ."},
         {{.col = 1, .row = 2}},
         {},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
    };
    for (const Case& test : cases) {
        LevelData level = LevelFromPicture(test.picture, legend);
        // The picture gives only the spots and their items; emitters, portals and shifters are
        // added before Build makes the board from the level.
        level.emitterSpecs = test.emitters;
        level.portalSpecs = test.portals;
        level.shifterSpecs = test.shifters;
        Build(level);
        EXPECT_EQ(UnfillableSpots(*board), test.unfillable) << test.what;
    }
}

using ShippedLevelIdsTest = GameTest;

// Parses the files directly instead of using LoadShippedSuite, so the ids are judged as they are
// written, before Combobulate has run.
TEST_F(ShippedLevelIdsTest, AreThirtyTwoHexDigitsAndUniqueOverAllSuites) {
    // Capital letters fail too, so one id cannot appear in two spellings that the set below would
    // take for different ones.
    const std::regex idForm("^[0-9a-f]{32}$");
    // Lives outside the loop over suites, so an id repeated in another suite is caught as well as
    // one repeated in the same suite.
    std::set<std::string> ids;
    for (const std::string& name : ShippedSuiteNames()) {
        LevelSuite suite;
        std::string error;
        ASSERT_TRUE(FromJson(*Resources::LoadText("Levels/" + name + ".json"), suite, error)) << name << error;
        for (const auto& level : suite.levels) {
            EXPECT_TRUE(std::regex_match(level->levelId, idForm)) << name << " " << level->levelId;
            EXPECT_TRUE(ids.insert(level->levelId).second) << name << " repeats " << level->levelId;
        }
    }
}

// A feature that no pack lists never opens; one listed twice opens at the first and is announced again at the second.
TEST_F(ShippedLevelIdsTest, EveryEditorFeatureAndArcadeGameOpensAtOneLevel) {
    // Maps a pack's flavor and a feature's name, as in "arcade minigame2", to the level of each
    // pack that lists it. The names gathered below must be put together in the same way to be
    // found.
    std::map<std::string, std::vector<unsigned>> opened;
    for (const std::string& file : Resources::List("UnlockableFeatures")) {
        UnlockableFeaturePack pack;
        std::string error;
        ASSERT_TRUE(FromJson(Resources::LoadText("UnlockableFeatures/" + file + ".json").value_or(""), pack, error))
            << file << error;
        for (const std::string& name : pack.featureNames)
            opened[pack.flavor + " " + name].push_back(pack.unlockLevelNumber);
    }
    std::vector<std::string> features = editorFeatures::Names();
    for (std::string& name : features)
        name = "editorfeature " + name;
    for (const char* game : {"minigame2", "minigame3", "minigame4"})
        features.push_back(std::string("arcade ") + game);
    // Looking up a feature that no pack lists adds an empty entry, so it is reported with a count
    // of 0 rather than passed over.
    for (const std::string& feature : features)
        EXPECT_EQ(opened[feature].size(), 1u) << feature << " is listed by " << opened[feature].size()
                                              << " packs of assets/UnlockableFeatures, not by one";
}

// A pack opens as the player reaches its level, so one that names no main level never opens: its features never reach
// the editor, and its tips never show. A pack of tips numbered 0 is open from the start.
TEST_F(ShippedLevelIdsTest, EveryFeatureAndTipPackIsNamedAfterTheMainLevelThatOpensIt) {
    // The number of the last level in the main chapters: a chapter that starts at 91 and has 10
    // levels ends at 91 + 10 - 1 = 100. Taking the maximum makes the order of the suites
    // irrelevant.
    unsigned lastMainLevel = 0;
    for (const std::string& name : ShippedSuiteNames())
        if (const LevelSuite suite = LoadShippedSuite(name); IsMain(name))
            lastMainLevel =
                std::max(lastMainLevel, suite.firstLevelNumber + static_cast<unsigned>(suite.GetLevelCount()) - 1);
    // Ends the test if too few main levels were found, since every pack below would then be
    // measured against a wrong upper bound.
    ASSERT_GE(lastMainLevel, 100u);

    // Here `first` is the lowest level number that the kind of pack may have; the upper bound is
    // the same for both kinds.
    const auto check = [&](const std::string& folder, const std::string& file, unsigned number, unsigned first) {
        const std::string path = "assets/" + folder + "/" + file + ".json";
        const std::string prefix = folder == "TipPanels" ? "TipPack" : "UnlockPack";
        EXPECT_TRUE(number >= first && number <= lastMainLevel)
            << path << " opens at level " << number << ", which no main chapter has (they run from 1 to "
            << lastMainLevel << ")";
        // The number is padded to three digits, so a feature pack for level 7 must be called
        // UnlockPack007 and a tip pack for level 45 TipPack045.
        EXPECT_EQ(file, fmt::format("{}{:03}", prefix, number))
            << path << " is not named after the level that opens it, " << number;
    };
    for (const std::string& file : Resources::List("UnlockableFeatures")) {
        UnlockableFeaturePack pack;
        std::string error;
        ASSERT_TRUE(FromJson(Resources::LoadText("UnlockableFeatures/" + file + ".json").value_or(""), pack, error));
        // Feature packs start at 1, so one whose number is 0 fails here, while the tip packs below
        // may have it.
        check("UnlockableFeatures", file, pack.unlockLevelNumber, 1);
    }
    for (const std::string& file : Resources::List("TipPanels")) {
        TipPanelPack pack;
        std::string error;
        ASSERT_TRUE(FromJson(Resources::LoadText("TipPanels/" + file + ".json").value_or(""), pack, error));
        check("TipPanels", file, pack.unlockLevelNumber, 0);
    }
}

} // namespace
} // namespace flonk
