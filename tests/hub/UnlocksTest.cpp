/*
 * Checks how packs of features and of gameplay tips open as the player moves on, and how an
 * opening is announced. A test writes packs as JSON assets, has the game restart to read them,
 * plays levels, and then asks the two managers what is open and what fanfare is due. Asking for a
 * fanfare uses it up, so the order of those calls matters.
 */
#include <set>

#include "engine/scene/Templates.h"
#include "hub/HubTest.h"
#include "hub/unlocks/TipPanelManager.h"
#include "hub/unlocks/UnlockableFeatureManager.h"

namespace flonk {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

class UnlocksTest : public HubTest {
protected:
    // With the shipped packs out of sight, the exact counts and lists below depend only on the
    // packs that a test writes.
    UnlocksTest() {
        HideShippedAssets("UnlockableFeatures");
        HideShippedAssets("TipPanels");
    }

    // Does not restart, unlike WriteTips, so several packs can be written for one Restart.
    void WriteFeatures(const std::string& name, unsigned level, const Names& features) {
        WriteAsset("UnlockableFeatures/" + name + ".json",
                   ToJson(UnlockableFeaturePack{level, "editor", name, "detail", features}));
    }

    void WriteTips(const std::string& name, unsigned level, const Names& tips) {
        WriteAsset("TipPanels/" + name + ".json", ToJson(TipPanelPack{level, name, tips}));
        Restart();
        // The templates are registered after the restart, and for the tips of earlier calls too,
        // so that the packs written so far all have templates to list.
        allTips.insert(allTips.end(), tips.begin(), tips.end());
        for (const std::string& tip : allTips)
            Templates::Register<Node>(tip);
    }

    static UnlockableFeatureManager& Features() { return GameManager::GetUnlockableFeatureManager(); }
    static TipPanelManager& Tips() { return GameManager::GetTipPanelManager(); }

