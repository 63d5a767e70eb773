#include <set>
#include <tuple>

#include "engine/scene/Time.h"
#include "hub/themes/KindTraits.h"
#include "items/zap/SzapItem.h"
#include "items/zap/TzapItem.h"
#include "sim/BoardSim.h"
#include "sim/BoardSimState.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using CellSet = std::set<Cell>;
using Mask = std::vector<std::string>;

constexpr int size = 7;
constexpr Cell centre{3, 3};
constexpr Cell beside{2, 3};

// What each item hits from the centre.
const std::map<std::string, Mask> ownPatterns = {
    {"hzap", {".......", ".......", ".......", "xxx.xxx", ".......", ".......", "......."}},
    {"vzap", {"...x...", "...x...", "...x...", ".......", "...x...", "...x...", "...x..."}},
    {"hvzap", {"...x...", "...x...", "...x...", "xxx.xxx", "...x...", "...x...", "...x..."}},
    {"dzap", {"x.....x", ".x...x.", "..x.x..", ".......", "..x.x..", ".x...x.", "x.....x"}},
    {"azap", {".......", ".......", "..xxx..", "..x.x..", "..xxx..", ".......", "......."}},
};
const std::map<std::string, unsigned> ownScores = {{"tzap", 2000}, {"hzap", 3000}, {"vzap", 3000},
                                                   {"azap", 4000}, {"dzap", 4000}, {"hvzap", 4000}};

CellSet CellsOf(const Mask& mask) {
    CellSet cells;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            if (mask[size - 1 - row][col] == 'x')
                cells.insert({col, row});
    return cells;
}

// No two items of this board have the same colour, so nothing ever matches and every point is accounted for.
class ZapCombinationTest : public BoardTest {
protected:
    void Deal(const std::map<Cell, PictureItem>& specials) {
        rules.canSwapWithoutMatch = true;
        Start(BoardPicture(size, ". . . . . . ."));
        for (int col = 0; col < size; ++col) {
            for (int row = 0; row < size; ++row) {
                const auto special = specials.find({col, row});
                const PictureItem plain{"symbol", fmt::format("shade{}{}", col, row)};
                const PictureItem& item = special != specials.end() ? special->second : plain;
                board->CreateSpotItem(col, row, item.flavor, item.color);
            }
        }
        hit.clear();
        fired.clear();
        board->AddZapListener({board, [this](Ref<Item> item, VoidDelegate done) {
                                   if (item->flavor == "symbol")
                                       hit.insert(item->GetCell());
                                   else
                                       fired.push_back({item, Time::Now()});
                                   done();
                               }});
    }

    // Plays the pair both ways round, and checks each outcome.
    void Combine(const std::string& a, const std::string& b, const std::function<void()>& check,
                 std::map<Cell, PictureItem> others = {}) {
        for (const auto& [dragged, waiting] : {std::pair(a, b), std::pair(b, a)}) {
            SCOPED_TRACE(dragged + " onto " + waiting);
            others[beside] = {dragged, "green"};
            others[centre] = {waiting, "green"};
            Deal(others);
            Play(beside, centre);
            EXPECT_EQ(board->GetUsedMoveCount(), 1u);
            EXPECT_TRUE(board->GetSpecialItemZapList().empty());
            EXPECT_EQ(board->FindAll<Item>().size(), board->GetItemList(".*").size());
            check();
        }
    }

    struct Firing {
        Ref<Item> item;
        double time;
    };
    CellSet hit;
    std::vector<Firing> fired;
};

TEST_F(ZapCombinationTest, EachItemHitsItsOwnPattern) {
    for (const auto& [flavor, mask] : ownPatterns) {
        SCOPED_TRACE(flavor);
        Deal({{centre, {flavor, "green"}}});
        Zap(centre);
        EXPECT_EQ(hit, CellsOf(mask));
        EXPECT_EQ(board->GetScore(), ownScores.at(flavor));
        EXPECT_EQ(board->GetPlayerZapCount(flavor), 1u);
    }
}

// The look-ahead foresees what a zap item hits on the board, for every zap item: one pattern serves both. The target
// zap and the colour zap choose their cells by luck.
TEST_F(ZapCombinationTest, EveryZapItemHitsTheSameCellsInTheLookAhead) {
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        if (!kind.traits.isZapItem)
            continue;
        Deal({{centre, {kind.flavor, "green"}}});
        if (ItemAt<TzapItem>(centre.col, centre.row) || ItemAt<SzapItem>(centre.col, centre.row))
            continue;
        BoardSim lookAhead(*board, {}, 1, 1.0f, false);
        lookAhead.SimItemZap(centre.col, centre.row, kind.flavor, "green");
        CellSet foreseen;
        for (int col = 0; col < size; ++col)
            for (int row = 0; row < size; ++row)
                if (lookAhead.GetCurrState().GetZapCount(fmt::format("shade{}{}", col, row)) > 0)
                    foreseen.insert({col, row});
        Zap(centre);
        EXPECT_EQ(foreseen, hit) << kind.flavor << " hits other cells in the look-ahead than on the board";
    }
}

