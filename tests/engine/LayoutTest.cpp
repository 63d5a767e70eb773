/*
 * Checks the sizes and places that layouts give to widgets against numbers worked out by hand. The
 * tests build a small tree under one canvas, often in a frame pinned to the centre so that bounds
 * lie evenly around zero, then change it and ask again. No frame is run in between, so a change
 * must already show in the next size or bounds read.
 */
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScaleBox.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

class LayoutTest : public EngineTest {
protected:
    Ref<Widget> Box(Ref<Widget> parent, Vec2 size, Layout layout = {}) {
        const auto box = parent->Add<Widget>("box", layout);
        box->SetSize(size);
        return box;
    }

    Ref<Widget> Frame(Vec2 size, Layout layout) {
        const auto frame = Box(canvas, size, layout);
        frame->Pin(anchor::center);
        return frame;
    }

    Ref<Canvas> canvas = Root().Add<Canvas>("canvas");
};

TEST_F(LayoutTest, AColumnFitsItsContentAndSkipsHiddenChildrenAtOnce) {
    const auto column = Frame({}, Layout::Column(10, 5));
    const auto first = Box(column, {100, 40});
    const auto second = Box(column, {0, 20});
    // Width is 100 and twice the padding of 5. Height is 40 + 20, the gap of 10 and the padding
    // again, which makes 80.
    EXPECT_EQ(column->Size(), Vec2(110, 80));
    // From the top at 40, the padding, the first box and the gap lead down to -15. The box set to
    // width 0 is stretched to the column's inner 100.
    EXPECT_EQ(second->CanvasBounds(), (Rect{{-50, -35}, {50, -15}}));

    first->SetActive(false);
    // The gap goes with the hidden box: 20 and twice 5.
    EXPECT_EQ(column->Height(), 30);
    EXPECT_EQ(first->Size(), Vec2(100, 40));

    first->SetActive(true);
    second->Destroy();
    EXPECT_EQ(column->Height(), 50);
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSqueezesOnlyWhatCanGive) {
    const auto row = Frame({400, 50}, Layout::Row(10));
    const auto fixed = Box(row, {80, 0});
    const auto one = Box(row, {});
    const auto two = Box(row, {});
    one->EditSizing().grow = 1;
    two->EditSizing().grow = 2;
    // 400 less the fixed 80 and two gaps of 10 leaves 300, shared 1 to 2. The height of 0 is
    // stretched to the row's 50.
    EXPECT_EQ(one->Size(), Vec2(100, 50));
    EXPECT_EQ(two->Width(), 200);

    one->Destroy();
    two->Destroy();
    const auto label =
        row->Add<Label>("label", "far too long a text for this row", TextStyle{.size = 30, .minSize = 10});
    // 400 - 80 - 10. Only the label can give, as its text may shrink down to size 10.
    EXPECT_FLOAT_EQ(label->Width(), 310);
    EXPECT_EQ(fixed->Width(), 80);
    EXPECT_TRUE(label->Fits());
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFitAndCentresItsLastLine) {
    // With 0 for the columns, the width decides: three cells and two gaps take 320 of the 340,
    // while a fourth would need 430.
    const auto grid = Frame({340, 0}, Layout::Grid(0, 10));
    Ref<Widget> last;
    for (int i = 0; i < 4; ++i)
        last = Box(grid, {100, 50});
    EXPECT_EQ(grid->Height(), 110);
    // The second line runs from -5 to -55, and its one box is centred in it.
    EXPECT_EQ(last->CanvasBounds().Center(), Vec2(0, -30));
}

TEST_F(LayoutTest, AGridThatHoldsItsContentWidensALongWordsCellAtTheCostOfItsLine) {
    for (const bool holds : {false, true}) {
        // Three columns in 320 with two gaps of 10 make cells of 100.
        Layout layout = Layout::Grid(3, 10);
        layout.cellsHoldContent = holds;
        const auto grid = Frame({320, 0}, layout);
        std::vector<Ref<Label>> labels;
        for (const char* text : {"a", "extraordinarily", "b", "c"}) {
            labels.push_back(grid->Add<Label>("label", text, TextStyle{.size = 24, .minSize = 24, .wrap = true}));
            labels.back()->HoldLines(1);
        }
        const float need = labels[1]->LeastWidth();
        // The word must be wider than its cell, or both passes would give the same widths.
        ASSERT_GT(need, 120);
        EXPECT_EQ(labels[1]->Fits(), holds);
        EXPECT_NEAR(labels[1]->Width(), holds ? need : 100, 0.01f);
        // The two neighbours share what the long word leaves of 300, so the line still ends at
        // 160.
        EXPECT_NEAR(labels[0]->Width(), holds ? (300 - need) / 2 : 100, 0.01f);
        EXPECT_NEAR(labels[2]->CanvasBounds().max.x, 160, 0.01f);
        // A short last line keeps its cells and its place.
        EXPECT_EQ(labels[3]->CanvasBounds(),
                  (Rect{{-50, labels[3]->CanvasBounds().min.y}, {50, labels[3]->CanvasBounds().max.y}}));
        grid->Destroy();
    }
}

