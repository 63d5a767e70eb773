/*
 * Checks what ends up on the screen and where: frames are captured and single pixels compared,
 * while the placing of nodes and the layout of text are checked by their numbers. The pixel tests
 * put plain squares in the world, capture, and look up a world point through the camera, so the
 * screen size and the camera must be set before the capture. The text tests call the layout
 * directly and use no engine fixture.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextLayout.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

constexpr SortingLayer back{"Back", 1}, front{"Front", 2};
constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

// Centred on its node and offered for drawing through AsDrawable. The corners are rounded by 0.5,
// so a pixel close to one shows what lies behind.
class Square : public Node, public Drawable {
public:
    Square(float side, Color color, SortingLayer layer) : Drawable(layer), side(side), color(color) {}
    Drawable* AsDrawable() override { return this; }
    void Draw(Painter& painter) override { painter.FillRounded(Rect::Around({}, Vec2(side)), 0.5f, color); }

private:
    float side;
    Color color;
};

using DrawTest = EngineTest;

TEST_F(DrawTest, LayersMasksAndTheCameraDecideWhatIsSeen) {
    Screen::SetSize({320, 200});
    Camera::Main().backgroundColor = Color::Black();
    Camera::Main().SetPosition({1, 0});
    // Red spans -2 to 2 and comes first in the tree, so only its layer can put it over the blue
    // square, which spans -3 to 3.
    Root().Add<Square>("top", 4, Color::Hex(0xff0000), front);
    Root().Add<Square>("bottom", 6, Color::Hex(0x0000ff), back);
    // Covers 0 to 2 both ways and cuts only the front layer, so blue shows through at (1, 1) while
    // (1, -1) stays red.
    Root().Add<SpriteMask>("mask", Vec2{2, 2}, std::vector{front})->SetPosition({1, 1});
    Root().Add<SpriteRenderer>("icon", Sprite("icon"), front)->SetPosition({5, 3});

    const Bitmap shot = engine->GetRenderer().Capture();
    const auto at = [&](Vec2 world) {
        const Vec2 pixel = Camera::Main().WorldToScreen(world);
        return shot.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
    };
    EXPECT_EQ(at({-1, -1}), red);
    EXPECT_EQ(at({1, -1}), red);
    EXPECT_EQ(at({1, 1}), blue);
    EXPECT_EQ(at({2.5f, 0}), blue);
    // The circle of this corner has its centre at (2.5, 2.5); the point is about 0.64 away, more
    // than the radius of 0.5.
    EXPECT_EQ(at({2.95f, 2.95f}), black) << "the corner is rounded";
    EXPECT_NE(at({5, 3}), black);
}

// Many ties, so that a sort that does not keep them in the tree's order would show another square on top.
TEST_F(DrawTest, TheOrderThenThePlaceInTheTreeDecidesWhatIsOnTop) {
    Screen::SetSize({320, 200});
    Camera::Main().backgroundColor = Color::Black();
    // Runs from 10 to 205 in steps of 5: it fits a byte, is never black and differs for each of
    // the 40 squares, so one pixel tells which is on top.
    const auto shade = [](int i) { return Pixel{static_cast<std::uint8_t>(5 * i + 10), 0, 0, 255}; };
    std::vector<Ref<Square>> squares;
    for (int i = 0; i < 40; ++i) {
        const Pixel pixel = shade(i);
        squares.push_back(Root().Add<Square>(fmt::format("square{}", i), 2, Color::Hex(pixel.r << 16), back));
    }
    const auto onTop = [&] {
        const Bitmap shot = engine->GetRenderer().Capture();
        const Vec2 middle = Camera::Main().WorldToScreen({});
        return shot.At(RoundToInt(middle.x), RoundToInt(middle.y));
    };
    EXPECT_EQ(onTop(), shade(39)) << "the last in the tree";

    squares[3]->SetSortingOrder(1);
    EXPECT_EQ(onTop(), shade(3)) << "a higher order";

    // The child shares order 1 with square 3, but a walk of the tree meets it earlier, so square 3
    // still covers it.
    squares[0]->Add<Square>("child", 2, Color::Hex(0x00ff00), back)->SetSortingOrder(1);
    EXPECT_EQ(onTop(), shade(3)) << "a child comes right after its parent in the tree";
    // Leaves the child alone at order 1, above all the squares after its parent.
    squares[3]->SetSortingOrder(0);
    EXPECT_EQ(onTop(), (Pixel{0, 255, 0, 255}));
}

TEST_F(DrawTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    const auto turned = Root().Add("turned");
    turned->SetPosition({2, 0});
    turned->SetRotation(90);
    turned->SetScale(2);
    const auto node = Root().Add("node");
    node->SetPosition({2, 4});

    // The node is (0, 4) away from its new parent. Turned back by 90 degrees that is (4, 0), and
    // halved for the scale it is (2, 0).
    node->SetParent(turned);
    EXPECT_LT(Distance(node->Position(), {2, 0}), 1e-4f);
    EXPECT_FLOAT_EQ(node->Rotation(), -90);
    EXPECT_FLOAT_EQ(node->Scale().x, 0.5f);
    // The local (2, 0) is kept, and under the root it is the world place too.
    node->SetParent(&Root(), Keep::LocalPlace);
    EXPECT_LT(Distance(node->WorldPosition(), {2, 0}), 1e-4f);
}

TEST_F(DrawTest, AMissingSpriteIsAnError) {
    ExpectProblem("Sprite not found: no/such");
    EXPECT_FALSE(Sprite("no/such"));
    EXPECT_FALSE(Sprite(""));
    EXPECT_EQ(Sprite("icon_2x").WorldSize(), Sprite("icon").WorldSize());
}

TEST(TextLayoutTest, WrapsShrinksAndSaysWhenItDoesNotFit) {
    const std::string text = "три в ряд, ¡qué bien!";
    const Vec2 natural = LayOutText(text, {.size = 20}).size;
    const Vec2 narrow{natural.x * 0.7f, natural.y};

    EXPECT_TRUE(LayOutText(text, {.size = 20, .wrap = true}, natural).fits);
    EXPECT_FALSE(LayOutText(text, {.size = 20}, narrow).fits);
    // A height of 0 sets no limit, so only the width forces the second line.
    EXPECT_EQ(LayOutText(text, {.size = 20, .wrap = true}, {narrow.x, 0}).lineCount, 2);
    EXPECT_FALSE(LayOutText("unbreakable", {.size = 20, .wrap = true}, {50, 0}).fits);
    const float half = LayOutText("zap-trolleys", {.size = 20}).size.x * 0.7f;
    const TextLayout hyphenated = LayOutText("zap-trolleys", {.size = 20, .wrap = true}, {half, 0});
    EXPECT_TRUE(hyphenated.fits) << "a word may break after its hyphen";
    EXPECT_EQ(hyphenated.lineCount, 2);
    EXPECT_EQ(hyphenated.glyphs.size(), 12u) << "and the hyphen stays";

    // 0.7 of the width needs about 0.7 of the size: 20 becomes 14, still above the minimum of 10.
    const TextLayout shrunk = LayOutText(text, {.size = 20, .minSize = 10}, narrow);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_NEAR(shrunk.fontSize, 14, 0.7f);

    // A word too long for its line shrinks the text as far as the size where words may break, and no further.
    const std::string word(35, 'W');
    const TextStyle wrapped{.size = 20, .minSize = 6, .wrap = true, .wordBreakSize = 12};
    const TextLayout broken = LayOutText(word, wrapped, {200, 0});
    EXPECT_TRUE(broken.fits);
    EXPECT_EQ(broken.fontSize, 12);
    EXPECT_EQ(broken.lineCount, 3);
    // The three lines at 12 do not go into a height of 30, so the text shrinks past the size where
    // words may break.
    EXPECT_LT(LayOutText(word, wrapped, {200, 30}).fontSize, 12) << "the height still has its say";
    EXPECT_LT(LayOutText(word, {.size = 20, .minSize = 6, .wrap = true}, {200, 0}).fontSize, 12);
    // A word broken where the text may not shrink to the size that allows it, or in lines that its box cannot hold,
    // is cut off.
    EXPECT_FALSE(LayOutText(word, {.size = 20, .minSize = 14, .wrap = true, .wordBreakSize = 12}, {200, 0}).fits);
    // Here the minimum of 12 rules out that further shrinking.
    EXPECT_FALSE(LayOutText(word, {.size = 20, .minSize = 12, .wrap = true, .wordBreakSize = 12}, {200, 30}).fits);

    // A title that keeps to one line as far as a size shrinks there first, and wraps at its own size beyond.
    const TextStyle title{.size = 20, .minSize = 6, .wrap = true, .oneLineMinSize = 16};
    // 0.9 of 20 is 18, not yet down to 16, so one line is kept.
    const TextLayout shrunkToOneLine = LayOutText(text, title, {natural.x * 0.9f, 0});
    EXPECT_EQ(shrunkToOneLine.lineCount, 1);
    EXPECT_NEAR(shrunkToOneLine.fontSize, 18, 0.7f);
    // One line would need a size of 14, below 16, so the shrinking is given up and the text wraps
    // at its full 20.
    const TextLayout wrappedWhole = LayOutText(text, title, {narrow.x, 0});
    EXPECT_EQ(wrappedWhole.lineCount, 2);
    EXPECT_EQ(wrappedWhole.fontSize, 20);
}

TEST(TextLayoutTest, ReadsColourTagsOnlyWhenToldTo) {
    const std::string text = "a<color=#ff0000>b</color><c";
    EXPECT_EQ(LayOutText(text, {}).glyphs.size(), text.size());

    const auto glyphs = LayOutText(text, {.richText = true}).glyphs;
    // The tags vanish and leave a, b, < and c: the unfinished <c is plain text.
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xff0000));
    EXPECT_FALSE(glyphs[2].color);

    // Words of a player's inside a rich text read as they were typed.
    for (const std::string typed : {"<color=#ff0000>b</color>", "<<<", "a<<color=red>", "<"}) {
        std::u32string read;
        // The outer tag must act as a tag and the typed one must not, so exactly the typed
        // characters come out.
        for (const PlacedGlyph& glyph : LayOutText("<color=red>" + LiteralInRichText(typed), {.richText = true}).glyphs)
            read += glyph.codePoint;
        // Widening char by char gives the right code points only because these samples are ASCII.
        EXPECT_EQ(read, std::u32string(typed.begin(), typed.end())) << typed;
    }
}

} // namespace
} // namespace flonk
