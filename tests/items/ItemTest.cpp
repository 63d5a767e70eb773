/*
 * Drives one red item through moves, animations, zaps, cloning and drags, then a made-up kind
 * assembled from the parts that kinds share. Callbacks append their names to one list of events,
 * so a test checks both that each callback ran and in what order. Time passes only where a test
 * runs the board, which tells an immediate answer from a delayed one. The later fixture builds on
 * the first and adds its own piece beside the red item.
 */
#include "board/ItemMove.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "items/shared/Configurable.h"
#include "items/shared/ItemAdornGlitter.h"
#include "items/shared/PelletBadge.h"
#include "items/shared/Sides.h"
#include "items/shared/StagedItem.h"
#include "items/shared/Turner.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;

class ItemTest : public BoardTest {
protected:
    ItemTest() {
        rules.canSwapWithoutMatch = true;
        // The last line of the picture is row 0, so the red item stands at column 0, row 0.
        Start({". . .", ". . .", "r . ."});
        item = ItemAt(0, 0);
    }

    VoidDelegate Note(std::string event) {
        // The name is captured by value, because the callback may run long after Note has
        // returned.
        return [this, event] { events.push_back(event); };
    }

    void Move(Cell to, VoidDelegate done) { item->MoveToSpot(to.col, to.row, board->GetSpot(to), std::move(done)); }

    double SecondsToReach(Cell to) {
        const double start = Time::Now();
        Move(to, {});
        EXPECT_TRUE(RunUntil([&] { return !item->IsMoving(); }));
        return Time::Now() - start;
    }

    Ref<Item> item;
    std::vector<std::string> events;
};

// The second trip goes from (2, 0) to (0, 2): two columns and two rows, yet it takes the same 2 /
// 10.25, about 0.195 seconds, as two cells in a straight line. The longer axis sets the time, not
// the straight distance.
TEST_F(ItemTest, MovesAtTheGameSpeedAndAsFastDiagonally) {
    EXPECT_NEAR(SecondsToReach({2, 0}), 2 / 10.25, 0.03);
    EXPECT_NEAR(SecondsToReach({0, 2}), 2 / 10.25, 0.03);
    GameManager::SetSpeed(0.1f);
    EXPECT_NEAR(SecondsToReach({0, 0}), 2 / 1.475, 0.03);
    EXPECT_EQ(item->Position(), board->GetWorldXYFromCR(0, 0));
    EXPECT_FALSE(item->IsDibsTarget());
}

TEST_F(ItemTest, AHeldMoveBlocksTheQueueUntilItIsReleased) {
    const auto held = item->QueueMoveToSpot(1, 0, SpotAt(1, 0), Note("start"), Note("first"), true);
    Move({2, 0}, Note("second"));
    item->SetHoldCallback(Note("released"));
    RunFor(0.5);
    EXPECT_TRUE(events.empty());
    // The queued move claims its cell at once, though the item has not set off.
    EXPECT_TRUE(board->AnyItemDibsOnSpot(2, 0));
    EXPECT_FALSE(item->IsZappable());

    held->ClearHold();
    RunFor(0.5);
    EXPECT_THAT(events, ElementsAre("released", "start", "first", "second"));
}

TEST_F(ItemTest, MovesMadeByAnArrivalLoseNoCallback) {
    for (const bool flush : {false, true}) {
        events.clear();
        Move({1, 0}, [&] {
            Move({1, 1}, Note("started"));
            Move({1, 2}, Note("queued"));
        });
        // A flush must also run the moves that the arrival callback adds meanwhile, since no time
        // passes before the checks.
        if (flush)
            item->FlushMoveQueue();
        else
            RunFor(1);
        EXPECT_THAT(events, ElementsAre("started", "queued"));
        EXPECT_EQ(item->Position(), board->GetWorldXYFromCR(1, 2));
        EXPECT_FALSE(item->IsDibsTarget());
    }
}

