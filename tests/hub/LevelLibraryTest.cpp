/*
 * Follows levels through the hub: opening chapters from a source, editing and saving the player's
 * own levels, exporting, and putting goals and features into words. The tests run on the small
 * chapters of HubTest and mostly pick a source first, since GameManager then hands out the suite
 * of that source. Two numberings meet here: a suite's edit methods take an index from 0, while
 * GetLevelData takes a level number from 1 that runs on across main chapters. A chapter that can't
 * be opened gives an empty suite, not null.
 */
#include "engine/data/StringEnvelope.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "hub/HubTest.h"

namespace flonk {
namespace {

using namespace testing;

using LevelLibraryTest = HubTest;

// One level with nearly all its fields filled. A test compares it with ToJson letter by letter, so
// the order of the fields and the lack of spaces matter: a new field in the written form has to be
// added here at its place.
constexpr char levelOfEverything[] =
    R"({"levelId":"all","boardCols":5,"boardRows":6,"precreateItems":true,)"
    R"("spotSpecs":[{"col":1,"row":2,"flavor":"grillcascade","extra":"{\"stageCount\":2}"}],)"
    R"("emitterSpecs":[{"col":3,"row":5,"flavor":"spawn","color":"red.blue","special":"x","emitItemSpecs":[)"
    R"({"flavor":"staritem","color":"","extra":"","rate":10,"maxTotal":1,"minOnBoard":2,"maxOnBoard":3,)"
    R"("minEmitInterval":4,"maxEmitInterval":5}]}],)"
    R"("itemSpecs":[{"col":0,"row":1,"flavor":"hzap","color":"red","extra":""}],)"
    R"("portalSpecs":[{"sourceCol":1,"sourceRow":2,"targetCol":3,"targetRow":4}],)"
    R"("shifterSpecs":[{"sourceCol":4,"sourceRow":3,"targetCol":2,"targetRow":1,"flavor":"outIn","extra":"endOfLine"}],)"
    R"("levelGoalSpecs":[{"flavor":"score","count":900}],"colorRestrictNames":["red","blue","green"],)"
    R"("colorScramble":true,"gameMode":"versus","initMoveCount":30,"title":"всё","info":"a bit of everything"})";

TEST_F(LevelLibraryTest, EachSourceOpensItsLastOrElseItsHighestChapter) {
    Player().SetMaxUnlockedChapter("", 3);
    GameManager::SetLevelDataSource("");
    EXPECT_THAT(CurrentLevelIds(), ElementsAre("main7", "main8", "main9"));
    // Level numbers run on across chapters, so this finds main8 in chapter 3, while 6 and 10 lie
    // just outside and give null.
    const auto kept = Library().GetLevelData(8);
    EXPECT_EQ(Library().GetLevelData(6), nullptr);
    EXPECT_EQ(Library().GetLevelData(10), nullptr);

    int callbacks = 0;
    GameManager::SetLevelDataSource("", 2, [&] { ++callbacks; });
    GameManager::SetLevelDataSource("zapbot2", [&] { ++callbacks; });
    EXPECT_TRUE(Library().IsVersusLevel("rematch2"));
    // No chapter is given, so the source returns to the one it had open last, chapter 2, and not
    // to 3, the highest unlocked.
    GameManager::SetLevelDataSource("");
    const auto suite = GameManager::GetLevelSuite();
    GameManager::SetLevelDataSource("", [&] { ++callbacks; });

    EXPECT_EQ(GameManager::GetLevelChapter(), 2u);
    EXPECT_EQ(GameManager::GetLevelSuite(), suite) << "the same chapter is not loaded again";
    // The third callback comes from the call that found its chapter already open, so callers may
    // rely on it even when nothing is loaded.
    EXPECT_EQ(callbacks, 3);
    // A level handed out earlier stays usable after its suite has been replaced several times.
    EXPECT_EQ(kept->levelId, "main8");
}

