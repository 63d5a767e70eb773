// The first chapter as it ships, played in the real level scene.
#include "board/Board.h"
#include "driver/BoardCommands.h"
#include "driver/Driver.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "support/OnScreen.h"

namespace flonk {
namespace {

// Loads shipped levels by number and checks that a lesson's single drag makes its item, and that
// the key card opens, pauses the game and keeps count. Start gives the scene a second before it
// looks up the board, so a new board must be fetched for each level.
class FirstChapterTest : public GameTest {
protected:
    Ref<Board> Start(int levelNumber) {
        driver.Run(fmt::format("level main 1 {}", levelNumber));
        driver.Run("wait 1");
        return BoardDriver::FindBoard();
    }

    Driver driver;
};

TEST_F(FirstChapterTest, EachLessonIsOneMoveAway) {
    const struct {
        int levelNumber;
        Cell from, to;
        const char* made;
    } lessons[] = {{2, {4, 4}, {4, 3}, "vzap"},
                   {3, {4, 4}, {3, 4}, "tzap"},
                   {4, {1, 4}, {2, 4}, "azap"},
                   {5, {4, 5}, {4, 4}, "szap"}};
    GameManager::EnableInfiniTries();
    for (const auto& [levelNumber, from, to, made] : lessons) {
        const Ref<Board> board = Start(levelNumber);
        BoardDriver::Drag(from, to);
        // Polling ends as soon as the item exists, and the flavor is printed to tell which lesson
        // failed.
        EXPECT_TRUE(RunUntil([&] { return !board->GetItemList(made).empty(); }, 1.5)) << made;
    }
}

TEST_F(FirstChapterTest, TheKeyCardOpensUnaskedAndThenShowsTheCountsSoFar) {
    const Ref<Board> board = Start(8);
    EXPECT_THAT(OnScreen::TextOf("detailText"), testing::StartsWith("zap each of these items 15 times\n"));
    EXPECT_EQ(OnScreen::TextOf("multiMatchPanel"), "--");
    EXPECT_FALSE(OnScreen::Has("goalCompleteText"));
    EXPECT_TRUE(GameManager::IsGamePaused());
    driver.Tap("got it");
    EXPECT_FALSE(GameManager::IsGamePaused());

    // The same few spots over and over, so that the level itself is not won.
    const Ref<Node> card = Root().Find("chapterKeyDetailCanvas");
    // The card is reopened after each round and then checked, so the loop ends once an item is
    // marked complete; forty rounds is the cap if none ever is.
    for (int round = 0; round < 40 && !card->Find("completeImage"); ++round) {
        for (int col = 1; col <= 7; ++col)
            BoardDriver::Zap({col, 7});
        BoardDriver::Settle();
        driver.Tap("#bonusGoalPanel");
        RunFor(0.3);
        driver.Tap("got it");
    }
    ASSERT_TRUE(card->Find("completeImage"));
    // The label two parents above the mark shows the full count of 15 that the card asked for.
    EXPECT_EQ(card->Find("completeImage")->Parent()->Parent()->Find<Label>()->Text(), "15");
}

} // namespace
} // namespace flonk
