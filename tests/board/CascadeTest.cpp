#include <algorithm>
#include <ranges>

#include "board/EmitInjector.h"
#include "board/Emitter.h"
#include "board/Portal.h"
#include "engine/base/Guarded.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/KindTraits.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class CascadeTest : public BoardTest {
protected:
    CascadeTest() { rules.canSwapWithoutMatch = true; }

    // An emitter above the one cell of a board that stands still.
    Ref<Emitter> MakeEmitter(EmitterSpec spec) {
        rules.cascadeOnFirstUpdate = false;
        LevelData level = LevelFromPicture({". . ."});
        level.emitterSpecs = {spec};
        Build(level);
        return spec.flavor.empty() ? SpotAt(0, 0)->GetEmitter() : SpotAt(0, 0)->GetSpawnEmitter();
    }

    // An empty board of two rows whose middle column is fed by this injector, and which waits to be told to fill.
    void BuildHolesFedBy(std::shared_ptr<EmitInjector> injector) {
        rules.cascadeOnFirstUpdate = false;
        LevelData level = LevelFromPicture({". . .", ". . ."});
        level.emitterSpecs.clear();
        Build(level);
        SpotAt(1, 1)->GetEmitter()->SetEmitInjector(std::move(injector));
    }

    static std::string Flavors(Emitter& emitter, int count) {
        std::string initials;
        for (int index = 0; index < count; ++index) {
            const auto result = emitter.Emit();
            initials += result ? result->flavor[0] : '-';
        }
        return initials;
    }
};

TEST_F(CascadeTest, ItemsFallAndSlide) {
    const std::pair<BoardPicture, BoardPicture> cases[] = {
        {{"r", "g", ".", "."}, {".", ".", "r", "g"}},
        {{"r", ":", ":", "."}, {".", ":", ":", "r"}},
        {{"r", "#", "."}, {"r", "#", "."}},
    };
    for (const auto& [before, after] : cases) {
        Start(before);
        EXPECT_EQ(Picture(), after);
    }
}

TEST_F(CascadeTest, AHoleIsFilledFromTheSideOnlyWhenNothingComesFromAbove) {
    Start({"r #", "b ."});
    EXPECT_EQ(Picture(), (BoardPicture{". #", "b r"}));

    Start({". g", "r :", "b ."});
    EXPECT_EQ(Picture(), (BoardPicture{". .", "r :", "b g"}));
}

TEST_F(CascadeTest, AColumnFallsAsATrainWithoutOvertaking) {
    LevelData level = LevelFromPicture({"r", "g", "b", ".", ".", "."});
    level.emitterSpecs = {{0, 5, "", "purple.orange"}};
    Build(level);
    const auto column = board->GetItemList("symbol");
    ASSERT_EQ(column.size(), 6u);

    double elapsed = 0;
    for (; board->IsCascading(); elapsed += 1.0 / 60) {
        RunFrame();
        for (int row = 1; row < 3; ++row)
            EXPECT_GT(column[row]->Position().y - column[row - 1]->Position().y, 0.6f);
    }
    EXPECT_LT(elapsed, 0.6);
    for (int row = 0; row < 6; ++row)
        EXPECT_NEAR(column[row]->Position().y, board->GetWorldYFromR(row), 0.011f);
}

TEST_F(CascadeTest, APortalCarriesAColumnOnAndLeavesNoCopyBehind) {
    LevelData level = LevelFromPicture({"g # .", "r # .", "$ # #"});
    level.portalSpecs = {{0, 0, 2, 2}};
    Start(level);
    EXPECT_EQ(Picture(), (BoardPicture{". # r", ". # $", "g # #"}));
    EXPECT_EQ(board->FindAll<Item>().size(), 3u);

    BoardDriver::Tap({0, -1});
    EXPECT_TRUE(SpotAt(2, 2)->GetTargetPortal()->IsFgLerping());
    RunFor(2.1);
    EXPECT_FALSE(SpotAt(0, 0)->GetSourcePortal()->IsFgLerping());
}

TEST_F(CascadeTest, APortalThatFeedsItsOwnColumnComesToRest) {
    LevelData level = LevelFromPicture({".", "r", "."});
    level.portalSpecs = {{0, 0, 0, 2}};
    ExpectProblem("CascadeSpotPortal short circuit");
    Start(level);
    EXPECT_EQ(Picture(), (BoardPicture{".", ".", "r"}));
}

