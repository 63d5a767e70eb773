// What the atlas reads, and when: ahead, on the frame that draws it, or later while something else stands in.
#include "engine/draw/Atlas.h"
#include "engine/draw/Renderer.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

class AtlasTest : public EngineTest {
protected:
    Atlas atlas{engine->GetRenderer().Device()};
};

TEST_F(AtlasTest, AnotherResolutionOrSizeStandsInUntilTheWantedOneIsRead) {
    const Sprite fine = Sprite("icons/heart").AtFactor(1), coarse = Sprite("icons/heart").AtFactor(-1);
    ASSERT_TRUE(fine && coarse);
    atlas.Preload(coarse);
    atlas.Preload(U'7', 48);

    // Drawn at once from what is there, whichever is wanted...
    const AtlasRegion* standIn = atlas.Find(fine);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn, atlas.Find(coarse));
    const AtlasRegion* glyph = atlas.Find(U'7', 20);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->pixelSize, 48);
    EXPECT_EQ(atlas.Counts().drawn, 0u);
    EXPECT_EQ(atlas.RefinesWaiting(), 2u);

    // ...and the wanted ones are read later, the latest wanted first: a glyph within the frame, a picture on the
    // reader's thread, which the frame only copies in.
    atlas.Refine(0);
    EXPECT_EQ(atlas.Find(U'7', 20)->pixelSize, 20);
    EXPECT_EQ(atlas.Find(fine), standIn);
    EXPECT_EQ(atlas.RefinesWaiting(), 1u) << "the picture is with the reader";
    atlas.RefineAll();
    EXPECT_NE(atlas.Find(fine), standIn);
    EXPECT_EQ(atlas.RefinesWaiting(), 0u);
    EXPECT_EQ(atlas.Counts().refined, 2u);
    EXPECT_EQ(atlas.Counts().preloaded, 2u);
    EXPECT_EQ(atlas.Counts().drawn, 0u);

    // What is not there at all is read when first drawn; a clearing forgets everything.
    EXPECT_NE(atlas.Find(U'8', 20), nullptr);
    EXPECT_EQ(atlas.Counts().drawn, 1u);
    const unsigned generation = atlas.Generation();
    atlas.Clear();
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_NE(atlas.Find(coarse), nullptr);
    EXPECT_EQ(atlas.Counts().drawn, 2u);
}

TEST_F(AtlasTest, AFinerResolutionStandsInForGoodUpToTwoStepsBelowIt) {
    const Sprite heart("icons/heart_4x");
    ASSERT_EQ(heart.GetPicture()->minFactor, -2);
    atlas.Preload(heart);
    const AtlasRegion* finest = atlas.Find(heart);
    // A piece that shrinks away is drawn from what is there, and nothing more is read for it.
    for (const int factor : {1, 0})
        EXPECT_EQ(atlas.Find(heart.AtFactor(factor)), finest) << factor;
    EXPECT_EQ(atlas.RefinesWaiting(), 0u);
    // Much smaller, it would shimmer: that one is read, and then drawn.
    EXPECT_EQ(atlas.Find(heart.AtFactor(-1)), finest);
    EXPECT_EQ(atlas.RefinesWaiting(), 1u);
    atlas.RefineAll();
    EXPECT_NE(atlas.Find(heart.AtFactor(-1)), finest);
    EXPECT_EQ(atlas.Counts().drawn, 0u);
    EXPECT_EQ(atlas.Counts().refined, 1u);
}

TEST_F(AtlasTest, APieceBringsItsWholeFamily) {
    const auto names = [](Sprite sprite) {
        std::vector<std::string> family;
        for (const Sprite member : sprite.Family())
            family.push_back(member.Name());
        return family;
    };
    // A numbered series in a shared folder, and nothing else that starts the same.
    EXPECT_THAT(names(Sprite("items/tire2")),
                testing::ElementsAre("items/tire0_1x", "items/tire1_1x", "items/tire2_1x", "items/tire3_1x"));
    // A folder of the piece's own, below it too, at the resolution asked for where a picture has it.
    const auto zapbug = names(Sprite("items/zapbug/rest/red_hx"));
    EXPECT_THAT(zapbug, testing::Contains("items/zapbug/fly/blue_hx"));
    EXPECT_THAT(zapbug, testing::Contains("items/zapbug/rest/red_hx"));
    EXPECT_THAT(zapbug, testing::Not(testing::Contains(testing::HasSubstr("zapcar"))));
}

} // namespace
} // namespace flonk