TEST_F(ZapCombinationTest, LineAndAreaPairs) {
    const Mask cross = ownPatterns.at("hvzap");
    const Mask star{"x..x..x", ".x.x.x.", "..xxx..", "xxx.xxx", "..xxx..", ".x.x.x.", "x..x..x"};
    const struct {
        const char *a, *b;
        unsigned score;
        Mask mask;
    } pairs[] = {
        {"hzap", "hzap", 14000, cross},
        {"hzap", "vzap", 14000, cross},
        {"vzap", "vzap", 14000, cross},
        {"hzap", "hvzap", 20000, {"...x...", "...x...", "xxxxxxx", "xxx.xxx", "...x...", "...x...", "...x..."}},
        {"vzap", "hvzap", 20000, {"...xx..", "...xx..", "...xx..", "xxx.xxx", "...xx..", "...xx..", "...xx.."}},
        {"hzap", "dzap", 20000, {"x.....x", ".x...x.", "..x.x..", "xxx.xxx", "..x.x..", ".x...x.", "x.....x"}},
        {"vzap", "dzap", 20000, {"x..x..x", ".x.x.x.", "..xxx..", ".......", "..xxx..", ".x.x.x.", "x..x..x"}},
        {"hvzap", "hvzap", 30000, star},
        {"hvzap", "dzap", 30000, star},
        {"dzap", "dzap", 30000, star},
        {"azap", "hzap", 15000, {".......", ".......", "xxxxxxx", "xxx.xxx", "xxxxxxx", ".......", "......."}},
        {"azap", "vzap", 15000, {"..xxx..", "..xxx..", "..xxx..", "..x.x..", "..xxx..", "..xxx..", "..xxx.."}},
        {"azap", "hvzap", 25000, {"..xxx..", "..xxx..", "xxxxxxx", "xxx.xxx", "xxxxxxx", "..xxx..", "..xxx.."}},
        {"azap", "dzap", 25000, {"xx...xx", "xxx.xxx", ".xxxxx.", "..x.x..", ".xxxxx.", "xxx.xxx", "xx...xx"}},
        {"azap", "azap", 20000, {".......", ".xxxxx.", ".xxxxx.", ".xx.xx.", ".xxxxx.", ".xxxxx.", "......."}},
    };
    for (const auto& pair : pairs) {
        CellSet expected = CellsOf(pair.mask);
        expected.erase(beside); // the dragged item has left it
        Combine(pair.a, pair.b, [&] {
            EXPECT_EQ(hit, expected);
            EXPECT_EQ(board->GetScore(), pair.score);
        });
    }
}

TEST_F(ZapCombinationTest, TargetZapPairs) {
    Combine("tzap", "tzap", [&] {
        EXPECT_EQ(hit.size(), 3u);
        EXPECT_EQ(board->GetScore(), 4000u);
    });

    const std::map<std::string, unsigned> scores = {
        {"hzap", 5000}, {"vzap", 5000}, {"azap", 6000}, {"dzap", 7000}, {"hvzap", 7000}};
    for (const auto& [flavor, score] : scores) {
        Combine("tzap", flavor, [&, &flavor = flavor, score = score] {
            ASSERT_EQ(fired.size(), 3u);
            const Item& delivered = *fired.back().item;
            EXPECT_EQ(delivered.flavor, flavor);
            EXPECT_NE(delivered.GetCell(), centre);
            for (const Cell cell : CellsOf(ownPatterns.at(flavor))) {
                const Cell moved = cell - centre + delivered.GetCell();
                const bool heldItem = board->IsOnBoard(moved) && moved != centre && moved != beside;
                EXPECT_EQ(hit.contains(moved), heldItem);
            }
            EXPECT_EQ(board->GetScore(), score + ownScores.at(flavor));
        });
    }
}

TEST_F(ZapCombinationTest, ColorZapPairs) {
    const std::map<Cell, PictureItem> greens = {{{0, 0}, {"symbol", "green"}}, {{6, 5}, {"symbol", "green"}}};
    Combine("szap", "szap", [&] {
        EXPECT_EQ(hit.size(), size * size - 2u);
        EXPECT_EQ(board->GetScore(), 60000u);
    });
    Combine(
        "szap", "symbol",
        [&] {
            EXPECT_EQ(hit, (CellSet{{0, 0}, {6, 5}, centre}));
            EXPECT_EQ(board->GetScore(), 10000u);
        },
        greens);

    const std::map<std::string, unsigned> scores = {{"tzap", 20000}, {"hzap", 30000}, {"vzap", 30000},
                                                    {"azap", 40000}, {"dzap", 50000}, {"hvzap", 50000}};
    for (const auto& [flavor, score] : scores) {
        Combine(
            "szap", flavor,
            [&, &flavor = flavor, score = score] {
                EXPECT_EQ(board->GetPlayerZapCount(flavor), 4u); // the partner, and three copies of it
                EXPECT_EQ(board->GetPlayerZapCount("symbolgreen"), 0u);
                EXPECT_EQ(board->GetScore(), score + 3 * ownScores.at(flavor));
            },
            greens);
    }
}

