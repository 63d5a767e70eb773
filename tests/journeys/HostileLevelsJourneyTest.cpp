// Shared levels that no editor would make. Each must open its card, start, take a few moves and let the player go home.
#include <climits>

#include "board/Board.h"
#include "driver/BoardCommands.h"
#include "hub/levels/LevelSource.h"
#include "hub/themes/ItemVocabulary.h"
#include "journeys/OnlineJourneyTest.h"

namespace flonk {
namespace {

using OnScreen::Has;

// Settings that give every key of every kind a value of the right type, and no sense.
std::string AbsurdSettings(const std::string& number, const std::string& text) {
    // The number is pasted in bare and the text unescaped, so callers must pass a JSON number and
    // a text without quotes or backslashes. Each loop entry ends in a comma; shifterSpecs comes
    // last without one and closes the brace.
    std::string json = "{";
    for (const char* key :
         {"stageCount", "grillStageCount", "lapCount", "activationSeq", "initOffset", "dirDelta", "stationAngle"})
        json += fmt::format(R"("{}":{},)", key, number);
    for (const char* key : {"itemFlavor", "itemColor", "itemExtra", "rankleFlavor", "pelletFlavor", "pelletTopFlavor",
                            "bodyColor", "moveDir", "baseDir", "triggerSide", "cabooseRotation", "fillItemColors",
                            "stationFlavor", "grillToggleInitCascade"})
        json += fmt::format(R"("{}":"{}",)", key, text);
    // Doubled braces are fmt's escape for single ones. With "1" the source and the target are both
    // (1,1), a piece that goes nowhere; with "0" it runs from (0,1) to (1,0).
    const auto piece =
        fmt::format(R"({{"sourceCol":{0},"sourceRow":1,"targetCol":1,"targetRow":{0},"flavor":"{1}"}})", number, text);
    return json + fmt::format(R"("shifterSpecs":[{0},{0},{0}]}})", piece);
}

// Lays one item of each kind in rows of nine from row 8 downwards: place 0 lands on (0,8), place
// 10 on (1,7). Items are added to those the level has, while the spots are replaced.
void AddEveryKind(LevelData& level, const std::string& color, const std::string& extra) {
    level.boardCols = level.boardRows = 9;
    int place = 0;
    for (const ItemKind& kind : ItemKinds()) {
        level.itemSpecs.push_back({place % 9, 8 - place / 9, std::string(kind.flavor), color, extra});
        ++place;
    }
    level.spotSpecs = {
        {0, 0, "grillcascade", extra}, {1, 0, "grillnocascade", extra}, {2, 0, "grilltogglecascade", extra}};
}

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits or underscores. The function edits a level that already has moves and a goal, and may
// overwrite both.
struct Abuse {
    std::string name;
    std::function<void(LevelData&)> apply;
};

const Abuse abuses[] = {
    {"Empty", [](LevelData& level) { level = {}; }},
    {"Vast",
     [](LevelData& level) {
         // In 32-bit unsigned arithmetic, UINT_MAX columns times 2 rows wraps to 4294967294.
         level.boardCols = UINT_MAX;
         level.boardRows = 2;
         level.initMoveCount = UINT_MAX;
         // Here "red" is asked for twice with different counts, one goal has no name, and one is
         // named like a path out of its folder.
         level.levelGoalSpecs = {{"score", UINT_MAX}, {"red", UINT_MAX}, {"red", 0}, {"", 1}, {"../items", 2}};
     }},
    {"Wordy",
     [](LevelData& level) {
         level.title = "<color=#ff0000>{}%s\n\n\n" + std::string(100'000, 'W');
         level.info = std::string(100'000, '\n');
         // The assignment puts a list in place before -> reaches into it; resize keeps those goals
         // and fills up to 500 with the long name.
         level.levelGoalSpecs = level.Goals();
         level.levelGoalSpecs->resize(500, {std::string(5000, 'x'), 5});
     }},
    {"OffTheBoard",
     [](LevelData& level) {
         // On a board six cells wide, -1 and 6 lie just past the edges, and the two limits
         // overflow if a neighbour is worked out by subtracting or adding one.
         for (const int far : {-1, 6, INT_MIN, INT_MAX}) {
             level.spotSpecs.push_back({far, 0, "blocker"});
             level.itemSpecs.push_back({0, far, "hzap", "red"});
             level.emitterSpecs.push_back({far, far});
             level.portalSpecs.push_back({1, 1, far, 2});
             level.shifterSpecs.push_back({2, 2, far, far, "right"});
             level.shifterSpecs.push_back({far, 2, 2, 2, "out", "linkToNext"});
         }
     }},
    {"AllHoles",
     [](LevelData& level) {
         // Six is even, so the parity of the place is that of the column: columns 1, 3 and 5 are
         // blocker from top to bottom, the others passthru.
         for (int place = 0; place < 36; ++place)
             level.spotSpecs.push_back({place % 6, place / 6, place % 2 ? "blocker" : "passthru"});
     }},
    {"Loops",
     [](LevelData& level) {
         // Read as source cell, then target cell: column 0 feeds itself, (1,1) leads to itself,
         // columns 2 and 3 feed each other, and (2,5) is the target of two portals.
         level.portalSpecs = {{0, 0, 0, 5}, {1, 1, 1, 1}, {2, 0, 3, 5}, {3, 0, 2, 5}, {4, 0, 2, 5}};
         level.shifterSpecs = {
             {5, 5, 5, 5, "left"}, {4, 4, 0, 0, "up"}, {4, 4, 1, 3, "", "endOfLine"}, {3, 3, 3, 4, "outIn"}};
         level.precreateItems = false;
     }},
    {"EndlessCascade",
     [](LevelData& level) {
         level.colorRestrictNames = {"red", "red", "red", "mauve"};
         for (int col = 0; col < 6; ++col)
             level.emitterSpecs.push_back({col, 5, "", "red"});
     }},
    {"MadEmitters",
     [](LevelData& level) {
         // In the fourth field UINT_MAX stands beside two hundreds, so a 32-bit sum of the three
         // wraps to 199. The "[" is cut-off JSON.
         const std::vector<EmitItemSpec> drops = {{"unheard of", "", "", UINT_MAX, 0, UINT_MAX, 1, UINT_MAX, 1},
                                                  {"randomitem", "randomitem", "[", 100},
                                                  {"hzap", "mauve", "", 100}};
         for (int col = 0; col < 6; ++col)
             level.emitterSpecs.push_back({col, 5 - col, col % 2 ? "spawn" : "", col < 3 ? "none" : "..", "", drops});
     }},
    {"RaceWithoutCars",
     [](LevelData& level) {
         level.gameMode = "versus";
         level.levelGoalSpecs = {{"trackcar", 3}, {"zapspots", UINT_MAX}};
     }},
    {"UnreadableSettings", [](LevelData& level) { AddEveryKind(level, "", R"({"stageCount":[[{)"); }},
    {"ZeroSettings", [](LevelData& level) { AddEveryKind(level, "red", AbsurdSettings("0", "")); }},
    {"HugeSettings", [](LevelData& level) { AddEveryKind(level, "mauve", AbsurdSettings("2147483647", "../../x")); }},
    {"NestedSettings",
     [](LevelData& level) { AddEveryKind(level, "randomitem", AbsurdSettings("1", "locktranslucent")); }},
};

class HostileLevelsJourneyTest : public OnlineJourneyTest, public testing::WithParamInterface<Abuse> {
protected:
    // A valid move when there is one, and a zap in every row to wake the pieces that no move reaches.
    void Meddle() {
        const Ref<Board> board = BoardDriver::FindBoard();
        // The turn doubles as the row to zap, on even turns only: nine rows give rows 0, 2, 4, 6
        // and 8. The loop stops early once the try is over, since a move or a zap may end it.
        for (int turn = 0; turn < std::min(9, board->GetBoardRows()) && !board->IsLevelTryOver(); ++turn) {
            if (const auto moves = board->GetAllValidMoves(); !moves.empty())
                BoardDriver::Drag(moves[0].Source(), moves[0].Target());
            RunFor(0.5);
            for (int col = 0; col < board->GetBoardCols() && turn % 2 == 0; ++col)
                BoardDriver::Zap({col, turn});
            RunFor(0.5);
        }
    }

    bool FindTheWayHome() {
        for (int attempt = 0; attempt < 60 && !Has("levelColumn"); ++attempt) {
            // Answers are dropped, because most of these buttons are not on show at a given
            // moment. Pause comes last, so the screen it opens has a second to appear before the
            // next attempt taps abandon.
            for (const char* button : {"#abandonButton", "#doneButton", "#pauseButton"})
                driver.Answer(std::string("tap ") + button);
            RunFor(1);
        }
        return Has("levelColumn");
    }
};

TEST_P(HostileLevelsJourneyTest, ThePlayerGetsInAndOutAndKeepsTheirOwnLevels) {
    AllowProblem("");
    GameManager::SetSpeed(GameManager::gameSpeedMax);
    LevelData own = EasyLevel("contested");
    GameManager::SetLevelDataSource(levelSources::player);
    GameManager::GetLevelSuite()->InsertLevelData(0, own);

    LevelData hostile = own;
    // These come before the abuse so that an entry can override them. Meddle drags at most nine
    // times, so twenty moves outlast it unless the entry changes the count.
    hostile.initMoveCount = 20;
    hostile.levelGoalSpecs = {{"score", 90'000'000}};
    GetParam().apply(hostile);
    Share({hostile});

    GoHome();
    OpenSharedChapter("featured");
    Tap("#levelButton1");
    Tap("#boardPreviewButtonSmall");
    Tap("#boardPreviewButtonLarge");
    Tap("play");
    // Meddle uses the board without checking that there is one, so a level that never starts has
    // to end the test here.
    ASSERT_TRUE(WaitFor("pauseButton"));
    Meddle();
    EXPECT_TRUE(FindTheWayHome());
    // Complaints about a bad level may stand in the log; an exception may not.
    EXPECT_THAT(log.Problems(), testing::Each(testing::Not(testing::StartsWith("***exception"))));

    Restart();
    GameManager::SetLevelDataSource(levelSources::player);
    ASSERT_EQ(GameManager::GetLevelSuite()->GetLevelCount(), 1);
    // The hostile level began as a copy of this one, id included, so playing it could have
    // overwritten the player's own. The count is asserted first because levels[0] needs an entry.
    EXPECT_EQ(*GameManager::GetLevelSuite()->levels[0], own);
}

INSTANTIATE_TEST_SUITE_P(, HostileLevelsJourneyTest, testing::ValuesIn(abuses),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace flonk
