/*
 * Checks how a chosen item theme turns flavor and color names into templates, sprites, tints and
 * texts, and how art is swapped for sharper or coarser versions to suit the screen. The fixture
 * writes a tiny theme, chooses it by its button and restarts, so lookups in the tests run against
 * that theme. The tests of ArtRezManager mostly build their own instance with a made-up screen
 * size and need nothing from the theme. Pictures are told apart by name, where a suffix from _hx
 * to _4x gives the resolution.
 */
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hub/themes/ArtRezManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "screens/settings/ItemThemeButton.h"
#include "screens/tips/TipPanelUI.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using Themes = ItemThemeManager;

// Its "small" theme borrows icons for its pictures, and has none for green.
class ItemThemeTest : public GameTest {
protected:
    ItemThemeTest() {
        WriteAsset("ItemThemes/small.json", R"({"itemThemeName": "small", "itemHVzapTemplate": "cross",
            "itemColorRedSprite": "icons/check", "itemColorGraySprite": "icons/close",
            "itemFlavorRandomItemSprite": "icons/key", "itemFlavorHzapSprite": "icons/right",
            "itemFlavorSzapSprite": "icons/left", "itemFlavorStarItemSprite": "icons/home"})");
        // Pressing the button chooses the theme as a player would. The restart that follows means
        // the tests pass only if the choice outlives the running game.
        Root().Add<ItemThemeButton>("button", "small", "small")->OnPress();
        Restart();
    }

    const Themes& Manager() { return GameManager::GetItemThemeManager(); }
};

TEST_F(ItemThemeTest, LookupsFollowTheChosenTheme) {
    Templates::Register<Node>("cross");
    EXPECT_EQ(Manager().GetActiveThemeItemTemplate("hvzap"), Templates::Find("cross"));
    // The theme file names no template for festitem, so the lookup gives null and not some other
    // item's template.
    EXPECT_EQ(Manager().GetActiveThemeItemTemplate("festitem"), nullptr);
    EXPECT_EQ(Manager().GetActiveThemeItemSmallFlavorSprite("hzap"), Sprite("icons/right_hx"));
    // A theme name without a file leaves the lookups empty. They do not go on answering from the
    // theme that was active before.
    GameManager::SetItemThemeName("gone");
    EXPECT_EQ(Manager().GetActiveThemeItemTemplate("hvzap"), nullptr);
    EXPECT_FALSE(Manager().GetActiveThemeItemColorSprite("red"));
}

TEST_F(ItemThemeTest, AnItemIsPaintedAsItsColourWithItsKindOnTop) {
    struct Case {
        const char *flavor, *color, *sprite, *overlay;
        Color tint;
    };
    // With a red picture at hand, hzap shows that picture with its own on top. Green has none, so
    // the hzap picture itself becomes the base, tinted green, and the overlay goes off. A szap
    // sits on the gray picture whatever its color, a staritem uses its own picture alone, and a
    // randomitem takes a flavor, here hzap, in the place of a color.
    const Case cases[] = {
        {"hzap", "red", "icons/check", "icons/right"},
        {"hzap", "green", "icons/right", "", Themes::GetColorClassFromString("green")},
        {"szap", "red", "icons/close", "icons/left"},
        {"staritem", "red", "icons/home", ""},
        {"randomitem", "hzap", "icons/key", "icons/right"},
        {"symbol", "red", "icons/check", ""},
    };
    const auto image = Root().Add<Image>("image");
    const auto imageOverlay = image->Add<Image>("overlay");
    const auto renderer = Root().Add<SpriteRenderer>("renderer");
    const auto rendererOverlay = renderer->Add<SpriteRenderer>("overlay");
    // The same nodes serve all the cases, so each call must also undo the one before: szap has to
    // clear the green tint, and staritem has to switch off the overlay that szap turned on.
    for (const Case& c : cases) {
        Manager().SetItemImageSprite(c.flavor, c.color, image, imageOverlay);
        Manager().SetItemRendererSprite(c.flavor, c.color, renderer, rendererOverlay);
        // The last value expects the overlay to be on only if the case names a picture for it. An
        // Image shows this by its node being active, a SpriteRenderer by its enabled flag.
        const std::tuple expected(Sprite(c.sprite), c.tint, Sprite(c.overlay), *c.overlay != 0);
        EXPECT_EQ(
            std::tuple(image->GetSprite(), image->GetColor(), imageOverlay->GetSprite(), imageOverlay->IsActive()),
            expected)
            << c.flavor;
        EXPECT_EQ(std::tuple(renderer->sprite, renderer->color, rendererOverlay->sprite, rendererOverlay->enabled),
                  expected)
            << c.flavor;
    }
}

TEST_F(ItemThemeTest, ATipFillsItselfInFromTheNamesOfItsPictures) {
    const auto tip = Root().Add<TipPanelUI>("tip");
    // The node names are the input here: "red" is read as a color and "hzap" as the flavor laid
    // over it.
    tip->symbolImages = {tip->Add<Image>("red")};
    tip->resultImage = tip->Add<Image>("red");
    tip->resultOverlayImage = tip->resultImage->Add<Image>("hzap");
    tip->resultScoreText = tip->Add<Label>("resultScoreText");
    tip->chapterNameText = tip->Add<Label>("chapterNameText");
    // The tip fills itself in during a frame, so its fields must all be set before this one runs.
    RunFrame();
    EXPECT_EQ(tip->symbolImages[0]->GetSprite(), Sprite("icons/check"));
    EXPECT_EQ(tip->resultOverlayImage->GetSprite(), Sprite("icons/right_2x"));
    EXPECT_EQ(tip->resultScoreText->Text(), "3,000 points");
    EXPECT_EQ(tip->chapterNameText->Text(), "chapter 1");
}