// Its level may give a star a colour: it then wears the theme's picture of that colour, and is still a star.
TEST_F(CascadeTest, AStarGivenAColourWearsThatColoursPictureAndStillDropsOut) {
    legend["R"] = {"staritem", "red"};
    Start({"R", "$", "r"});
    const ItemThemeManager& themes = GameManager::GetItemThemeManager();
    EXPECT_EQ(ItemAt(0, 2)->spriteRenderer->sprite, themes.GetActiveThemeItemColorSprite("red"));
    EXPECT_EQ(ItemAt(0, 1)->spriteRenderer->sprite, Sprite("items/staritem"));
    Zap({0, 0});
    EXPECT_EQ(board->GetPlayerZapCount("staritem"), 2u);
    EXPECT_TRUE(board->FindAll<Item>().empty());
}

TEST_F(CascadeTest, AStarThatDropsOutCountsAndScores) {
    Start({"$", "r"});
    Zap({0, 0});
    EXPECT_EQ(board->GetPlayerZapCount("staritem"), 1u);
    EXPECT_GE(board->GetScore(), 5000u);
    EXPECT_TRUE(board->FindAll<Item>().empty());
}

TEST_F(CascadeTest, AnEmitterOfNothingButStarsDoesNotHangTheFrame) {
    LevelData level = LevelFromPicture({".", ".", "."});
    level.emitterSpecs = {{.col = 0, .row = 2, .emitItemSpecs = {{.flavor = "staritem", .rate = 100}}}};
    Build(level);
    EXPECT_EQ(board->GetPlayerZapCount("staritem"), 3u);
    RunFor(3);
    EXPECT_GT(board->GetPlayerZapCount("staritem"), 6u);
}

// Zap items of three colours, and nothing else, match among themselves and clear the board for the next ones. Every
// kind that registers as a zap item is held to the drops' cap.
TEST_F(CascadeTest, DropsOfNothingButZapItemsStillLetTheBoardComeToRest) {
    unsigned zapItems = 0;
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        if (!kind.traits.isZapItem)
            continue;
        SCOPED_TRACE(kind.flavor + " in every drop");
        ++zapItems;
        LevelData level = LevelFromPicture({". . . .", ". . . .", ". . . .", ". . . ."});
        level.colorRestrictNames = {"red", "orange", "yellow"};
        for (int col = 0; col < 4; ++col)
            level.emitterSpecs.push_back(
                {.col = col, .row = 3, .emitItemSpecs = {{"randomitem", kind.flavor, "", 100}}});
        Build(level);
        EXPECT_NO_THROW(Settle());
        EXPECT_GT(board->GetItemTotalCount(kind.flavor, ""), 0u);

        // The next waves are fed again.
        const unsigned dropped = board->GetItemTotalCount(kind.flavor, "");
        EXPECT_NO_THROW(Zap({0, 0}));
        EXPECT_NO_THROW(Settle());
        EXPECT_GT(board->GetItemTotalCount(kind.flavor, ""), dropped);
    }
    EXPECT_GE(zapItems, 7u);
}

TEST_F(CascadeTest, EmittersKeepTheirIntervals) {
    EXPECT_EQ(Flavors(*MakeEmitter({.emitItemSpecs = {{.flavor = "hzap", .maxEmitInterval = 3}}}), 7), "sshsshs");
    EXPECT_EQ(Flavors(*MakeEmitter({.emitItemSpecs = {{.flavor = "hzap", .rate = 100, .minEmitInterval = 2}}}), 4),
              "shsh");

    // A spawn emitter's clock counts moves.
    const auto spawner = MakeEmitter({0, 0, "spawn", "none", "", {{.flavor = "hzap", .maxEmitInterval = 1}}});
    EXPECT_EQ(Flavors(*spawner, 2), "--");
    board->DecRemainingMoveCount(1);
    EXPECT_EQ(Flavors(*spawner, 2), "h-");
}

