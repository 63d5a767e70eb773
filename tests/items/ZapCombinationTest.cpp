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

// Where luck or the goals pick the cells, what picks them.
enum class Luck {
    none,
    bestCell,   // a target zap alone: the cell that does most for the goals
    threeCells, // two target zaps: three such cells
    carried,    // a target zap and another: the other's own cells around the cell that is best for them
    oneColour,  // a colour zap alone: every piece of a colour that the board has
    theColour,  // a colour zap and a plain piece: that piece and every other of its colour
    copies,     // a colour zap and another: the other fired from every plain piece of its colour
    wholeBoard, // two colour zaps
};

// What a zap item does from the middle of the board: what the board pays, and the cells that it zaps, where they are
// its own and not picked by luck.
struct Effect {
    unsigned score;
    Mask cells;
    Luck luck = Luck::none;
};

// What each zap item does alone and with each partner. A pair stands in the row of a kind that acts for both; a kind
// that combines as another takes that one's pairs.
struct ZapItemRow {
    Effect alone;
    std::map<std::string, Effect> with;
};

const Mask wholeRow{".......", ".......", ".......", "xxx.xxx", ".......", ".......", "......."};
const Mask wholeColumn{"...x...", "...x...", "...x...", ".......", "...x...", "...x...", "...x..."};
const Mask cross{"...x...", "...x...", "...x...", "xxx.xxx", "...x...", "...x...", "...x..."};
const Mask diagonals{"x.....x", ".x...x.", "..x.x..", ".......", "..x.x..", ".x...x.", "x.....x"};
const Mask star{"x..x..x", ".x.x.x.", "..xxx..", "xxx.xxx", "..xxx..", ".x.x.x.", "x..x..x"};

const std::map<std::string, ZapItemRow> zapItems = {
    {"hzap",
     {{3000, wholeRow},
      {{"hzap", {14000, cross}},
       {"vzap", {14000, cross}},
       {"hvzap", {20000, {"...x...", "...x...", "xxxxxxx", "xxx.xxx", "...x...", "...x...", "...x..."}}},
       {"dzap", {20000, {"x.....x", ".x...x.", "..x.x..", "xxx.xxx", "..x.x..", ".x...x.", "x.....x"}}}}}},
    {"vzap",
     {{3000, wholeColumn},
      {{"vzap", {14000, cross}},
       {"hvzap", {20000, {"...xx..", "...xx..", "...xx..", "xxx.xxx", "...xx..", "...xx..", "...xx.."}}},
       {"dzap", {20000, {"x..x..x", ".x.x.x.", "..xxx..", ".......", "..xxx..", ".x.x.x.", "x..x..x"}}}}}},
    {"hvzap", {{4000, cross}, {{"hvzap", {30000, star}}, {"dzap", {30000, star}}}}},
    {"dzap", {{4000, diagonals}, {{"dzap", {30000, star}}}}},
    {"azap",
     {{4000, {".......", ".......", "..xxx..", "..x.x..", "..xxx..", ".......", "......."}},
      {{"hzap", {15000, {".......", ".......", "xxxxxxx", "xxx.xxx", "xxxxxxx", ".......", "......."}}},
       {"vzap", {15000, {"..xxx..", "..xxx..", "..xxx..", "..x.x..", "..xxx..", "..xxx..", "..xxx.."}}},
       {"hvzap", {25000, {"..xxx..", "..xxx..", "xxxxxxx", "xxx.xxx", "xxxxxxx", "..xxx..", "..xxx.."}}},
       {"dzap", {25000, {"xx...xx", "xxx.xxx", ".xxxxx.", "..x.x..", ".xxxxx.", "xxx.xxx", "xx...xx"}}},
       {"azap", {20000, {".......", ".xxxxx.", ".xxxxx.", ".xx.xx.", ".xxxxx.", ".xxxxx.", "......."}}}}}},
    {"tzap",
     {{2000, {}, Luck::bestCell},
      {{"tzap", {4000, {}, Luck::threeCells}},
       {"hzap", {8000, {}, Luck::carried}},
       {"vzap", {8000, {}, Luck::carried}},
       {"azap", {10000, {}, Luck::carried}},
       {"dzap", {11000, {}, Luck::carried}},
       {"hvzap", {11000, {}, Luck::carried}}}}},
    {"szap",
     {{5000, {}, Luck::oneColour},
      {{"szap", {60000, {}, Luck::wholeBoard}},
       {"symbol", {10000, {}, Luck::theColour}},
       {"tzap", {26000, {}, Luck::copies}},
       {"hzap", {39000, {}, Luck::copies}},
       {"vzap", {39000, {}, Luck::copies}},
       {"azap", {52000, {}, Luck::copies}},
       {"dzap", {62000, {}, Luck::copies}},
       {"hvzap", {62000, {}, Luck::copies}}}}},
};

