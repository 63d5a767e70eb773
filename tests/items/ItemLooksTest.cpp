#include <set>

#include "engine/draw/ParticleBurst.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/devices/ZapBugItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class ItemLooksTest : public BoardTest {
protected:
    ItemLooksTest() { rules.canSwapWithoutMatch = true; }

    // Runs until the board rests, and tells whether a flash or a burst of shards was seen on the way.
    bool BurstsUntilRest() {
        bool hasBurst = false;
        EXPECT_TRUE(RunUntil([&] {
            hasBurst = hasBurst || board->Find("zapEffect");
            return IsAtRest();
        }));
        return hasBurst;
    }

    bool IsAtRest() const { return !board->IsDoingStuff() && !board->IsPlayerMoveDone(); }

    bool ZapBursts(Cell cell, int times) {
        bool hasBurst = false;
        while (times-- > 0) {
            BoardDriver::Zap(cell);
            hasBurst = BurstsUntilRest() || hasBurst;
        }
        return hasBurst;
    }
};

// These pieces go as their pellets land, or wear their own animation: the board has no fireworks of its own for
// them. A plain piece's zap keeps its shards, which shows that they would be seen.
TEST_F(ItemLooksTest, OnlyThePiecesWithoutALookOfTheirOwnGoInABurst) {
    legend["C"] = {"crossbomb"};
    legend["D"] = {"discitem", "red"};
    legend["H"] = {"shellitem", "red"};
    legend["Q"] = {"zapseq", "", R"({"itemFlavorSeq":"hzap"})"};
    legend["F"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{.stageCount = 1})};
    const std::tuple<const char*, int, bool> cases[] = {
        {"r", 1, true},  {"r-", 1, false}, {"r*", 1, false}, {"r@", 1, false}, {"S", 1, false},
        {"C", 2, false}, {"D", 3, false},  {"H", 1, false},  {"Q", 1, false},  {"F", 6, false},
    };
    for (const auto& [sign, zaps, bursts] : cases) {
        SCOPED_TRACE(sign);
        Start({fmt::format("{} . .", sign).c_str()});
        EXPECT_EQ(ZapBursts({0, 0}, zaps), bursts);
    }

    for (const char* pair : {"r- b|", "S r*", "r* b-"}) {
        SCOPED_TRACE(pair);
        Start({fmt::format("{} . .", pair).c_str()});
        BoardDriver::Drag({0, 0}, {1, 0});
        EXPECT_FALSE(BurstsUntilRest());
    }
}

