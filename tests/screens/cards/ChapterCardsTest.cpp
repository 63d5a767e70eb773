/*
 * Checks the cards that sum up a chapter: what is left to win, which keys are lit, what reward is
 * paid and where the next chapter button leads. A test opens a chapter, logs wins and keys as the
 * player's progress, and shows the card again to see it read that progress afresh. The callback
 * given to the card records the chapters that it asks for. Keys light up over time, so the tests
 * let the game run between showing a card and counting its gold keys.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "hub/levels/LevelSource.h"
#include "screens/cards/CardTest.h"
#include "screens/cards/chapter/ChapterKeys.h"
#include "screens/cards/chapter/SpecialLevelDetailUI.h"
#include "screens/cards/chapter/SpecialLevelZRDetailUI.h"
#include "support/LevelPicture.h"

namespace flonk {
namespace {

using namespace OnScreen;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class ChapterCardsTest : public CardTest {
protected:
    void OpenChapterWithKeys(unsigned chapter) {
        // Four levels with keys on the second and fourth, so finishing the chapter takes four wins
        // and two keys.
        LevelSuiteSO suite = Suite(4);
        suite.completionResult = "unlock";
        suite.levelExtras = {{"level2", "chapterkey"}, {"level4", "chapterkey"}};
        Open(levelSources::mainChapters, chapter, suite);
    }

    // Logs the wins under the current source, so a chapter has to be open first. In versus
    // chapters the digit after "victory" is the skill beaten, 3 being hard.
    static void Win(std::initializer_list<unsigned> numbers, const std::string& result = "victory") {
        for (const unsigned number : numbers)
            Player().LogLevelTry(LevelTrySpec(GameManager::GetLevelDataSource(), LevelId(number), result));
    }

    template <class Card>
    void Show(const Ref<Card>& card) {
        // Calling Init on a card that is already shown refreshes it from the player's data.
        card->Init([this](const std::string&, unsigned chapter) { chosenChapters.push_back(chapter); }, audioSource);
        ExpectAllTextsFit();
    }

    static long CountGoldKeys() {
        // Compares each image's sprite with the gold key's, so gray keys and other pictures do not
        // count.
        return std::ranges::count(Find("keyContainer")->FindAll<Image>(), KeySprite(true),
                                  [](const auto& key) { return key->GetSprite(); });
    }

    Ref<AudioSource> audioSource = Root().Add<AudioSource>("soundAudioSource");
    Ref<SpecialLevelDetailUI> card = Root().AddHidden<SpecialLevelDetailUI>("chapterCard");
    // Collects over the whole test, in the order in which the cards asked.
    std::vector<unsigned> chosenChapters;
};

TEST_F(ChapterCardsTest, AChapterCountsDownToItsEndAndLightsItsKeysInTurn) {
    OpenChapterWithKeys(5);
    Show(card);
    EXPECT_EQ(TextOf("card"), "win all levels and\ncollect all chapter keys\nto unlock the next chapter!");
    EXPECT_EQ(TextOf("rahText"), "good luck!");
    EXPECT_EQ(TextOf("keyText"), "level 4");

    // Two of four levels and one of two keys leave "2 more levels + 1 more key"; once the levels
    // are won, their half of the line goes.
    Win({1, 2});
    Player().SetUnlockableIsComplete("chapterkey", "level2");
    Show(card);
    EXPECT_EQ(TextOf("rahText"), "2 more levels + 1 more key to go");
    Win({3, 4});
    Show(card);
    EXPECT_EQ(TextOf("rahText"), "1 more key to go");
    EXPECT_FALSE(Has("nextChapterButton"));

    Player().SetUnlockableIsComplete("chapterkey", "level4");
    Player().SetMaxUnlockedChapter(levelSources::mainChapters, 6);
    // Starts listening before the card is shown, and the sounds are taken before the tap, so the
    // list holds those of the keys and the celebration.
    SoundCapture sounds;
    Show(card);
    // The keys start gray even though both are earned, and turn gold one after the other.
    EXPECT_EQ(CountGoldKeys(), 0);
    RunFor(0.3);
    EXPECT_EQ(CountGoldKeys(), 1);
    RunFor(2);
    EXPECT_EQ(CountGoldKeys(), 2);
    EXPECT_THAT(sounds.Take(), ElementsAre(HasSubstr("goal1"), HasSubstr("celebrate")));
    Tap("next chapter");
    EXPECT_THAT(chosenChapters, ElementsAre(6));
    EXPECT_FALSE(card->IsShown());
}

TEST_F(ChapterCardsTest, AFinishedChapterIsCongratulatedByWhereThePlayerStands) {
    const struct {
        unsigned chapter, maxChapter;
        // Chapter 1 is finished while the next one is still locked, 5 has later chapters open, and
        // 70 is the last there is.
        std::string titleEnd;
    } cases[] = {{1, 1, "to unlock the next chapter!"}, {5, 7, "awww yeah!"}, {70, 70, "new levels coming soon!"}};
    for (const auto& [chapter, maxChapter, titleEnd] : cases) {
        OpenChapterWithKeys(chapter);
        Win({1, 2, 3, 4});
        Player().SetUnlockableIsComplete("chapterkey", "level2");
        Player().SetUnlockableIsComplete("chapterkey", "level4");
        Player().SetMaxUnlockedChapter(levelSources::mainChapters, maxChapter);
        Show(card);
        EXPECT_THAT(TextOf("card"), EndsWith(titleEnd));
        EXPECT_EQ(Has("nextChapterButton"), chapter < 70);
        EXPECT_EQ(TextOf("rahText") == "nice work!", chapter == 70);
        // Called directly because chapter 70 has no button to tap. The request is pinned to what
        // exists and is unlocked: 1 stays 1, 5 goes to 6, and 70 stays 70. The two pinned requests
        // each report a problem, expected below.
        card->NextChapterButtonPressed();
    }
    ExpectProblem(">= max unlocked chapter, pinning at limit");
    ExpectProblem(">= max chapter, pinning at limit");
    EXPECT_THAT(chosenChapters, ElementsAre(1, 6, 70));
}

TEST_F(ChapterCardsTest, APackPaysItsRewardOnceEveryLevelIsWonAtHard) {
    LevelSuiteSO suite = Suite(2, "versus");
    suite.completionResult = "reward";
    // The empty entry is skipped, which leaves four rewards: two lives, a token and a powerup.
    suite.completionAddlInfo = "extralife,arcadetoken,,extralife,szap";
    Open(levelSources::zapbot1, 1, suite);
    const auto possessions = [] {
        return std::vector{GameManager::GetLives(), GameManager::GetArcadeTokenCount(),
                           GameManager::GetPowerupCount("szap")};
    };
    const auto before = possessions();

    Win({1}, "victory3");
    // A win at medium does not count towards the reward, so one level is still to go.
    Win({2}, "victory2");
    Show(card);
    EXPECT_EQ(TextOf("rahText"), "1 more level to go!");
    EXPECT_EQ(Find("rewardContainer")->ChildCount(), 4);
    EXPECT_FALSE(Has("rewardText"));
    // Showing the card of an unfinished pack pays nothing.
    EXPECT_EQ(possessions(), before);

    Win({2}, "victory3");
    // The first showing pays and the second finds the reward claimed; the totals stay the same
    // after both, so it is paid once.
    for (const char* titleEnd : {"here's your reward!", "claimed the reward!"}) {
        Show(card);
        EXPECT_THAT(TextOf("card"), EndsWith(titleEnd));
        EXPECT_THAT(possessions(), ElementsAre(before[0] + 2, before[1] + 1, before[2] + 1));
    }
}

// The marks of the zapbots beaten take their skills' colours, dark grey until then, and carry nothing besides.
TEST_F(ChapterCardsTest, ARematchWantsEveryLevelWonAndTheHardZapbotBeatenOnOne) {
    Open(levelSources::zapbot2, 1, Suite(3, "versus"));
    const auto rematch = Root().AddHidden<SpecialLevelZRDetailUI>("rematch");
    const auto litMarks = [] {
        std::string lit;
        // A mark counts as lit when its colour differs from the dark grey of an unbeaten skill.
        for (const std::string skill : {"1", "2", "3"})
            lit += Find("victory" + skill + "StatusImage").As<Image>()->GetColor() != Color::Gray(0.4f) ? skill : "";
        EXPECT_THAT(LoosePictures("victoryMarks"),
                    ElementsAre("victory1StatusImage", "victory2StatusImage", "victory3StatusImage"));
        return lit;
    };
    Win({1}, "victory1");
    Show(rematch);
    EXPECT_EQ(TextOf("levelRahText"), "levels won: 1\n2 more levels to go");
    EXPECT_EQ(TextOf("zapbotRahText"), "2 zapbots to go");
    EXPECT_EQ(litMarks(), "1");

    // The levels now hold victory1, victory2 and victory2: every level is won, but the hard zapbot
    // is unbeaten. One key turns gold and the next chapter stays shut.
    Win({2, 3}, "victory2");
    Show(rematch);
    RunFor(1);
    EXPECT_EQ(TextOf("zapbotRahText"), "1 zapbot to go");
    EXPECT_EQ(litMarks(), "12");
    EXPECT_EQ(CountGoldKeys(), 1);
    EXPECT_FALSE(Has("nextChapterButton"));

    // A single win at hard is enough; levels 1 and 3 keep their easier wins.
    Win({2}, "victory3");
    Player().SetMaxUnlockedChapter(levelSources::zapbot2, 2);
    Show(rematch);
    EXPECT_EQ(TextOf("levelRahText"), "all levels won!");
    EXPECT_EQ(TextOf("zapbotRahText"), "all zapbots defeated!");
    EXPECT_EQ(litMarks(), "123");
    Tap("next chapter");
    EXPECT_THAT(chosenChapters, ElementsAre(2));
}

TEST_F(ChapterCardsTest, TheKeyCardCountsZapItemsUpToTheBonusGoal) {
    LevelSuiteSO suite = Suite(1);
    // Replaces the whole level, so the id has to be set again or the key's entry for "level1"
    // would not match it.
    suite.levels[0] = LevelFromPicture({"r- _ _", "_ _ _"});
    suite.levels[0].levelId = "level1";
    // The goal's settings are JSON text inside JSON, so the key is serialised before it goes into
    // the level's extras.
    const ChapterKeyLevelExtraConfigSpec key{"bonusgoal2", R"({"targetCount":1})"};
    suite.levelExtras = {{"level1", "chapterkey", ToJson(key)}};
    Open(levelSources::mainChapters, 1, suite);
    driver.Run("level main 1 1");
    RunFor(1);
    // The card opens by itself as the level starts, with dashes in place of a count until
    // something is zapped.
    EXPECT_THAT(TextOf("detailText"), HasSubstr("zap any of these items 1 times"));
    EXPECT_EQ(TextOf("multiZapValueText"), "--");
    EXPECT_FALSE(Has("goalCompleteText"));

    Tap("got it");
    // Rows count from the bottom, so the picture's first line is row 1 and its item stands at
    // column 0, row 1.
    driver.Run("zap 0 1");
    // Lets the board come to rest before the panel reopens the card, which then shows 1 of the 1
    // wanted.
    driver.Run("settle");
    Tap("#bonusGoalPanel");
    EXPECT_EQ(TextOf("multiZapValueText"), "1");
    EXPECT_TRUE(Has("goalCompleteText"));
    ExpectAllTextsFit();
}

} // namespace
} // namespace flonk