TEST_F(ItemTest, AnAnimationCompletesTheOneBeforeButNeverInterruptsAZap) {
    item->PlayHatchAnimation(Note("hatch"));
    item->PlaySqueezeAnimation(Note("squeeze"));
    EXPECT_THAT(events, ElementsAre("hatch"));

    // By the time the zap answers, its cell must already be empty. The bulge asked for meanwhile
    // is answered before the zap ends, and the second zap waits for the first without being
    // counted again.
    item->PlayZapAnimation([&] { events.push_back(board->GetSpotItem(0, 0) ? "zap too early" : "zap"); });
    item->PlayBulgeAnimation(Note("bulge"));
    item->PlayZapAnimation(Note("second zap"));
    RunFor(0.25);
    EXPECT_THAT(events, ElementsAre("hatch", "squeeze", "bulge", "zap", "second zap"));
    EXPECT_EQ(board->GetPlayerZapCount("red"), 1u);
}

TEST_F(ItemTest, AZapLeavesAloneAnItemThatHasTakenTheCell) {
    item->Zap(Note("zap"));
    const Ref<Item> newcomer = board->CreateSpotItem(0, 0, "symbol", "blue");
    RunFor(0.25);
    EXPECT_THAT(events, ElementsAre("zap"));
    EXPECT_TRUE(newcomer);
}

TEST_F(ItemTest, ASecondEntryIsRefusedAndStillAnswered) {
    ExpectProblem("***Item.Zap already zapcombining 0, 0 symbol red");
    ExpectProblem("***Item.Augment short circuit because queuedfordestroy");
    item->Zap(Note("zap"));
    item->Zap(Note("refused"));
    item->Augment(Note("augment"));
    board->DestroySpotItem(0, 0);
    // The two refusals answer at once; the first zap's callback is still owed and comes when the
    // item is destroyed.
    EXPECT_THAT(events, ElementsAre("refused", "augment", "zap"));
}

TEST_F(ItemTest, ACloneIsALockedLikeness) {
    item->SetItemAdornGlitter(board->CreateItemAdornGlitter(0, 0));
    const Ref<Item> clone = item->Clone();
    EXPECT_NE(clone->id, item->id);
    EXPECT_EQ(clone->spriteRenderer->sprite, item->spriteRenderer->sprite);
    EXPECT_EQ(clone->Find<ItemAdornGlitter>()->WorldPosition(), item->WorldPosition());
    EXPECT_FALSE(clone->IsDraggable() || clone->IsZappable());
}

// The pointer stays down throughout, so one press carries the item from neighbour to neighbour.
// The offset (0.3, 0.3) is longer overall than (0.37, 0.2), yet only the latter shifts the item:
// the longer axis alone is measured against the threshold.
TEST_F(ItemTest, ADragTakesTheLongerAxisOnceItIsFarEnough) {
    const std::pair<Vec2, Cell> drags[] = {
        {{0.3f, 0.3f}, {1, 1}}, {{0.37f, 0.2f}, {2, 1}}, {{-0.5f, 0.45f}, {0, 1}}, {{0.2f, -0.5f}, {1, 0}}};
    Start({"_ _ _", "_ r _", "_ _ _"});
    item = ItemAt(1, 1);
    BoardDriver::Press({1, 1});
    for (const auto& [offset, shownCell] : drags) {
        Input::PointerMove(Camera::Main().WorldToScreen(board->GetWorldXYFromCR(1, 1) + offset));
        RunFor(0.4);
        EXPECT_EQ(item->GetCell(), shownCell);
    }
}

// A kind made of everything that kinds share.
struct MillExtraSpec {
    static constexpr auto kindName = "MillItem";
    // Stands in only when the text cannot be parsed. Readable text that lacks a field leaves the
    // constructor's stage count and an empty flavour instead.
    static MillExtraSpec Default() { return {5, "hzap"}; }
    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("pelletFlavor", pelletFlavor);
    }
    unsigned stageCount = 0;
    std::string pelletFlavor;
};

class MillItem : public Configurable<MillExtraSpec, StagedItem> {
public:
    explicit MillItem(unsigned defaultStageCount) : Configurable("mill", defaultStageCount) {}