    static Names NamesOf(const TipPanelManager::TemplateList& tips) {
        Names names;
        for (const ObjectTemplate* tip : tips)
            names.push_back(tip->name);
        return names;
    }

private:
    Names allTips;
};

TEST_F(UnlocksTest, APackOpensWithItsLevelAndIsAnnouncedOnce) {
    ExpectProblem("duplicate feature editor.holes");
    WriteFeatures("a", 1, {"holes"});
    WriteFeatures("b", 2, {"bombs"});
    WriteFeatures("c", 3, {"cars", "holes"});
    WriteFeatures("d", 9, {"guns"});
    Restart();
    EXPECT_TRUE(Features().IsFeatureUnlocked("editor", "holes"));
    EXPECT_FALSE(Features().IsFeatureUnlocked("editor", "bombs"));
    EXPECT_FALSE(Features().GetFanfareSpec());

    Play(2, "defeat");
    EXPECT_TRUE(Features().IsFeatureUnlocked("editor", "bombs"));
    // Pack b is for level 2 and pack c for level 3, yet one fanfare comes, under the name of c,
    // and a second request finds none.
    EXPECT_EQ(Features().GetFanfareSpec().value().fanfareText, "c");
    EXPECT_FALSE(Features().GetFanfareSpec());
    Restart();
    EXPECT_FALSE(Features().GetFanfareSpec());

    EXPECT_FALSE(Features().IsFeatureUnlocked("editor", "unlisted"));
    GameManager::EnableInfiniKeys();
    EXPECT_TRUE(Features().IsFeatureUnlocked("editor", "unlisted"));
}

TEST_F(UnlocksTest, AFullResetClosesPacksDropsTheirAnnouncementAndAnnouncesThemAgainLater) {
    WriteFeatures("bombs", 2, {"bombs"});
    Play(3, "victory");
    WriteTips("more", 2, {"TipPanelB1", "TipPanelB2", "TipPanelB3"});
    ASSERT_EQ(Tips().GetUnlockedTipPanelCount(), 3);

    // The three tips were open before this call; afterwards they count as locked and no fanfare is
    // waiting.
    GameManager::ResetAllPlayerData();
    EXPECT_FALSE(Features().GetFanfareSpec());
    EXPECT_FALSE(Tips().GetFanfareSpec());
    EXPECT_EQ(Tips().GetLockedTipPanelCount(), 3);

    Play(1, "victory");
    EXPECT_TRUE(Features().GetFanfareSpec());
    EXPECT_THAT(Tips().GetFanfareSpec(), Optional(FieldsAre("tippanel", "3 new gameplay tips unlocked", "more")));
    EXPECT_FALSE(Tips().GetFanfareSpec());

    // A pack of one tip says so in the singular.
    WriteTips("one", 3, {"TipPanelC1"});
    Play(2, "victory");
    EXPECT_THAT(Tips().GetFanfareSpec(), Optional(FieldsAre("tippanel", "a new gameplay tip unlocked", "one")));
}

TEST_F(UnlocksTest, ALevelsOwnTipsComeFirstEvenWhileClosed) {
    WriteTips("a", 0, {"TipPanelAMatch", "TipPanelBPortal", "TipPanelBShifter", "TipPanelCPortal"});
    WriteTips("b", 50, {"TipPanelDMagnet", "TipPanelDTrolley"});
    const Names features{"magnet", "portal"};
    // TipPanelDMagnet belongs to the closed level 50 pack and still leads; TipPanelDTrolley,
    // closed and not asked for, stays out.
    EXPECT_THAT(NamesOf(Tips().GetTipPanelTemplateList(features, true)),
                ElementsAre("TipPanelDMagnet", "TipPanelBPortal", "TipPanelAMatch"));
    EXPECT_THAT(
        NamesOf(Tips().GetTipPanelTemplateList(features, false)),
        ElementsAre("TipPanelDMagnet", "TipPanelAMatch", "TipPanelBPortal", "TipPanelBShifter", "TipPanelCPortal"));
    EXPECT_THAT(Tips().GetTipPanelTemplateList(), SizeIs(4));
}

TEST_F(UnlocksTest, EachPackThatIsNotAlwaysOpenKnowsWhereItsTipsBeginAmongTheOpenOnes) {
    WriteTips("a", 1, {"TipPanelA1", "TipPanelA2"});
    WriteTips("b", 50, {"TipPanelB1"});
    WriteTips("c", 0, {"TipPanelC1"});
    WriteTips("d", 1, {"TipPanelD1"}); // the later pack of a level wins
    WriteTips("e", 7, {});
    // Packs count in the order of their names: a covers the open indexes 0 and 1, b is closed and
    // would begin at 2, c takes 2, and d begins at 3. So level 1 reads 3, not the 0 of pack a.
    // Level 0 gets no entry, nor does the empty pack e.
    EXPECT_THAT(Tips().GetTipPackUnlockIndexMap(), ElementsAre(Pair(1u, 3), Pair(50u, 2)));
}

TEST_F(UnlocksTest, TheLoadingScreenGetsAnyTipButTheFirstUnlessThereIsNoOther) {
    const auto drawn = [](unsigned levelNumber) {
        std::set<std::string> names;
        // Thirty draws make it very unlikely that one of two evenly drawn tips never shows.
        for (int draw = 0; draw < 30; ++draw)
            if (const ObjectTemplate* tip = Tips().GetRandomTipPanelTemplate(levelNumber))
                names.insert(tip->name);
        return names;
    };
    Restart();
    EXPECT_THAT(drawn(1), IsEmpty());
    WriteTips("a", 0, {"TipPanelA1"});
    EXPECT_THAT(drawn(1), ElementsAre("TipPanelA1"));
    WriteTips("b", 0, {"TipPanelA2", "TipPanelBPortal"});
    EXPECT_THAT(drawn(1), ElementsAre("TipPanelA2"));
    EXPECT_THAT(drawn(0), ElementsAre("TipPanelA2", "TipPanelBPortal"));
}

} // namespace
} // namespace flonk