// An empty mask, of a pattern that luck picks, has none.
CellSet CellsOf(const Mask& mask) {
    CellSet cells;
    for (int row = 0; row < std::ssize(mask); ++row)
        for (int col = 0; col < size; ++col)
            if (mask[size - 1 - row][col] == 'x')
                cells.insert({col, row});
    return cells;
}

// The two green pieces, far apart, are the only two plain pieces of a colour: a colour zap has them to take.
const std::map<Cell, PictureItem> greens = {{{0, 0}, {"symbol", "green"}}, {{6, 5}, {"symbol", "green"}}};

std::vector<std::string> RegisteredZapItems() {
    std::vector<std::string> flavors;
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        if (kind.traits.isZapItem)
            flavors.push_back(kind.flavor);
    return flavors;
}

// The entry of a pair, in the row of either kind, or of the kinds that they combine as; none if it has none.
const Effect* EntryOf(const std::string& one, const std::string& other) {
    for (const auto& [holder, partner] :
         {std::pair(CombinesAs(one), CombinesAs(other)), std::pair(CombinesAs(other), CombinesAs(one))}) {
        const auto found = zapItems.find(holder);
        if (found == zapItems.end())
            continue;
        if (const auto entry = found->second.with.find(partner); entry != found->second.with.end())
            return &entry->second;
    }
    return nullptr;
}

// No two other items of this board have the same colour, so nothing ever matches and every point is accounted for.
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
                 std::map<Cell, PictureItem> others = greens) {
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

    // The cells that the look-ahead foresees zapped, by the shades of their pieces.
    CellSet Foreseen(const BoardSim& lookAhead) const {
        CellSet foreseen;
        for (int col = 0; col < size; ++col)
            for (int row = 0; row < size; ++row)
                if (lookAhead.GetCurrState().GetZapCount(fmt::format("shade{}{}", col, row)) > 0)
                    foreseen.insert({col, row});
        return foreseen;
    }

    // The cells of the pattern, or, where luck picked them, what they must be.
    void ExpectCells(const Effect& effect, const CellSet& pattern, const std::string& partner) {
        switch (effect.luck) {
        case Luck::none: EXPECT_EQ(hit, pattern); break;
        case Luck::bestCell: EXPECT_EQ(hit.size(), 1u); break;
        case Luck::threeCells: EXPECT_EQ(hit.size(), 3u); break;
        case Luck::carried: {
            ASSERT_EQ(fired.size(), 3u);
            const Item& delivered = *fired.back().item;
            EXPECT_EQ(delivered.flavor, partner);
            EXPECT_NE(delivered.GetCell(), centre);
            for (const Cell cell : CellsOf(zapItems.at(partner).alone.cells)) {
                const Cell moved = cell - centre + delivered.GetCell();
                const bool heldItem = board->IsOnBoard(moved) && moved != centre && moved != beside;
                EXPECT_EQ(hit.contains(moved), heldItem);
            }
            break;
        }
        case Luck::oneColour: EXPECT_EQ(hit, (CellSet{{0, 0}, {6, 5}})); break;
        case Luck::theColour: EXPECT_EQ(hit, (CellSet{{0, 0}, {6, 5}, centre})); break;
        case Luck::copies:
            EXPECT_EQ(board->GetPlayerZapCount(partner), 4u); // the partner, and three copies of it
            EXPECT_EQ(board->GetPlayerZapCount("symbolgreen"), 0u);
            break;
        case Luck::wholeBoard: EXPECT_EQ(hit.size(), size * size - 2u); break;
        }
    }

    struct Firing {
        Ref<Item> item;
        double time;
    };
    CellSet hit;
    std::vector<Firing> fired;
};