TEST_F(CascadeTest, EmittersKeepTheirLimits) {
    const std::pair<EmitItemSpec, std::string> cases[] = {
        {{.flavor = "szap", .minOnBoard = 1}, "szap"},
        {{.flavor = "szap", .rate = 100, .maxOnBoard = 1}, "szap"},
        {{.flavor = "randomitem", .color = "azap", .rate = 100, .maxTotal = 1}, "azap"},
    };
    for (const auto& [record, flavor] : cases) {
        LevelData level = LevelFromPicture({".", ".", ".", "."});
        level.emitterSpecs = {{.col = 0, .row = 3, .emitItemSpecs = {record}}};
        Build(level);
        EXPECT_EQ(board->GetItemList(flavor).size(), 1u);
    }
}

TEST_F(CascadeTest, ATryThatIsOverGetsNoMoreZapItems) {
    const auto emitter = MakeEmitter({.emitItemSpecs = {{.flavor = "randomitem", .color = "hzap", .rate = 100}}});
    EXPECT_EQ(Flavors(*emitter, 1), "r");
    board->DecRemainingMoveCount(20);
    EXPECT_EQ(Flavors(*emitter, 3), "sss");
}

TEST_F(CascadeTest, TheItemCheckRemovesAnItemThatNoSpotHolds) {
    Start({"r", "g"});
    const Ref<Item> lost = ItemAt(0, 0);
    board->SyncSpotItem(0, 0, nullptr);
    ExpectProblem("has surplus item");
    board->ItemSanityCheck(false);
    Settle();

    EXPECT_FALSE(lost);
    EXPECT_EQ(board->GetPlayerZapCount("green"), 1u);
    EXPECT_EQ(Picture(), (BoardPicture{".", "r"}));
}

// Memory runs out in the middle of a sweep, once: the board refills all the same, and goes on refilling after moves.
TEST_F(CascadeTest, ACascadeThatThrowsLeavesABoardThatMovesAgain) {
    struct FailingOnce : EmitInjector {
        std::optional<EmitResult> Emit() override {
            if (!std::exchange(hasFailed, true))
                throw std::bad_alloc();
            return {};
        }
        bool hasFailed = false;
    };
    const auto failing = std::make_shared<FailingOnce>();
    BuildHolesFedBy(failing);

    const auto holes = [&] { return std::ranges::count(std::ranges::views::join(Picture()), '.'); };

    ExpectProblem("***exception in cascade: std::bad_alloc");
    board->SetNeedCascade();
    Settle();
    EXPECT_TRUE(failing->hasFailed);
    EXPECT_EQ(holes(), 0);

    const Ref<Item> zapped = ItemAt(1, 0);
    Zap({1, 0});
    EXPECT_FALSE(zapped);
    EXPECT_EQ(holes(), 0);
}

// A cascade that throws every time is tried again every frame, but logged only once for as long as it goes on failing.
TEST_F(CascadeTest, ACascadeThatKeepsThrowingIsLoggedOncePerStreak) {
    struct Failing : EmitInjector {
        std::optional<EmitResult> Emit() override {
            if (isFailing) {
                ++tryCount;
                throw std::bad_alloc();
            }
            return {};
        }
        bool isFailing = true;
        int tryCount = 0;
    };
    const auto failing = std::make_shared<Failing>();
    BuildHolesFedBy(failing);
    const auto logged = [&] { return log.Count("***exception in cascade: std::bad_alloc"); };

    ExpectProblem("***exception in cascade: std::bad_alloc");
    board->SetNeedCascade();
    RunFor(1);
    EXPECT_GT(failing->tryCount, 10);
    EXPECT_EQ(logged(), 1);

    failing->isFailing = false;
    Settle();
    failing->isFailing = true;
    board->DestroySpotItem(1, 1);
    board->SetNeedCascade();
    RunFor(1);
    EXPECT_EQ(logged(), 2);
}

// A piece that runs out of memory the first time that the board asks it to do its one step, and counts the times
// that it got through.
class Thrower : public Item {
public:
    explicit Thrower(std::string step) : Item("thrower"), step(std::move(step)) {}
    bool IsCascadable() const override { return false; }
    bool IsMatchListener() const override { return step == "hear"; }
    bool IsMatchSuffixable() const override { return step == "suffix"; }
    bool IsCaboosable() const override { return step == "caboose"; }
    Ref<Item> Clone() override {
        Act("shift");
        return nullptr;
    }
    void MatchListenerNotify(int, int, VoidDelegate done) override {
        Act("hear");
        done();
    }

