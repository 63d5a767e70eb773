/*
 * Checks the cards that open for a single level: the ordinary one, the locked one and the versus
 * one with its three skills. Each card is given a level number, and the open ones also a record of
 * the player's results and a delegate to call when a play button is pressed. The rest comes from
 * the chapter chosen last, so Open has to precede Init. Most tests call Init several times on one
 * card, so whatever an earlier state showed has to be hidden or replaced by the next.
 */
#include "engine/ui/Image.h"
#include "hub/levels/LevelSource.h"
#include "screens/cards/CardTest.h"
#include "screens/cards/level/LevelDetailUI.h"
#include "screens/cards/level/LockedLevelDetailUI.h"
#include "screens/cards/level/VersusLevelDetailUI.h"
#include "screens/preview/BoardPreviewUI.h"

namespace flonk {
namespace {

using namespace OnScreen;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelCardsTest : public CardTest {
protected:
    std::vector<std::string> actions;
    // Notes the press as action, number and skill, as in "play 11 hard". The skill is read from
    // GameManager at the moment of the call, so a card has to set it before calling the delegate.
    LevelActionButtonDelegate act = [this](unsigned number, const std::string& action) {
        actions.push_back(fmt::format("{} {} {}", action, number, GameManager::GetZapbotSkillLevel()));
    };
};

TEST_F(LevelCardsTest, TheOpenCardTellsThePlayersResultsAndKey) {
    LevelSuiteSO suite = Suite(3);
    // Numbers shown to the player start at 11 here while the ids still start at "level1". Level 12
    // is therefore "level2", the one with the key, and level 11 has none.
    suite.firstLevelNumber = 11;
    suite.levelExtras = {{"level2", "chapterkey"}};
    Open(levelSources::mainChapters, 2, suite);
    const auto card = Root().AddHidden<LevelDetailUI>("card");

    card->Init(12, {.status = "victory", .score = 1234567, .tryCount = 3}, act);
    EXPECT_EQ(TextOf("levelNumberText"), "main challenge level 12");
    EXPECT_EQ(TextOf("levelGoalsText"), "goal: zap 20 spots");
    EXPECT_EQ(TextOf("levelPlaysText"), "you've played this level 3 times");
    EXPECT_EQ(TextOf("levelScoreText"), "your top score: 1,234,567");
    EXPECT_EQ(TextOf("levelCompletionStatusText"), "you have completed this level");
    EXPECT_TRUE(Has("levelCompletionImage"));
    EXPECT_FALSE(Find("levelCompletionImage")->Find("chuffAnimator")) << "the mark stands still as the card opens";
    EXPECT_EQ(SpriteOf("chapterKeyImage"), "home/keygray");
    EXPECT_THAT(LooseTexts("chapterKeyPanel"), ElementsAre("chapter key"));
    ExpectAllTextsFit();

    // The key panel's caption names the key, and its picture alone tells whether it is earned.
    const auto lockedKeyTexts = ShownTexts();
    // Makes the key count as earned without changing the player's results, so the picture is the
    // one thing that may differ between the two readings.
    GameManager::EnableInfiniKeys();
    card->Init(12, {.status = "victory", .score = 1234567, .tryCount = 3}, act);
    EXPECT_EQ(SpriteOf("chapterKeyImage"), "home/keygold");
    EXPECT_EQ(ShownTexts(), lockedKeyTexts);

    card->Init(12, {.status = "defeat", .score = 40, .tryCount = 1}, act);
    EXPECT_EQ(TextOf("levelScoreText"), "your top score: 40");
    EXPECT_FALSE(Has("levelCompletionImage"));

    // With no lives left the card reads the same; the press is the home screen's to refuse.
    card->Init(11, {.score = 40}, act);
    const auto withLives = ShownTexts();
    // Takes away as many lives as there are, leaving zero.
    GameManager::DecLives(GameManager::GetLives());
    card->Init(11, {.score = 40}, act);
    EXPECT_EQ(ShownTexts(), withLives);
    // The record has a score of 40 but no status and no tries, so no top score is shown, unlike
    // the defeat above with the same score.
    EXPECT_EQ(TextOf("levelScoreText"), "");
    EXPECT_FALSE(Has("chapterKeyPanel"));
    Tap("play");
    EXPECT_THAT(actions, ElementsAre("play 11 hard"));
    ExpectAllTextsFit();
}

TEST_F(LevelCardsTest, TheLargePreviewIsBuiltOnDemandAndBothGoWithTheCard) {
    Open(levelSources::mainChapters, 1, Suite(1));
    const auto card = Root().AddHidden<LevelDetailUI>("card");
    const auto cellCounts = [&] {
        std::vector<std::size_t> counts;
        // The small preview comes first and the large one second. A preview that has not been
        // built, or has been cleared, counts 0.
        for (const auto& preview : card->FindAll<BoardPreviewUI>())
            counts.push_back(preview->FindAll<Image>().size());
        return counts;
    };

    card->Init(1, {}, act);
    // A board of 8 by 7 gives 8 * (7 + 2) = 72 images, as the preview adds a row above and one
    // below.
    EXPECT_THAT(cellCounts(), ElementsAre(72, 0));
    EXPECT_EQ(Find("boardPreviewButtonSmall")->ChildList().size(), 1u) << "the button holds its preview alone";
    Tap("#boardPreviewButtonSmall");
    EXPECT_THAT(cellCounts(), ElementsAre(72, 72));
    EXPECT_FALSE(Has("boardPreviewButtonSmall"));
    Tap("#boardPreviewButtonLarge");
    EXPECT_FALSE(Has("boardPreviewButtonLarge"));
    Tap("#cancelButton");
    // Closing the card empties both previews, including the large one that was already hidden.
    EXPECT_THAT(cellCounts(), ElementsAre(0, 0));
    // Opening and closing the preview and cancelling the card are not reported to the delegate.
    EXPECT_THAT(actions, IsEmpty());
}

TEST_F(LevelCardsTest, ALockedLevelIsNamedAndSaidToBeLockedAndAMissingOneOpensNothing) {
    Open(levelSources::mainChapters, 1, Suite(2));
    const auto locked = Root().AddHidden<LockedLevelDetailUI>("locked");
    const auto open = Root().AddHidden<LevelDetailUI>("open");
    // The suite has two levels, so number 3 is past its end: both cards report it and stay hidden.
    ExpectProblem("the suite has no level 3");
    locked->Init(3);
    open->Init(3, {}, act);
    EXPECT_FALSE(Has("card"));

    locked->Init(2);
    // The list is exact, so a goal, score or play count on a locked level's card would fail here.
    EXPECT_THAT(ShownTexts(), ElementsAre("level 2  •  a chapter", "a title", "this level is locked"));
    ExpectAllTextsFit();
}

TEST_F(LevelCardsTest, TheVersusCardOpensSkillBySkill) {
    Open(levelSources::zapbot1, 1, Suite(1, "versus"));
    const auto card = Root().AddHidden<VersusLevelDetailUI>("card");
    const struct {
        std::string status, openButtons, litMarks, nextReward;
    } cases[] = {{"", "1", "", "easy"},
                 {"defeat", "1", "", "easy"},
                 {"victory", "1", "3", "easy"},
                 {"victory1", "12", "1", "medium"},
                 {"victory2", "123", "12", "hard"},
                 {"victory3", "123", "123", ""}};
    for (const auto& [status, openButtons, litMarks, nextReward] : cases) {
        SCOPED_TRACE(status);
        card->Init(1, {.status = status}, act);
        std::string open, lit;
        for (const std::string skill : {"1", "2", "3"}) {
            open += CanPress("playButton" + skill) ? skill : "";
            // A mark is lit when its colour is not this card's grey, which is lighter than the one
            // on the rematch card.
            lit += Find("victory" + skill + "StatusImage").As<Image>()->GetColor() != Color::Gray(0.5f) ? skill : "";
        }
        EXPECT_EQ(open, openButtons);
        EXPECT_EQ(lit, litMarks);
        EXPECT_THAT(LoosePictures("victoryMarks"),
                    ElementsAre("victory1StatusImage", "victory2StatusImage", "victory3StatusImage"))
            << "the colour alone tells a win";
        // TextOf gives "(hidden)" for a text that is not shown, as happens once hard is beaten and
        // no reward is left.
        EXPECT_EQ(TextOf("rewardDescText"),
                  nextReward.empty() ? "(hidden)" : "reward for first win at skill level: " + nextReward);
        EXPECT_EQ(Has("unlockedAllDescText"), status == "victory3");
        EXPECT_EQ(Has("legacyResetWarningText"), status == "victory");
        ExpectAllTextsFit();
    }
    // The card still stands as the last case left it, with the three buttons open. The press has
    // to set the skill to medium before the delegate reads it.
    Tap("#playButton2");
    EXPECT_THAT(actions, ElementsAre("play 1 medium"));
}

TEST_F(LevelCardsTest, OnlyTheRaceShowsAGoalForEachSkill) {
    const auto card = Root().AddHidden<VersusLevelDetailUI>("card");
    Open(levelSources::zapbot1, 1, Suite(1, "versus"));
    card->Init(1, {}, act);
    // The level's goal of 20 is the one for hard; easy asks for 16 and medium for 18, each in its
    // own colour. The pattern skips over the markup between the numbers.
    EXPECT_THAT(TextOf("levelGoalsText"), testing::ContainsRegex("#F0E000>16<.*#F59130>18<.*>20</color> spots"));

    // The same suite under another source gives a single goal, so the difference comes from the
    // zapbot and not from the level.
    Open(levelSources::zapbot2, 1, Suite(1, "versus"));
    card->Init(1, {}, act);
    EXPECT_EQ(TextOf("levelGoalsText"), "goal: be the first to zap 20 spots");
}

} // namespace
} // namespace flonk