TEST_F(LayoutTest, ALabelAsksForTheLeastWidthThatKeepsItsTextInItsLines) {
    const TextStyle style{.size = 30, .minSize = 15, .wrap = true};
    const std::string text = "a fairly long name";
    for (const int lines : {1, 2, 3}) {
        const auto label = canvas->Add<Label>("label", text, style);
        label->HoldLines(lines);
        const float least = label->LeastWidth();
        // The smallest size the label may shrink to, where its text needs the least width.
        const TextStyle smallest{.size = 15, .wrap = true};
        const TextLayout there = LayOutText(text, smallest, {least, 0});
        EXPECT_TRUE(there.fits) << lines;
        EXPECT_LE(there.lineCount, lines);
        // Just 2 units less must cost another line, so a width that is merely large enough does
        // not pass.
        EXPECT_GT(LayOutText(text, smallest, {least - 2, 0}).lineCount, lines) << lines;
        label->Destroy();
    }
}

TEST_F(LayoutTest, AnchorsFollowTheWindow) {
    const auto corner = Box(canvas, {100, 50});
    corner->Pin(anchor::topRight, {-10, -20});
    const auto strip = Box(canvas, {0, 30});
    strip->SetAnchors(anchor::left, anchor::right, {25, 0});
    // The widgets are pinned once, before the loop, and must follow each window. Expected places
    // come from CanvasRect because the canvas itself changes with the window.
    for (const Vec2& window : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Screen::SetSize(window);
        EXPECT_LT(Distance(corner->CanvasBounds().max, Screen::CanvasRect().max - Vec2{10, 20}), 0.01f);
        EXPECT_NEAR(strip->Width(), Screen::CanvasRect().Width() - 50, 0.01f);
    }
}

TEST_F(LayoutTest, AFitBoxScalesDownContentThatOutgrowsIt) {
    const auto box = canvas->Add<FitBox>("box");
    box->SetSize({300, 200});
    const auto label = box->Add<Label>("label", "short", TextStyle{.wrap = true});
    EXPECT_EQ(label->CanvasBounds().Width(), 300);

    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "longer ";
    label->SetText(text);
    // The bounds include the scaling. As the width stays 300 while the content is scaled down, the
    // text is laid out wider than the box and then reduced to it.
    EXPECT_LE(label->CanvasBounds().Height(), 200.1f);
    EXPECT_NEAR(label->CanvasBounds().Width(), 300, 0.1f);
    EXPECT_TRUE(label->Fits());
}

// Magnified, a box takes the room of its grown content, so that the next one in the column makes way; a box that
// grows in the column keeps its share, and its content is laid out in less. Either way it grows from its pivot.
TEST_F(LayoutTest, AScaleBoxGivesItsMagnifiedContentRoomOrKeepsTheRoomItIsGiven) {
    const auto column = Frame({200, 400}, Layout::Column(10));
    const auto head = column->Add<ScaleBox>("head");
    const auto title = Box(head, {100, 50});
    title->SetPivot(anchor::top);
    const auto body = column->Add<ScaleBox>("body");
    body->EditSizing().grow = 1;
    const auto list = Box(body, {100, 0});
    list->SetPivot(anchor::top);
    // The head takes the title's 50 and the gap 10, so the body gets the other 340 of the 400.
    EXPECT_EQ(body->CanvasBounds(), (Rect{{-100, -200}, {100, 140}}));

    ScaleBox::Magnify(*title, 1.5f);
    ScaleBox::Magnify(*list, 2);
    EXPECT_EQ(head->Height(), 75);
    // 100 by 50 becomes 150 by 75. The pivot at the top keeps the upper edge at 200, so the title
    // grows downwards.
    EXPECT_EQ(title->CanvasBounds(), (Rect{{-75, 125}, {75, 200}}));
    EXPECT_EQ(body->CanvasBounds(), (Rect{{-100, -200}, {100, 115}}));
    // The body now has 400 - 75 - 10 = 315. At twice the size the list is laid out in half of that
    // and fills the body exactly.
    EXPECT_EQ(list->Height(), 157.5f);
    EXPECT_EQ(list->CanvasBounds(), body->CanvasBounds());

    // Back at 1, the title must return to its first bounds, with nothing left over from the
    // earlier scale.
    ScaleBox::Magnify(*title, 1);
    EXPECT_EQ(title->CanvasBounds(), (Rect{{-50, 150}, {50, 200}}));
}

} // namespace
} // namespace flonk