TEST_F(ItemThemeTest, NamesAndScoresCoverTheOddKinds) {
    // A leading "symbol" is dropped, so symbolred reads as red, but asymbolb, with the word
    // further in, falls back to plain items. Some kinds have a plural or a whole phrase of their
    // own, such as magnetitem, which differs from its display name below.
    for (const auto& [flavor, plural] : {std::pair("symbol", "items"),
                                         {"", "items"},
                                         {"symbolred", "red items"},
                                         {"asymbolb", "items"},
                                         {"noitem", "noitem items"},
                                         {"ranklebox", "rankle boxes"},
                                         {"blue", "blue items"},
                                         {"zapspots", "zapped spots"},
                                         {"magnetitem", "feed items to magnets"}})
        EXPECT_EQ(Themes::GetItemGoalDisplayName(flavor, true), plural);
    EXPECT_EQ(Themes::GetItemDisplayName("magnetitem"), "magnet");

    // A pair of zaps has its own score and a single zap can be asked for alone. A pair with
    // something that is no zap, such as symbol, scores 0.
    EXPECT_EQ(Themes::GetItemZapCombineScoreValue("hzap", "azap"), 15000);
    EXPECT_EQ(Themes::GetItemZapCombineScoreValue("szap"), 5000);
    EXPECT_EQ(Themes::GetItemZapCombineScoreValue("tzap", "symbol"), 0);
    // Color names are matched by case, so "Red" is unknown and gives the middle gray.
    EXPECT_EQ(Themes::GetColorClassFromString("Red"), Color::Gray(0.5f));
}

TEST_F(ItemThemeTest, LargerScreensStepArtUpAsFarAsItGoes) {
    struct Case {
        float height;
        const char* from;
        std::optional<int> extra;
        const char* to;
    };
    // The first step up comes between heights 1307 and 1308, and 2180 gives two steps. Art stops
    // at _4x: two steps from _2x do not go beyond it. The extra number is not simply added to the
    // steps of the screen, since a _2x given 1 at height 1308 stays _2x.
    const Case cases[] = {
        {1307, "_1x", {}, "_1x"}, {1308, "_1x", {}, "_2x"}, {2180, "_1x", {}, "_4x"}, {2180, "_2x", {}, "_4x"},
        {2180, "_4x", {}, "_4x"}, {2180, "_1x", 1, "_4x"},  {1308, "_2x", 1, "_2x"},  {872, "_1x", -1, "_hx"},
    };
    const std::string name = "icons/check";
    for (const Case& c : cases) {
        const ArtRezManager artRez({4000, c.height});
        const Sprite sprite(name + c.from);
        // An empty optional picks the overload without a number, so one table covers both
        // overloads.
        EXPECT_EQ((c.extra ? artRez.GetRezSprite(sprite, *c.extra) : artRez.GetRezSprite(sprite)).Name(), name + c.to)
            << c.height;
    }

    // A step is a doubling of the pixels to a unit, from a quarter of the base to four times it.
    EXPECT_EQ(ArtRezManager({4000, 2180}).GetRezDelta(), 2);
    std::vector<int> pixelsPerUnit;
    // The range goes one past each end on purpose: factors -2 to 2 give 25 to 400, while -3 and 3
    // give 0.
    for (int factor = -3; factor <= 3; ++factor)
        pixelsPerUnit.push_back(ArtRezManager::GetRezFactorPpu(factor));
    EXPECT_THAT(pixelsPerUnit, testing::ElementsAre(0, 25, 50, 100, 200, 400, 0));
}

TEST_F(ItemThemeTest, ArtIsSwappedInPlaceDownTheWholeTreeAndAtItsTopTwice) {
    // Height 1308 means one step up. Children, hidden ones too, go from _1x to _2x, while the node
    // passed in is stepped twice and ends at _4x.
    const ArtRezManager artRez({4000, 1308});
    const Sprite check("icons/check_1x");
    const auto top = Root().Add<Canvas>("canvas")->Add<Image>("top", check);
    const auto below = top->AddHidden<Image>("below", check);
    artRez.SetImageChildrenRezSprites(top);
    const auto renderer = Root().Add<SpriteRenderer>("renderer", check);
    const auto child = renderer->AddHidden<SpriteRenderer>("child", check);
    artRez.SetRendererChildrenRezSprites(renderer);
    EXPECT_THAT((std::vector{top->GetSprite().Name(), below->GetSprite().Name(), renderer->sprite.Name(),
                             child->sprite.Name()}),
                testing::ElementsAre("icons/check_4x", "icons/check_2x", "icons/check_4x", "icons/check_2x"));

    // An empty sprite in a list stays empty, and the null entries passed further down must be
    // skipped without a crash.
    std::vector<Sprite> sprites{check, Sprite()};
    artRez.SetArraySprites(sprites);
    EXPECT_EQ(sprites[0].Name(), "icons/check_2x");
    EXPECT_FALSE(sprites[1]);
    artRez.SetImageArrayRezSprites({nullptr});
    artRez.SetRendererArrayRezSprites({nullptr});
}

TEST_F(ItemThemeTest, AnImagesPixelsOnScreenAreMeasuredAndLogged) {
    Screen::SetSize({1744, 1308});
    const auto image = Root().Add<Canvas>("canvas")->Add<Image>("image", Sprite("icons/check_2x"));
    image->SetSize({40, 100});
    image->SetScale({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(GameManager::GetArtRezManager().GetImageActualPPU(*image), 75);
    EXPECT_TRUE(log.Contains("GetImageActualPPU icons/check_2x apd 75 spd 200"));
}

} // namespace
} // namespace flonk
