// The challenges of the rewards panel: progress, the fanfare, the claim and the next round.
#include "events/RewardDataManager.h"
#include "support/HomeTest.h"
#include "support/OnScreen.h"

namespace flonk {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

// Names and Progress walk the same list in the same order, so the number at one index belongs to
// the name at that index. The rule test relies on this.
class ChallengesTest : public HomeTest<> {
protected:
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const RewardData& reward : GameManager::GetPlayerRewardList())
            names.push_back(reward.internalName);
        return names;
    }

    static std::vector<unsigned> Progress() {
        std::vector<unsigned> counts;
        for (const RewardData& reward : GameManager::GetPlayerRewardList())
            counts.push_back(GameManager::GetRewardProgress(reward.internalName).rewardProgressCount);
        return counts;
    }
};

TEST_F(ChallengesTest, FiveNewWinsCompleteAChallengeThatPaysOnceAndMakesWayForTheNextRound) {
    // Five different levels fill the challenge to its 5. The repeated win of m1 after them must
    // not count towards anything further.
    for (const char* levelId : {"m1", "m2", "m3", "m4", "m5"})
        Book(levelId, "victory");
    Book("m1", "victory"); // not new
    GoHome(2);
    ASSERT_TRUE(Shown("fanfareCanvas"));
    std::vector<std::string> shown;
    // Gathers the text of each shown label, so the check does not depend on which label carries
    // the words.
    for (const Ref<Label>& label : Root().FindAll<Label>())
        if (label->IsShown())
            shown.push_back(label->Text());
    EXPECT_THAT(shown, Contains("reward challenge complete!"));
    Tap("#doneButton");
    // A level's card may open once the fanfare is gone, and it would cover the challenges.
    if (Shown("levelDetailCanvas"))
        Tap("#cancelButton");

    // Taken after the fanfare and before the claim, to show that the prize is paid on the claim
    // and not on completion.
    const unsigned rowZaps = GameManager::GetPowerupCount("hzap");
    const std::vector<std::string> before = Names();
    Tap("collect 50 leftover moves in the main challenge");
    EXPECT_EQ(TextOf("statusText"), "0/50") << "in progress, it only tells";
    Tap("#doneButton");

    // Pressing a completed challenge claims it: the row zap is paid as the detail card opens.
    Tap("win 5 levels in the main challenge");
    EXPECT_TRUE(Shown("rewardDetailCanvas"));
    EXPECT_EQ(TextOf("statusText"), "congratulations, you completed this challenge!");
    EXPECT_EQ(TextOf("detailText"), "this is a repeating challenge so get ready to go for it again!");
    EXPECT_THAT(OnScreen::LoosePictures("rewardDetailCanvas"), ElementsAre("statusImage")) << "the prize alone";
    EXPECT_EQ(GameManager::GetPowerupCount("hzap"), rowZaps + 1);
    // The prize pops as it is won, and the stamp lands on it a moment later, just so.
    const Ref<Node> detail = Shown("rewardDetailCanvas");
    // Found while it is still inactive, so the same handle can show that it appears later.
    const Ref<Node> stamp = detail->Find("claimImage");
    EXPECT_TRUE(detail->Find("statusImage")->Find("chuffAnimator"));
    EXPECT_FALSE(stamp->IsActive());
    RunFor(0.4);
    EXPECT_TRUE(stamp->IsActive());
    EXPECT_FALSE(stamp->Find("chuffAnimator"));
    Tap("#doneButton");
    EXPECT_EQ(TextOf("rewardTotalCountText"), "challenges completed: 1");
    EXPECT_EQ(Names().size(), before.size() + 1) << "the next round joins";
    // The number after the last dot is the round, so main.victory5.1 is followed by
    // main.victory5.2 at the end of the list.
    EXPECT_EQ(Names().back(), "main.victory5.2");

    // Neither a restart nor a second press pays again.
    Restart();
    // A new visit must neither celebrate nor pay the same round again, and the count of claims
    // stays at 1.
    GoHome(2);
    EXPECT_FALSE(Shown("fanfareCanvas"));
    EXPECT_EQ(GameManager::GetPowerupCount("hzap"), rowZaps + 1);
    EXPECT_EQ(GameManager::GetClaimedRewardCount(), 1u);

    // Takes the second round away too: the five challenges of the first round are back, each at
    // zero.
    GameManager::ResetAllPlayerData();
    EXPECT_EQ(Names().size(), 5u);
    EXPECT_THAT(Progress(), Each(0u));
}

// The count of claimed challenges is written as it stands, the same in every language.
TEST_F(ChallengesTest, TheCompletedCountReadsTheSameInEveryLanguage) {
    for (const char* language : {"en", "es", "ru"}) {
        GameManager::SetLanguageCode(language);
        GoHome();
        EXPECT_EQ(TextOf("rewardTotalCountText"), "challenges completed: 0") << language;
    }
}

TEST_F(ChallengesTest, EachChallengeCountsWhatItsRuleSays) {
    struct Try {
        const char* source;
        const char* levelId;
        const char* result;
        unsigned score, leftoverMoves, rescues;
        // The totals after this try, not what the try adds.
        std::vector<unsigned> progress; // wins, leftover moves, score, wins on the last move, shared wins
    };
    // The rows build on one another. The second win of m1 raises its best score from 500 to 800
    // and so adds 300. The defeat on m2 still adds its 400, which makes 1200, and the later win
    // with 100 is below that best. A win without leftover moves counts as one on the last move, as
    // on m3, unless a rescue was used.
    const Try tries[] = {
        {"", "m1", "victory", 500, 3, 0, {1, 3, 500, 0, 0}},
        {"", "m1", "victory", 800, 5, 0, {1, 3, 800, 0, 0}}, // a second win adds only to the best score
        {"", "m2", "defeat", 400, 0, 0, {1, 3, 1200, 0, 0}},
        {"", "m2", "victory", 100, 0, 1, {2, 3, 1200, 0, 0}}, // rescued
        {"", "m3", "victory", 0, 0, 0, {3, 3, 1200, 1, 0}},
        {"cloud", "s1", "victory", 900, 2, 0, {3, 3, 1200, 1, 0}}, // not a featured chapter
    };
    for (const Try& t : tries) {
        LevelTrySpec levelTry(t.source, t.levelId, t.result);
        levelTry.score = t.score;
        levelTry.leftoverMoveCount = t.leftoverMoves;
        levelTry.rescueCount = t.rescues;
        GameManager::LogLevelTry(levelTry);
        EXPECT_EQ(Progress(), t.progress) << t.levelId << " " << t.result;
    }
    // The order of these names is what gives the columns of the table their meaning.
    EXPECT_THAT(Names(), testing::ElementsAre("main.victory5.1", "main.leftovermoves50.1", "main.score1M.1",
                                              "main.lastmovevictory5.1", "cloud.victory5.1"));
}

} // namespace
} // namespace flonk