// A new zap item takes its row in the table above, and each pair that it makes its entry there.
TEST_F(ZapCombinationTest, EveryZapItemHasItsRowAndEveryPairItsEntry) {
    const std::vector<std::string> registered = RegisteredZapItems();
    for (const std::string& one : registered) {
        EXPECT_TRUE(zapItems.contains(one))
            << one << " has no row in the table of what each zap item does (tests/items/ZapCombinationTest.cpp): "
            << "give it the cells that it zaps alone and with each partner, and its scores";
        for (auto other = std::ranges::find(registered, one); other != registered.end(); ++other)
            EXPECT_TRUE(EntryOf(one, *other))
                << one << " and " << *other << " have no entry in the table of what each zap item does "
                << "(tests/items/ZapCombinationTest.cpp): give the pair its cells and score in the row of the kind "
                << "that acts for both";
    }
}

TEST_F(ZapCombinationTest, EachItemHitsItsOwnPattern) {
    for (const auto& [flavor, kind] : zapItems) {
        SCOPED_TRACE(flavor);
        std::map<Cell, PictureItem> items = greens;
        items[centre] = {flavor, "green"};
        Deal(items);
        Zap(centre);
        ExpectCells(kind.alone, CellsOf(kind.alone.cells), flavor);
        EXPECT_EQ(board->GetScore(), kind.alone.score);
        EXPECT_EQ(board->GetPlayerZapCount(flavor), 1u);
    }
}

// The look-ahead foresees what a zap item hits on the board, for every zap item: one pattern serves both. The target
// zap and the colour zap choose their cells by luck.
TEST_F(ZapCombinationTest, EveryZapItemHitsTheSameCellsInTheLookAhead) {
    for (const std::string& flavor : RegisteredZapItems()) {
        Deal({{centre, {flavor, "green"}}});
        if (ItemAt<TzapItem>(centre.col, centre.row) || ItemAt<SzapItem>(centre.col, centre.row))
            continue;
        BoardSim lookAhead(*board, {}, 1, 1.0f, false);
        lookAhead.SimItemZap(centre.col, centre.row, flavor, "green");
        const CellSet foreseen = Foreseen(lookAhead);
        Zap(centre);
        EXPECT_EQ(foreseen, hit) << flavor << " hits other cells in the look-ahead than on the board";
    }
}

// Each pair of the table zaps its cells, foreseen so in the look-ahead, or does what it says where luck picks them.
TEST_F(ZapCombinationTest, EveryPairZapsTheCellsOfItsEntry) {
    for (const auto& [flavor, kind] : zapItems) {
        for (const auto& [partner, effect] : kind.with) {
            CellSet expected = CellsOf(effect.cells);
            expected.erase(beside); // the dragged item has left it
            Combine(flavor, partner, [&, &partner = partner, &effect = effect] {
                ExpectCells(effect, expected, partner);
                EXPECT_EQ(board->GetScore(), effect.score);
            });
            if (effect.luck != Luck::none)
                continue;
            Deal({{beside, {flavor, "green"}}, {centre, {partner, "green"}}});
            BoardSim lookAhead(*board, {}, 1, 1.0f, false);
            lookAhead.SimCombineItems(beside.col, beside.row, centre.col, centre.row);
            EXPECT_EQ(Foreseen(lookAhead), expected)
                << flavor << " and " << partner << ": the look-ahead foresees other cells than their entry gives";
        }
    }
}

// A kind that takes a partner, but whose patterns have no case for it, would pay the pair's score for zapping nothing.
TEST_F(ZapCombinationTest, EveryPairOfZapItemsZapsSomething) {
    const std::vector<std::string> registered = RegisteredZapItems();
    for (auto one = registered.begin(); one != registered.end(); ++one) {
        for (auto other = one; other != registered.end(); ++other) {
            Combine(*one, *other, [&] {
                EXPECT_FALSE(hit.empty())
                    << *one << " and " << *other << " zap no cell when they combine: the class of the kind that acts "
                    << "for both needs a pattern for the other in its CollectCombination (items/zap/)";
            });
        }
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
    const std::vector<std::string> registered = RegisteredZapItems();
    for (auto one = registered.begin(); one != registered.end(); ++one)
        for (auto other = std::next(one); other != registered.end(); ++other)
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