TEST_F(ZapCombinationTest, ItemsInTheLineOfFireGoOffOneAfterAnother) {
    Deal({{{0, 0}, {"hzap", "red"}}, {{2, 0}, {"vzap", "green"}}, {{5, 0}, {"vzap", "blue"}}});
    Zap({0, 0});
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[1].item->color, "green");
    EXPECT_GE(fired[2].time - fired[1].time, 0.28);
    EXPECT_EQ(board->GetScore(), 9000u);
}

TEST_F(ZapCombinationTest, ALoneColorZapClearsAColourOfTheBoard) {
    Deal({{centre, {"szap"}}, {{0, 0}, {"symbol", "blue"}}, {{6, 6}, {"symbol", "blue"}}});
    Zap(centre);
    EXPECT_EQ(hit, (CellSet{{0, 0}, {6, 6}}));
    EXPECT_EQ(board->GetScore(), 5000u);
}

// The board gives a combination to the dragged item if it takes the other for a partner, else to the other: so of a
// pair of kinds that both take the other, each acts in its turn, and the two must fire alike. The target zap and the
// colour zap choose their cells by luck, so with them only the score and what goes off are compared.
TEST_F(ZapCombinationTest, EveryPairOfZapItemsCombinesAlikeWhicheverIsDragged) {
    const auto outcome = [&](const std::string& dragged, const std::string& waiting) {
        Deal({{beside, {dragged, "green"}}, {centre, {waiting, "green"}}});
        bool byLuck = false;
        for (const Cell cell : {beside, centre})
            byLuck = byLuck || ItemAt<TzapItem>(cell.col, cell.row) || ItemAt<SzapItem>(cell.col, cell.row);
        Play(beside, centre);
        if (byLuck)
            hit.clear();
        std::multiset<std::string> firedKinds;
        for (const Firing& firing : fired)
            firedKinds.insert(firing.item->flavor);
        return std::tuple(hit, board->GetScore(), firedKinds);
    };
    std::vector<std::string> zapItems;
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        if (kind.traits.isZapItem)
            zapItems.push_back(kind.flavor);
    for (auto one = zapItems.begin(); one != zapItems.end(); ++one)
        for (auto other = std::next(one); other != zapItems.end(); ++other)
            EXPECT_EQ(outcome(*one, *other), outcome(*other, *one))
                << *one << " and " << *other << " fire otherwise when " << *other << " is dragged: a pair goes to the "
                << "higher ranking of the two whichever is dragged, so only that one may list the other among its "
                << "partners (items/zap/)";
}

// A kind that registers to combine as another is that kind to every zap item that combines by a pattern of the pair,
// whichever of the two is dragged: the same cells and the same score, a cross zap that two line zaps make included.
// A target zap or a colour zap sets the kind off as itself instead.
TEST_F(ZapCombinationTest, AKindThatCombinesAsAnotherCombinesJustAsThatKind) {
    const auto outcome = [&](const std::string& dragged, const std::string& waiting) {
        Deal({{beside, {dragged, "green"}}, {centre, {waiting, "green"}}});
        Play(beside, centre);
        return std::pair(hit, board->GetScore());
    };
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        const std::string standIn(kind.traits.combinesAs);
        if (standIn.empty())
            continue;
        for (const RegisteredItemKind& partner : RegisteredItemKinds()) {
            if (!partner.traits.isZapItem)
                continue;
            Deal({{centre, {partner.flavor, "green"}}});
            if (ItemAt<TzapItem>(centre.col, centre.row) || ItemAt<SzapItem>(centre.col, centre.row))
                continue;
            // Two of the kind combine as two of the kind that it stands in for.
            const std::string other = partner.flavor == kind.flavor ? standIn : partner.flavor;
            EXPECT_EQ(outcome(kind.flavor, partner.flavor), outcome(standIn, other))
                << kind.flavor << " dragged onto " << partner.flavor << " does not combine as " << standIn
                << " would: a kind that combines as another is best made a subclass of it (items/zap/)";
            EXPECT_EQ(outcome(partner.flavor, kind.flavor), outcome(other, standIn))
                << partner.flavor << " dragged onto " << kind.flavor << " does not combine as onto " << standIn;
        }
    }
}

TEST_F(ZapCombinationTest, APresetTargetZapIgnoresTheGoals) {
    Deal({{centre, {"tzap", "red"}}});
    ItemAt<TzapItem>(3, 3)->PresetTargetItemPos({6, 1});
    Zap(centre);
    EXPECT_EQ(hit, (CellSet{{6, 1}}));
}

} // namespace
} // namespace flonk
