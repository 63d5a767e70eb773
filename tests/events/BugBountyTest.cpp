// Bug bounties: a gift to one player, granted once and announced on the home screen.
#include "support/HomeTest.h"

namespace flonk {
namespace {

class BugBountyTest : public HomeTest<> {
protected:
    void WriteBounties() {
        // The bounty files must carry the id of the player in this run to be granted. The first
        // file names somebody else, so r1 must not show up on a visit.
        const std::string me = GameManager::GetPlayerId();
        WriteAsset("BugBounties/a.json",
                   fmt::format(R"({{"playerId":"{}","rewardId":"r1","bountyFlavor":"bug",)"
                               R"("bugDesc":"the crash on level 9","rewardNames":["infinikeys"]}})",
                               std::string(32, '0')));
        WriteAsset("BugBounties/b.json",
                   fmt::format(R"({{"playerId":"{}","rewardId":"r2","bountyFlavor":"bug",)"
                               R"("bugDesc":"the crash on level 9","rewardNames":["infinikeys"]}})",
                               me));
        WriteAsset("BugBounties/c.json",
                   fmt::format(R"({{"playerId":"{}","rewardId":"r3","bountyFlavor":"purchase","bugDesc":"thanks!",)"
                               R"("rewardNames":["shuffle","extralife","shuffle"]}})",
                               me));
    }

    // Looked up anew at each use, since each visit to the home screen has its own card.
    Ref<Node> Card() { return Shown("bugBountyCanvas"); }

    // The bounty is the first announcement of a visit, once the column has settled.
    void Visit() { GoHome(8); }
};

TEST_F(BugBountyTest, EachOfThePlayersBountiesIsGrantedOnceOnAVisitOfItsOwn) {
    WriteBounties();
    Player().DecLives(1);
    // Read after a life is lost, so the extra life of the second bounty shows as exactly one more.
    const unsigned lives = Player().GetLives();

    Visit();
    // Has to stop the test here, as the lines below reach into the card.
    ASSERT_TRUE(Shown("bugBountyCanvas"));
    EXPECT_TRUE(GameManager::IsInfiniKeysEnabled());
    EXPECT_EQ(TextOf("bugBountyTitleText"), "you earned a bug bounty!");
    EXPECT_EQ(TextOf("bugText"), "hello player -- the crash on level 9");
    EXPECT_TRUE(Card()->Find("infiniKeyPanel")->IsShown());
    EXPECT_EQ(TextOf("rewardDescText"), "unlock all chapters, levels and items forever");
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 0u) << "one bounty a visit";
    ExpectFits("a bounty");
    Tap("thanks!");
    // The infinite keys come from the bounty, so this level opens right after the card is closed,
    // without another visit.
    Tap("#levelButton2");
    EXPECT_TRUE(Shown("levelDetailCanvas")) << "the column opens what the bounty unlocked";

    Visit();
    ASSERT_TRUE(Shown("bugBountyCanvas"));
    EXPECT_EQ(TextOf("bugBountyTitleText"), "you earned a purchase reward!");
    EXPECT_FALSE(Card()->Find("infiniKeyPanel")->IsShown());
    EXPECT_EQ(TextOf("rewardDescText"), "shuffle + extra life + shuffle");
    // The reward names shuffle twice, and each mention counts.
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 2u);
    EXPECT_EQ(Player().GetLives(), lives + 1);
    Tap("thanks!");

    // Both grants must be remembered across a restart: no card comes back and the shuffles stay at
    // 2.
    Restart();
    Visit();
    EXPECT_FALSE(Shown("bugBountyCanvas"));
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 2u);
}

} // namespace
} // namespace flonk