TEST_F(LevelLibraryTest, ALockedUnlistedOrMissingChapterIsAnEmptySuite) {
    AllowProblem("GetLevelChapterName");
    // Chapter 4 is unlocked here but has no file, as the fixture writes only three. 5 and 71 are
    // above the limit, and 0 is below the first chapter.
    Player().SetMaxUnlockedChapter("", 4);
    for (const unsigned chapter : {4, 5, 0, 71}) {
        // Goes back to a chapter that has levels, so an empty list below can't be left over from
        // the round before.
        GameManager::SetLevelDataSource("", 1, {});
        bool done = false;
        GameManager::SetLevelDataSource("", chapter, [&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_THAT(CurrentLevelIds(), IsEmpty()) << chapter;
    }
}

TEST_F(LevelLibraryTest, OwnLevelsAreInsertedChangedAndDeletedAndSurviveARestartIntact) {
    ExpectProblem("***error: LevelSuite.UpdateLevelData invalid level index 3");
    ExpectProblem("***error: LevelSuite.DeleteLevelData invalid level index 0");
    LevelData everything;
    ASSERT_TRUE(FromJson(levelOfEverything, everything));
    GameManager::SetLevelDataSource("player");
    const auto suite = GameManager::GetLevelSuite();
    suite->DeleteLevelData(0);
    // Inserting clamps its index where updating and deleting refuse a bad one: 7 puts b into the
    // empty suite, -5 puts a in front of it, and 2 puts c at the end, giving a, b, c. Updating
    // index 3 then fails, updating 2 turns c into the full level, and deleting 1 removes b.
    suite->InsertLevelData(7, {.levelId = "b"});
    suite->InsertLevelData(-5, {.levelId = "a"});
    suite->InsertLevelData(2, {.levelId = "c"});
    suite->UpdateLevelData(3, everything);
    suite->UpdateLevelData(2, everything);
    // The suite keeps its own copy, so this change must not turn up in the saved level.
    everything.title = "changed since";
    suite->DeleteLevelData(1);

    GameManager::SetLevelDataSource("zapbot1");
    // Edits are saved only for the player's own levels. On another source the save is refused and
    // logged.
    GameManager::GetLevelSuite()->DeleteLevelData(0);
    EXPECT_TRUE(log.Contains("LevelSuite.SaveLevelData called for non-player dataset, aborting"));

    Restart();
    GameManager::SetLevelDataSource("player");
    EXPECT_EQ(GameManager::GetLevelDataSourceDesc(), "your levels");
    EXPECT_THAT(CurrentLevelIds(), ElementsAre("a", "all"));
    // The full level is second in the list, so it is level number 2 although its index is 1.
    EXPECT_EQ(ToJson(Library().GetLevelData(2)), levelOfEverything);
}

TEST_F(LevelLibraryTest, ADamagedLevelFileGivesAnEmptySuiteNotTheLastChapterAndIsKept) {
    const std::string file = Folders::InData("levelsuiteplayer");
    // The envelope itself is sound and only what it holds is unreadable, so the failure comes
    // while the content is being decoded.
    Files::Write(file, StringEnvelope::Wrap("not base 64!"));
    // Opens a main chapter first. If the failed load left the old suite in place, its three levels
    // would show up below.
    ASSERT_THAT(CurrentLevelIds(), SizeIs(3));

    GameManager::SetLevelDataSource("player");
    GameManager::GetLevelSuite()->InsertLevelData(0, {.levelId = "new"});

    EXPECT_EQ(log.Count("LevelDataManager.LoadPlayerLevelSuite exception: "), 1);
    EXPECT_EQ(GameManager::GetLevelDataSourceDesc(), "your levels");
    EXPECT_THAT(CurrentLevelIds(), ElementsAre("new"));
    // The bad file has to survive under another name, because the insert above saves a new suite
    // in its place.
    EXPECT_EQ(Files::Read(file + ".unreadable"), StringEnvelope::Wrap("not base 64!"));
}

TEST_F(LevelLibraryTest, AnOldVersusGoalIsConvertedOnLoading) {
    // Takes the place of the chapter written by the fixture, and has to do so before the level is
    // asked for.
    WriteAsset("Levels/LevelSuiteMC001.json",
               R"({"levels":[{"levelGoalSpecs":[{"flavor":"zapspotsversus"},{"flavor":"zapspotsversus"}]}]})");
    const auto level = GameManager::GetLevelData();
    EXPECT_TRUE(level->IsVersus());
    // Of the two equal goals the first turns into plain zapspots and the second stays. The level
    // counts as versus although the file gives no game mode.
    EXPECT_THAT(level->Goals(), ElementsAre(LevelGoalSpec{"zapspots"}, LevelGoalSpec{"zapspotsversus"}));
}

// A level tells a file without a goal list from one with an empty list, and writes both as before, with an empty one.
TEST_F(LevelLibraryTest, AMissingGoalListIsToldFromAnEmptyOne) {
    // A null list counts as missing, not as empty. Goals() gives an empty list in all three cases,
    // so its callers need not look at the optional.
    const std::pair<const char*, bool> files[] = {
        {R"({"levelId":"x"})", false},
        {R"({"levelId":"x","levelGoalSpecs":null})", false},
        {R"({"levelId":"x","levelGoalSpecs":[]})", true},
    };
    const std::string written = ToJson(LevelData{.levelId = "x", .levelGoalSpecs = std::vector<LevelGoalSpec>{}});
    EXPECT_THAT(written, HasSubstr(R"("levelGoalSpecs":[],)"));
    for (const auto& [text, hasList] : files) {
        LevelData level;
        ASSERT_TRUE(FromJson(text, level));
        EXPECT_EQ(level.levelGoalSpecs.has_value(), hasList) << text;
        EXPECT_THAT(level.Goals(), IsEmpty());
        EXPECT_EQ(ToJson(level), written);
    }
}

TEST_F(LevelLibraryTest, AnExportCannotBeSteeredOutOfItsFolder) {
    // Of this id only "9z" reaches the file name, without the slashes, the dots and the accented
    // letter. The level inside the file keeps its id unchanged.
    const LevelData level{.levelId = "/../../é9z"};
    LevelDataManager::SaveSingleLevelToJsonFile(level);
    EXPECT_EQ(StringEnvelope::Unwrap(Files::Read(Folders::Exports() + "/leveldataid9zts20270115120000.json")),
              ToJson(level));
    LevelDataManager::SaveSingleLevelToXmlFile(level);
    EXPECT_THAT(Files::Read(Folders::Exports() + "/leveldataid9zts20270115120000.xml"),
                AllOf(StartsWith("<?xml"), HasSubstr("<LevelData>\n  <levelId>/../../é9z</levelId>")));
    LevelDataManager::SaveSingleLevelToResourceFile(level);
}

TEST_F(LevelLibraryTest, TheCurrentChapterIsExportedWhole) {
    Player().SetMaxUnlockedChapter("", 3);
    GameManager::SetLevelDataSource("", 2, {});
    Library().SaveLevelSuiteToJsonFile();
    LevelSuite exported;
    ASSERT_TRUE(FromJson(
        StringEnvelope::Unwrap(Files::Read(Folders::Exports() + "/levelsuitemain2ts20270115120000.json")), exported));
    EXPECT_EQ(ToJson(exported), ToJson(*GameManager::GetLevelSuite()));

    // Unlike the JSON export, this one goes to a name without a time stamp and is plain text with
    // no envelope around it.
    Library().SaveLevelSuiteToXmlFile();
    const std::string xml = Files::Read(Folders::Exports() + "/levelsuitebeta.xml");
    EXPECT_THAT(xml, HasSubstr("<LevelSuite>\n  <title>"));
    EXPECT_THAT(xml, HasSubstr("<levelId>main4</levelId>"));
}

TEST_F(LevelLibraryTest, AChapterTurnsIntoItsDataAssetAndBack) {
    Player().SetMaxUnlockedChapter("", 3);
    GameManager::SetLevelDataSource("", 3, {});
    // A reference to the suite that GameManager holds, so no other chapter may be opened while it
    // is in use.
    const LevelSuite& chapter = *GameManager::GetLevelSuite();
    LevelSuite again;
    again.ConvertFromDataAsset(chapter.ConvertToDataAsset());
    EXPECT_EQ(ToJson(again), ToJson(chapter));
    EXPECT_NE(again.levels.front(), chapter.levels.front()) << "the levels are copies";
}

ItemSpec Item(std::string flavor, std::string extra = "") {
    return {.flavor = std::move(flavor), .extra = std::move(extra)};
}

// Each string is the lap count of one car: "4" becomes {"lapCount":4}, while an empty one leaves
// the car with no settings at all.
LevelData Race(const std::vector<std::string>& cars) {
    LevelData level{.levelGoalSpecs = std::vector<LevelGoalSpec>{{"trackcar", 9}}, .gameMode = "versus"};
    for (const std::string& laps : cars)
        level.itemSpecs.push_back(Item("trackcar", laps.empty() ? "" : R"({"lapCount":)" + laps + "}"));
    return level;
}

TEST_F(LevelLibraryTest, GoalsArePutIntoWords) {
    // The remark about changing colors needs both the scramble and a goal with a color in it, so
    // the factory level goes without it. In a race the lowest lap count is named, 2 out of 4 and
    // 2, and a car with no settings counts as 5 laps. The order of the cars matters when one has
    // 0: after it, 3 still makes a race of 3 laps, but 3 followed by 0 gives a goal in cars, as
    // does a single lap for each.
    const std::pair<LevelData, const char*> cases[] = {
        {{}, ""},
        {{.levelGoalSpecs = std::vector<LevelGoalSpec>{{"ranklebox", 1}}}, "goal: open 1 rankle box"},
        {{.levelGoalSpecs = std::vector<LevelGoalSpec>{{"factoryitem", 2}, {"magnetitem", 3}, {"grillnocascade", 4}},
          .colorScramble = true},
         "goals: activate 2 factories + feed 3 items to magnets + clear 4 lockgrills"},
        {{.levelGoalSpecs = std::vector<LevelGoalSpec>{{"red", 12}, {"score", 5000}}, .colorScramble = true},
         "goals: zap 12 red items + score 5,000 points (goal color changes each play)"},
        {Race({"4", "2"}), "goal: be the first to finish 2 track car race laps"},
        {Race({"0", "3"}), "goal: be the first to finish 3 track car race laps"},
        {Race({"", "7"}), "goal: be the first to finish 5 track car race laps"},
        {Race({"3", "0"}), "goal: be the first to clear 9 track cars"},
        {Race({"1", "1", "1"}), "goal: be the first to clear 9 track cars"},
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(Library().GetGenericLevelGoalSummaryText(level), text);
}

TEST_F(LevelLibraryTest, OnlyTheZapbotRaceScalesItsGoalBySkill) {
    const LevelGoalSpec goal{"zapspots", 50};
    GameManager::SetZapbotSkillLevel("easy");
    // The skill is set to easy already, but a main chapter is open, so the goal stays at 50. Only
    // with zapbot1 as the source does it drop to 40.
    EXPECT_EQ(Library().GetLevelGoalText(goal, true, false), "zap 50 spots");
    GameManager::SetLevelDataSource("zapbot1");
    EXPECT_EQ(Library().GetLevelGoalText(goal, true, false), "zap 40 spots");
    // The last argument asks for the goal as written, without the change for skill.
    EXPECT_EQ(Library().GetLevelGoalText(goal, true, true), "zap 50 spots");
    EXPECT_EQ(LevelDataManager::GetZapbot1GenericLevelGoalSummaryText({"40", "50"}),
              "goal: be the first to zap 40 <color=#888888>/</color> 50 spots");
}

TEST_F(LevelLibraryTest, FeaturesAreFoundInOrderDownToWhatAHeldItemFires) {
    LevelData level;
    ASSERT_TRUE(FromJson(levelOfEverything, level));
    level.emitterSpecs.push_back({.color = "red"});
    level.spotSpecs.push_back({.flavor = "passthru"});
    // Replaces the items of the full level, so its hzap plays no part. The bundle holds settings
    // within settings: it leads to cornerbomb, and that one's pellet leads to zapbug.
    level.itemSpecs = {
        Item("bundleitem", R"({"itemFlavor":"cornerbomb","itemExtra":"{\"pelletFlavor\":\"zapbug\"}"})"),
        Item("zapgun", R"({"pelletFlavor":"HZap","pelletLeftFlavor":"shellitem"})"),
        Item("locktranslucent", "unreadable"),
        Item("ranklebox", "{}"),
        Item("trackcar", "{}"),
    };
    // The order is part of the result. A ranklebox with no settings of its own also brings the
    // three features listed after it, and a trackcar without a lap count is taken as a race. The
    // zapgun's HZap pellet adds nothing to the list, but its left one adds shellitem.
    EXPECT_THAT(LevelDataManager::GetLevelUnlockableFeatureList(level),
                ElementsAre("portal", "shifter", "staritem", "spawnspots", "emitters", "grillcascade", "missingspots",
                            "bundleitem", "cornerbomb", "zapbug", "zapgun", "shellitem", "locktranslucent", "ranklebox",
                            "blobitem", "breakdownblocker", "featheritem", "trackcar", "trackcarrace"));
}

} // namespace
} // namespace flonk
