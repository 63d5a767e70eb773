/*
 * Checks when a powerup is paid for, refused or put away. Each test stocks exactly one through
 * Activate, then taps cells or hands items to the board, and reads the stock, the picture and the
 * sounds. A refusal is heard as a buzzer and leaves the powerup active and unpaid, so the player
 * can choose again.
 */
#include "engine/audio/SoundCapture.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using BoardDriver::Tap;

class PowerupTest : public BoardTest {
protected:
    // Activates the last powerup of its kind in stock.
    void Activate(const std::string& name) {
        // Emptying the stock before adding one makes the later counts exact, whatever the player
        // began with or an earlier round left over.
        GameManager::DecPowerupCount(name, GameManager::GetPowerupCount(name));
        GameManager::IncPowerupCount(name, 1);
        board->ActivatePowerup(name);
        ASSERT_TRUE(board->IsPowerupActive());
    }
};

TEST_F(PowerupTest, APowerupCostsOneFromStockAndNoMove) {
    // Nothing refills these boards, so the gaps show what was zapped. The itemzap at (0, 0)
    // removes one red and the green above it drops down; the hzap there clears the whole bottom
    // row, and both greens drop. The szap on a green takes both greens and leaves the reds.
    const std::tuple<std::string, Cell, BoardPicture> cases[] = {
        {"itemzap", {0, 0}, {". # g # .", "g # r # b|"}}, {"hzap", {0, 0}, {". # . # .", "g # g # ."}},
        {"vzap", {2, 0}, {"g # . # .", "r # . # b|"}},    {"szap", {0, 1}, {". # . # .", "r # r # b|"}},
        {"hzap", {4, 0}, {". # . # .", "g # g # ."}},
    };
    for (const auto& [name, cell, after] : cases) {
        Start({"g # g # .", "r # r # b|"});
        Activate(name);
        Tap(cell);
        Settle();
        EXPECT_EQ(Picture(), after) << name;
        EXPECT_EQ(GameManager::GetPowerupCount(name), 0u);
        EXPECT_EQ(board->GetUsedMoveCount(), 0u);

        // The stock is now 0, so asking again must not activate anything.
        board->ActivatePowerup(name);
        EXPECT_FALSE(board->IsPowerupActive());
    }
}

TEST_F(PowerupTest, AnUnsuitableItemIsRefusedAndCancellingCostsNothing) {
    Start({"$", "r"});
    for (const char* name : {"azap", "itemzap", "swap"}) {
        Activate(name);
        SoundCapture sounds;
        Tap({0, 1});
        EXPECT_THAT(sounds.Take(), testing::ElementsAre("buzzer"));
        // Asking for another powerup while one is active puts the active one away without spending
        // it.
        board->ActivatePowerup("shuffle");
        EXPECT_FALSE(board->IsPowerupActive());
        EXPECT_EQ(GameManager::GetPowerupCount(name), 1u);
    }
}

// In an exchange of unequal speeds, as a wandering piece makes, the quicker item arrives before the records change.
TEST_F(PowerupTest, AnItemInTheMiddleOfAnExchangeIsRefused) {
    for (const char* name : {"itemzap", "hzap", "swap"}) {
        Start({"r g _ b"});
        const Ref<Item> slow = ItemAt(0, 0);
        const Ref<Item> quick = ItemAt(1, 0);
        // At a fifth of its speed this item is still on its way when the other has arrived, which
        // opens the gap that the two checks below wait for.
        slow->SetSpeedFactor(0.2f);
        board->SpotsSwapItemsImmediate(0, 0, 1, 0, {});
        ASSERT_TRUE(RunUntil([&] { return !quick->IsMoving(); }, 2));
        ASSERT_TRUE(slow->IsMoving());

        Activate(name);
        SoundCapture sounds;
        // The item itself is handed over, so the click does not depend on which cell the board has
        // on record for it in mid-exchange.
        board->OverrideItemClick(quick);
        RunFor(0.05);
        board->OverrideItemClick(slow);
        EXPECT_THAT(sounds.Take(), testing::ElementsAre("buzzer", "buzzer")) << name;
        Settle();
        EXPECT_EQ(Picture(), (BoardPicture{"g r _ b"})) << name;
        EXPECT_TRUE(board->IsPowerupActive()) << name;
        // Asking for the active powerup again puts it away, so the next round starts with none.
        board->ActivatePowerup(name);
    }
}

TEST_F(PowerupTest, AStarDroppingOutOfTheBoardIsRefused) {
    Start({"$", "r"});
    const Ref<Item> star = ItemAt(0, 1);
    Activate("itemzap");
    // Zapping the red piece below opens the way for the star to fall out. Its row turns negative
    // once it has left the board, though the item still exists for a moment.
    board->ZapSpotItemList({{0, 0}}, [&] { board->SetNeedCascade(); });
    ASSERT_TRUE(RunUntil([&] { return star->row < 0; }, 2));
    SoundCapture sounds;
    board->OverrideItemClick(star);
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("buzzer"));
    EXPECT_TRUE(board->IsPowerupActive());
}

TEST_F(PowerupTest, TheSwapWaitsWhileItsFirstItemIsClaimed) {
    Start({"r g _ b"});
    Activate("swap");
    Tap({0, 0});
    const Ref<Item> claimant = ItemAt(1, 0);
    // A claim by another item on the first chosen cell holds up the exchange. The refused tap does
    // not lose the first choice: once the claim is gone, the same second tap completes the swap.
    board->RegisterItemDibsOnSpot(claimant, 0, 0);
    SoundCapture sounds;
    Tap({3, 0});
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("buzzer"));
    board->UnregisterItemDibsOnSpot(claimant, 0, 0);
    Tap({3, 0});
    Settle();
    EXPECT_EQ(Picture(), (BoardPicture{"b g _ r"}));
}

TEST_F(PowerupTest, TheSwapTakesAnyTwoItemsAndCannotBeCancelledUnderWay) {
    Start({"r g _ b"});
    Activate("swap");
    // The second tap on column 1 takes the first choice back, so the pair exchanged is columns 0
    // and 3, and r g _ b becomes b g _ r.
    for (const int col : {1, 1, 0, 3})
        Tap({col, 0});
    // This would normally put the powerup away, but the exchange has already begun, so it stays
    // active and is paid for.
    board->ActivatePowerup("swap");
    EXPECT_TRUE(board->IsPowerupActive());
    Settle();

    EXPECT_EQ(Picture(), (BoardPicture{"b g _ r"}));
    EXPECT_EQ(GameManager::GetPowerupCount("swap"), 0u);
}

TEST_F(PowerupTest, AShuffleIsPaidForOnlyWhenItWorks) {
    // Two lone items cannot be arranged into anything playable, so the shuffle fails, ends the
    // powerup and leaves the stock at 1.
    Start({"r g"});
    Activate("shuffle");
    ExpectProblem("ShuffleItems found no valid way");
    Tap({0, 0});
    EXPECT_FALSE(board->IsPowerupActive());
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 1u);

    Start({"_ _ _ _", "_ _ _ _", "_ _ _ _"});
    Activate("shuffle");
    Tap({0, 0});
    Settle();
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 0u);
    // A shuffle paid for with a powerup is not added to the board's own shuffle count.
    EXPECT_EQ(board->GetShuffleCount(), 0u);
}

} // namespace
} // namespace flonk