    void UpdateConfig(const MillExtraSpec& spec) override {
        SetStageCount(spec.stageCount);
        // The flavour is kept as well as shown, so that GetConfig can give it back; an empty one
        // leaves the badge inactive.
        badge->Show(pelletFlavor = spec.pelletFlavor);
    }
    // Reads the live count, not the spec's: after a refused 10 it reports the count that the piece
    // kept.
    MillExtraSpec GetConfig() const override { return {GetStageCount(), pelletFlavor}; }

    Ref<PelletBadge> badge = Add<PelletBadge>("badge");

private:
    void ShowStage() override { overlaySpriteRenderer->sprite = NumeralSprite(GetStageCount()); }
    void SafetyWrappedCaboose(VoidDelegate done) override {
        // The callback goes to the turner, which owes it an answer even if the piece is discarded
        // halfway.
        turner.TurnTo(spriteRenderer, DrawQuarterTurn("cw"), done);
    }
    void SubclassUpdate() override { turner.Update(); }

    std::string pelletFlavor;
    Turner turner{*this};
};

class SharedKindTest : public ItemTest {
protected:
    Ref<MillItem> MakeMill(const std::string& extra, unsigned defaultStageCount = 5) {
        const Ref<MillItem> mill = board->Add<MillItem>("mill", defaultStageCount);
        mill->Init("", 2, 0, SpotAt(2, 0), board, false, extra);
        return mill;
    }
};

TEST_F(SharedKindTest, SettingsFallBackOnlyWhenUnreadable) {
    const struct {
        const char* extra;
        unsigned defaultStageCount;
        const char* stored;
    } cases[] = {
        {R"({"stageCount":2,"pelletFlavor":"azap"})", 5, R"({"stageCount":2,"pelletFlavor":"azap"})"},
        {"", 5, R"({"stageCount":5,"pelletFlavor":""})"},
        {"{}", 5, R"({"stageCount":5,"pelletFlavor":""})"},
        {R"({"stageCount":10})", 5, R"({"stageCount":5,"pelletFlavor":""})"},
        {R"({"stageCount":10})", 0, R"({"stageCount":0,"pelletFlavor":""})"},
        {"{oops", 0, R"({"stageCount":5,"pelletFlavor":"hzap"})"},
    };
    for (const auto& [extra, defaultStageCount, stored] : cases) {
        const Ref<MillItem> mill = MakeMill(extra, defaultStageCount);
        EXPECT_EQ(mill->GetExtra(), stored) << extra;
        EXPECT_EQ(mill->badge->IsActive(), !mill->GetConfig().pelletFlavor.empty()) << extra;
        // Every case ends with a count other than 1, zero included; only a mill on its last stage
        // goes with a zap.
        EXPECT_FALSE(mill->ZapDestroysItem());
    }
    // Of the six cases only the broken text throws; empty text and a count out of range are
    // handled without an exception.
    EXPECT_EQ(log.Count("MillItem.ParseExtraSpec FromJson threw exception: "), 1);
    EXPECT_TRUE(MakeMill(R"({"stageCount":1})")->ZapDestroysItem());
}

TEST_F(SharedKindTest, ATurnReportsWhenItEndsOrWhenThePieceDoes) {
    const Ref<MillItem> finisher = MakeMill("");
    const Ref<MillItem> victim = MakeMill("");
    finisher->Caboose(Note("turned"));
    victim->Caboose(Note("destroyed"));
    // Stops partway through both turns, so that the discard cuts the victim's short while the
    // finisher's goes on.
    RunFor(0.1);
    victim->Discard();
    RunFor(0.5);
    EXPECT_THAT(events, ElementsAre("destroyed", "turned"));
    EXPECT_EQ(finisher->spriteRenderer->Rotation(), -90);

    // A clockwise turn moves each value one place on and wraps the last round to the front.
    Sides<char> marks{{'t', 'r', 'b', 'l'}};
    marks.Turn(DrawQuarterTurn("cw"));
    EXPECT_THAT(marks.values, ElementsAre('l', 't', 'r', 'b'));
}

} // namespace
} // namespace flonk
