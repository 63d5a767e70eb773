/*
 * Sets off bombs on small drawn boards and compares the picture left behind with the expected one.
 * A plain or aimed bomb is armed by one hit, a match beside it or a zap, and goes off at the
 * second, while a combo bomb wants four. The blasts table holds the patterns, and the combo bomb
 * test reads it again by position. The last two tests follow glitter from its poppers to the
 * pieces it lands on.
 */
#include "engine/draw/SpriteRenderer.h"
#include "items/SpecialsTest.h"
#include "items/bombs/AimedBombs.h"
#include "items/bombs/ComboBombs.h"

namespace flonk {
namespace {

using testing::ElementsAre;

class BombTest : public SpecialsTest {
protected:
    // Puts one bomb in the middle of a 5 by 5 board, with extra as its JSON settings. F is in the
    // legend because feathers are expected as F in the picture afterwards.
    void StartWith(const std::string& flavor, const std::string& extra = "") {
        legend = {{"B", {flavor, "", extra}}, {"F", {"featheritem"}}};
        Start({"_ _ _ _ _", "_ _ _ _ _", "_ _ B _ _", "_ _ _ _ _", "_ _ _ _ _"});
    }

    // Cells are column, then row counted from the bottom, so beside is the cell to the left of the
    // bomb.
    static constexpr Cell middle{2, 2};
    static constexpr Cell beside{1, 2};
};

struct Blast {
    std::string flavor;
    // Stops after the brace or a comma, because the test appends pelletFlavor and the closing
    // brace.
    std::string aim; // the start of its settings
    BoardPicture hit;
};

// Angles run clockwise from straight up: doublelinebomb has one line at 315, up and left, and the
// other at 315 + 135 = 450, which is 90, to the right. The combo bomb test takes the first four
// entries and expects crossbomb at index 2, so keep their order.
const Blast blasts[] = {
    {"cornerbomb", "{", {"_ _ _ _ _", "_ x _ x _", "_ _ . _ _", "_ x _ x _", "_ _ _ _ _"}},
    {"sidebomb", "{", {"_ _ _ _ _", "_ _ x _ _", "_ x . x _", "_ _ x _ _", "_ _ _ _ _"}},
    {"crossbomb", "{", {"_ _ x _ _", "_ _ x _ _", "x x . x x", "_ _ x _ _", "_ _ x _ _"}},
    {"diagbomb", "{", {"x _ _ _ x", "_ x _ x _", "_ _ . _ _", "_ x _ x _", "x _ _ _ x"}},
    {"singlelinebomb", R"({"initOffset":45,)", {"_ _ _ _ x", "_ _ _ x _", "_ _ . _ _", "_ _ _ _ _", "_ _ _ _ _"}},
    {"singlespotbomb", R"({"initOffset":180,)", {"_ _ _ _ _", "_ _ _ _ _", "_ _ . _ _", "_ _ x _ _", "_ _ _ _ _"}},
    {"doublelinebomb",
     R"({"dirDelta":135,"initOffset":315,)",
     {"x _ _ _ _", "_ x _ _ _", "_ _ . x x", "_ _ _ _ _", "_ _ _ _ _"}},
    {"doublespotbomb",
     R"({"dirDelta":90,"initOffset":0,)",
     {"_ _ _ _ _", "_ _ x _ _", "_ _ . x _", "_ _ _ _ _", "_ _ _ _ _"}},
};

// Works on its own copy, so the table keeps its x marks and can be marked with another sign in the
// next round.
BoardPicture Marked(BoardPicture picture, char sign) {
    for (std::string& row : picture)
        std::ranges::replace(row, 'x', sign);
    return picture;
}

TEST_F(BombTest, TwoMatchesSetOffABombWhichZapsOrFillsItsPattern) {
    for (const Blast& blast : blasts) {
        for (const std::string pellet : {"", "featheritem"}) {
            SCOPED_TRACE(blast.flavor + " " + pellet);
            StartWith(blast.flavor, blast.aim + R"("pelletFlavor":")" + pellet + "\"}");
            MatchAt(beside);
            // The first match only arms the bomb, so nothing may be scored or zapped yet.
            EXPECT_EQ(board->GetScore(), 0u);
            EXPECT_EQ(Zapped(blast.flavor), 0u);

            MatchAt(beside);
            EXPECT_EQ(after, Marked(blast.hit, pellet.empty() ? '.' : 'F'));
            EXPECT_EQ(Zapped(blast.flavor), 1u);
            EXPECT_TRUE(pellet.empty() || board->GetScore() == 5000u);
        }
    }
}

TEST_F(BombTest, TwoMatchesOfOneMoveFireABombAndItsBlastFiresAnArmedOne) {
    legend = {{"B", {"sidebomb"}}, {"C", {"cornerbomb"}}};
    Start({"g r g g", "r B C #", "r # # #"});
    // The swap completes a red column at the left and a green row at the top. B touches both
    // matches and fires, while C touches only the green one and is merely armed until the blast
    // from B reaches it.
    Play({0, 2}, {1, 2});
    EXPECT_EQ(Zapped("sidebomb"), 1u);
    EXPECT_EQ(CountOf("cornerbomb"), 0);
}

TEST_F(BombTest, AComboBombWantsEachOfItsFourColours) {
    for (const Blast& plain : std::span(blasts).first(4)) {
        // For example, cornerbomb gives cornercombobomb, which is expected to hit as many cells.
        const std::string flavor = plain.flavor.substr(0, plain.flavor.find("bomb")) + "combobomb";
        SCOPED_TRACE(flavor);
        StartWith(flavor);
        const Ref<ComboBombItem> bomb = ItemAt<ComboBombItem>(2, 2);
        const std::vector<std::string> colors = bomb->GetSlotColors();
        ASSERT_EQ(colors.size(), 4u);
        for (const std::string& color : board->GetItemColors()) {
            EXPECT_LE(std::ranges::count(colors, color), 2);
            // Colours that no slot wants are matched first, so a slot wrongly filled here would
            // upset the four sounds expected below.
            if (!bomb->NeedsMatchColor(color)) {
                Put(beside, color);
                MatchAt(beside);
            }
        }
        EXPECT_EQ(bomb->Clone().As<ComboBombItem>()->GetSlotColors(), colors);

        SoundCapture sounds;
        for (const std::string& color : colors) {
            Put(beside, color);
            board->NotifyMatchListeners({beside}, {});
        }
        EXPECT_THAT(sounds.Take(), ElementsAre("comboBombItem4", "comboBombItem1", "comboBombItem2", "comboBombItem3"));
        EXPECT_EQ(board->GetScore(), 10000u);
        // The sum below counts only orange, yellow and purple, and the side and cross patterns hit
        // this cell, so it must hold one of the three.
        Put(beside, "orange");
        ASSERT_TRUE(RunUntil([&] { return !bomb; }));
        // An empty top row means a pattern of four cells, as for corner and side; cross and diag
        // reach the edge and hit eight.
        EXPECT_EQ(Zapped("orange") + Zapped("yellow") + Zapped("purple"), plain.hit[0] == "_ _ _ _ _" ? 4u : 8u);
    }

    StartWith("crosscombobomb");
    for (int zap = 0; zap < 4; ++zap)
        ZapInPlace(middle);
    EXPECT_EQ(after, Marked(blasts[2].hit, '.'));
}

TEST_F(BombTest, AnAimedBombTurnsAfterEveryMove) {
    // The start is 315, so cw90 gives 405, which wraps to 45, and then 135.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"cw45", {0, 45}}, {"ccw45", {270, 225}}, {"cw90", {45, 135}}, {"ccw90", {225, 135}}, {"", {315, 315}}};
    for (const auto& [rotation, angles] : cases) {
        StartWith("singlelinebomb", ToJson(SingleAimExtraSpec{315, rotation, ""}));
        for (const int angle : angles) {
            PassTurn();
            const Ref<AimedBombItem> bomb = ItemAt<AimedBombItem>(2, 2);
            EXPECT_THAT(bomb->GetCurrZapDirs(), ElementsAre(angle)) << rotation;
            const Ref<Item> clone = bomb->Clone();
            // The sprite's rotation is the negative of the zap angle, and a copy must already be
            // turned like its original.
            EXPECT_NEAR(DeltaAngle(clone->spriteRenderer->Rotation(), -angle), 0, 0.01f);
            clone->Discard();
        }
    }

    StartWith("doublespotbomb");
    // Without settings both angles stay at -1 in the config, yet a direction of turning has been
    // picked.
    const DoubleAimExtraSpec settled = ItemAt<DoubleAimBombItem>(2, 2)->GetConfig();
    EXPECT_EQ(settled.dirDelta, -1);
    EXPECT_EQ(settled.initOffset, -1);
    EXPECT_THAT(settled.cabooseRotation, testing::AnyOf("cw45", "ccw45"));
}

TEST_F(BombTest, AFirecrackerHitsFiveItemsThatAZapWouldDestroy) {
    StartWith("firecrackerbomb");
    ZapInPlace(middle);
    SoundCapture sounds;
    ZapInPlace(middle);
    EXPECT_EQ(Zapped("orange") + Zapped("yellow") + Zapped("purple"), 5u);
    EXPECT_EQ(sounds.Count("firecrackerBombSizzle"), 6);

    legend = {{"B", {"firecrackerbomb", "", R"({"pelletFlavor":"featheritem"})"}},
              {"F", {"featheritem"}},
              {"X", {"breakdownblocker"}},
              {"?", {"ranklebox"}}};
    // Only r and g can be destroyed here, so fewer than five feathers appear and the other two
    // items stay.
    Start({"r X B ? g"});
    ZapInPlace({2, 0});
    ZapInPlace({2, 0});
    EXPECT_EQ(after, (BoardPicture{"F X . ? F"}));

    // With no target at all the bomb must still go off and leave its cell.
    Start({"X B ?"});
    ZapInPlace({1, 0});
    ZapInPlace({1, 0});
    EXPECT_EQ(after, (BoardPicture{"X . ?"}));
}

TEST_F(BombTest, PoppersShareOutTheirGlitterWhichWinsTheLevel) {
    legend = {{"P", {"glitterpopper"}}};
    // Twelve cells less two poppers leave ten pieces, as many as the goal asks for.
    LevelData level = LevelFromPicture({"_ _ _ _ _ _", "P _ _ _ _ P"}, legend);
    level.levelGoalSpecs = {{"zapglitter", 10}};
    Start(level);
    for (int zap = 0; zap < 2; ++zap)
        board->ZapSpotItemList({{0, 0}, {5, 0}}, {});
    Settle();

    CellList cells;
    for (const Ref<Item>& item : board->GetItemList("symbol"))
        cells.push_back(item->GetCell());
    board->ZapSpotItemList(cells, {});
    Settle();
    EXPECT_EQ(BoardDriver::Result(), "victory");
}

TEST_F(BombTest, AnItemThatIsBusyWhenTheGlitterLandsCanBeChosenAgain) {
    legend = {{"P", {"glitterpopper"}}};
    Start({"P r P"});
    const Ref<Item> red = ItemAt(1, 0);
    ZapInPlace({0, 0});
    board->ZapSpotItem(0, 0, {});
    // The lock comes after the popper's second zap, while its glitter is still under way, so the
    // landing finds the piece busy.
    red->SetIsLocked();
    Settle();
    red->ClearIsLocked();
    EXPECT_FALSE(red->HasGlitter());

    // The second popper can reach red only if the failed landing did not leave it reserved.
    Zap({2, 0});
    Zap({2, 0});
    EXPECT_TRUE(red->HasGlitter());
}

} // namespace
} // namespace flonk