// A zap item that a combination makes, delivers or converts goes off as it is: only the garage and the race flag
// bulge. The zapped flavours show that each path made its item.
TEST_F(ItemLooksTest, AZapItemThatACombinationMakesGoesOffWithoutABulge) {
    const struct {
        const char* what;
        BoardPicture picture;
        std::string made;
    } cases[] = {
        {"two line zaps make a cross zap", {"o y o y", "r- b| y o"}, "hvzap"},
        {"a target zap delivers a row zap", {"o y o y", "r@ b- y o"}, "hzap"},
        {"a colour zap turns blue items into row zaps", {"o b o y", "S b- y b"}, "hzap"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Start(test.picture);
        std::multiset<std::string> zapped;
        board->AddZapListener({board, [&](Ref<Item> item, VoidDelegate done) {
                                   zapped.insert(item->flavor);
                                   done();
                               }});
        BoardDriver::Drag({0, 0}, {1, 0});
        std::set<std::string> bulged;
        EXPECT_TRUE(RunUntil([&] {
            for (const Ref<Item>& item : board->FindAll<Item>())
                if (item->IsAnimating("Bulge"))
                    bulged.insert(item->flavor);
            return IsAtRest();
        }));
        EXPECT_GT(zapped.count(test.made), 0u);
        EXPECT_EQ(bulged, std::set<std::string>{});
    }
}

// The zap item that a match leaves comes with the match's own sound alone: no hatching and no flash of its own.
TEST_F(ItemLooksTest, AZapItemThatAMatchMakesAppearsWithoutAHatchOrAFlash) {
    Start({"r r g r", "o y r p"});
    BoardDriver::Drag({2, 0}, {2, 1});
    std::vector<Ref<Node>> effects;
    const auto countNewEffects = [&] {
        unsigned fresh = 0;
        for (const Ref<Node>& node : board->Children())
            if (node->Name() == "zapEffect" && std::ranges::find(effects, node) == effects.end()) {
                effects.push_back(node);
                ++fresh;
            }
        return fresh;
    };
    ASSERT_TRUE(RunUntil([&] {
        const unsigned fresh = countNewEffects();
        const Ref<Item> made = ItemAt(2, 1);
        if (!made || made->flavor != "vzap")
            return false;
        EXPECT_FALSE(made->IsAnimating("Hatch"));
        EXPECT_EQ(fresh, 0u) << "the vzap came with a flash";
        return true;
    }));
    EXPECT_FALSE(effects.empty()) << "the matched items shatter";
}

// A grill goes with its last squeeze; the item that it held shatters as ever.
TEST_F(ItemLooksTest, AGrillThatWearsOutThrowsNoShards) {
    for (const char* grill : {"grillcascade", "grillnocascade"}) {
        SCOPED_TRACE(grill);
        LevelData level = LevelFromPicture({"r o y"});
        level.spotSpecs.push_back(GrillSpec(0, 0, grill, 1));
        Start(level);
        bool hasShards = false;
        BoardDriver::Zap({0, 0});
        EXPECT_TRUE(RunUntil([&] {
            hasShards = hasShards || !SpotAt(0, 0)->FindAll<ParticleBurst>().empty();
            return IsAtRest();
        }));
        EXPECT_EQ(SpotAt(0, 0)->GetGrillRemStages(), 0);
        EXPECT_FALSE(hasShards);
    }
}

// Now and again the face fades for a glimpse of what the ghost wants, which shrinks as it comes and goes.
TEST_F(ItemLooksTest, AGhostsFaceIsHalfSeenAndGivesWayToAShrinkingGlimpseOfItsTarget) {
    legend["G"] = {"ghostblocker", "", ToJson(GhostBlockerItemExtraSpec{2, 5, "red", 0})};
    Start({"G r"});
    const auto ghost = ItemAt<GhostBlockerItem>(0, 0);
    const auto face = ghost->Find("stageSpriteRenderer").As<SpriteRenderer>();
    const auto target = ghost->Find("targetItemSpriteRenderer").As<SpriteRenderer>();
    float targetMost = 0, faceLeast = 1, faceMost = 0, scaleMost = 0, scaleLeast = 1;
    for (int frame = 0; frame < 300; ++frame) {
        RunFor(Time::fixedStep);
        targetMost = std::max(targetMost, target->color.a);
        faceLeast = std::min(faceLeast, face->color.a);
        faceMost = std::max(faceMost, face->color.a);
        scaleMost = std::max(scaleMost, target->Scale().x);
        scaleLeast = std::min(scaleLeast, target->Scale().x);
        EXPECT_NEAR(target->color.a + face->color.a, 0.5f, 0.02f);
    }
    EXPECT_NEAR(targetMost, 0.5f, 0.02f);
    EXPECT_NEAR(faceMost, 0.5f, 0.02f);
    EXPECT_NEAR(faceLeast, 0, 0.02f);
    EXPECT_NEAR(scaleMost, 0.8f, 0.01f);
    EXPECT_NEAR(scaleLeast, 0.3f, 0.05f);
}

TEST_F(ItemLooksTest, AFillGunShowsItsBarsAlikeAndWakesWithoutAFuss) {
    legend["1"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{.stageCount = 1})};
    legend["2"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{.activationSeq = 1})};
    Start({"1 . 2"});
    const Ref<ZapFillGunItem> second = ItemAt<ZapFillGunItem>(2, 0);
    const auto shown = [&] {
        unsigned count = 0;
        for (const Ref<SpriteRenderer>& picture : second->FindAll<SpriteRenderer>())
            count += picture->IsShown() && picture->sprite;
        return count;
    };
    EXPECT_EQ(shown(), 3u) << "the body, its trigger and the dormant overlay";

    ZapBursts({0, 0}, 6);
    ASSERT_FALSE(ItemAt(0, 0));
    EXPECT_FALSE(second->IsAnimating("Bulge"));
    std::vector<float> scales;
    for (const Ref<SpriteRenderer>& icon : second->FindAll<SpriteRenderer>())
        if (icon->Name() == "itemSpriteRenderer")
            scales.push_back(icon->Scale().x);
    ASSERT_EQ(scales.size(), 6u);
    EXPECT_EQ(std::ranges::count(scales, scales.front()), 6);
}

TEST_F(ItemLooksTest, ABugKeepsItsSizeInFlight) {
    legend["B"] = {"zapbug"};
    Start({"B . r"});
    const auto bug = ItemAt<ZapBugItem>(0, 0);
    board->ZapSpotItem(0, 0, {});
    bool hasSwollen = false;
    EXPECT_TRUE(RunUntil([&] {
        for (const Ref<SpriteRenderer>& picture : board->FindAll<SpriteRenderer>())
            if (picture->Name() == "bodySpriteRenderer")
                hasSwollen = hasSwollen || std::abs(Length(picture->ToWorld().xAxis) - 1) > 0.01f;
        return IsAtRest();
    }));
    EXPECT_EQ(ItemAt(2, 0), bug);
    EXPECT_FALSE(hasSwollen);
}

} // namespace
} // namespace flonk