    int doneCount = 0;

private:
    bool SafetyWrappedMatchSuffix(VoidDelegate done) override {
        Act("suffix");
        done();
        return false;
    }
    void SafetyWrappedCaboose(VoidDelegate done) override {
        Act("caboose");
        done();
    }
    void SafetyWrappedAugment(VoidDelegate done) override {
        Act("augment");
        done();
    }
    void Act(std::string_view asked) {
        if (asked != step)
            return;
        if (!std::exchange(hasFailed, true))
            throw std::bad_alloc();
        ++doneCount;
    }

    std::string step;
    bool hasFailed = false;
};

// Memory runs out in the middle of each of the board's passes, and of a piece's own step: the pass ends all the same,
// the piece takes its step the next time, and the board goes on refilling after moves.
TEST_F(CascadeTest, APassThatThrowsLeavesABoardThatMovesAgain) {
    // A ring along the bottom row whose out end is the piece's cell, where its clone is made.
    const auto ringFrom = [](int firstCol) {
        std::vector<ShifterTile> tiles = {{0, 0, "inRight"}, {1, 0, "right"}, {2, 0, "rightOut"}};
        std::ranges::rotate(tiles, tiles.begin() + firstCol);
        return ShifterRing(tiles);
    };
    const auto afterColumn = [](std::vector<ShifterSpec> ring) {
        std::vector<ShifterSpec> lines = ShifterRing({{0, 0, "up"}, {0, 1, "up"}});
        lines.insert(lines.end(), ring.begin(), ring.end());
        return lines;
    };
    const struct {
        const char* step;
        BoardPicture picture;
        Cell thrower;
        std::function<void()> ask;
        int doneCount; // when asked again: a match that was heard is gone by then
        std::vector<ShifterSpec> shifters = {};
    } cases[] = {
        {"hear", {"g . b", "r r r"}, {1, 1}, [this] { board->SetNeedMatch(); }, 0},
        {"suffix", {"g . b", "b g b"}, {1, 1}, [this] { board->SetNeedMatch(); }, 1},
        {"caboose", {"g . b", "b g b"}, {1, 1}, [this] { PassTurn(); }, 1},
        // The ring starts at its out end, so that the piece's clone is the first thing that the shift makes.
        {"shift", {"g b g", "b g ."}, {2, 0}, [this] { PassTurn(); }, 1, ringFrom(2)},
        // The ring ends there, so that the pieces before it have set off when the clone is made.
        {"shift", {"g b g", "b g ."}, {2, 0}, [this] { PassTurn(); }, 1, ringFrom(0)},
        // A line up the first column crosses the ring and goes first, so that the ring sets off from that line's end.
        {"shift", {"g b g", "b g ."}, {2, 0}, [this] { PassTurn(); }, 1, afterColumn(ringFrom(0))},
        {"augment",
         {"g . b", "b g b"},
         {1, 1},
         [this] {
             ItemAt(1, 1)->Augment({});
             Settle();
         },
         1},
    };
    AllowProblem(": std::bad_alloc");
    for (const auto& row : cases) {
        const auto& [step, picture, cell, ask, doneCount, shifters] = row;
        SCOPED_TRACE(testing::Message() << step << ", row " << &row - cases);
        rules.cascadeOnFirstUpdate = false;
        LevelData level = LevelFromPicture(picture);
        level.emitterSpecs.clear();
        level.shifterSpecs = shifters;
        Build(level);
        const auto thrower = board->Add<Thrower>("thrower", step);
        thrower->Init("", cell.col, cell.row, SpotAt(cell.col, cell.row), board, false, "");
        board->SyncSpotItem(cell.col, cell.row, thrower);
        board->ItemSanityMapAdd(thrower->id, thrower);
        Settle();

        // The exception goes on to the edge, where it is logged.
        const int logged = log.Count(": std::bad_alloc");
        Guarded(step, ask);
        Settle();
        EXPECT_EQ(log.Count(": std::bad_alloc"), logged + 1);
        ask();
        EXPECT_EQ(thrower->doneCount, doneCount);

        const Ref<Item> zapped = ItemAt(0, 1);
        Zap({0, 1});
        EXPECT_FALSE(zapped);
        EXPECT_EQ(std::ranges::count(std::ranges::views::join(Picture()), '.'), 0);
    }
}

} // namespace
} // namespace flonk
