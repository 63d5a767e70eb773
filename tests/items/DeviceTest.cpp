#include "engine/audio/SoundCapture.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/devices/ZapBugItem.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/devices/ZapSeqItem.h"
#include "items/shared/Cooldown.h"
#include "sim/BoardSim.h"
#include "sim/BoardSimState.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class DeviceTest : public BoardTest {
protected:
    DeviceTest() { rules.canSwapWithoutMatch = true; }

    // Tells the item of a match beside it, and gives a flag that is raised when it reports back.
    std::shared_ptr<bool> MatchAt(Cell cell) {
        const auto isDone = std::make_shared<bool>(false);
        board->NotifyMatchListeners({cell}, [isDone] { *isDone = true; });
        return isDone;
    }

    void ZapTimes(Cell cell, int count) {
        while (count-- > 0)
            Zap(cell);
    }

    SoundCapture sounds;
};

using CooldownTest = GameTest;

TEST_F(DeviceTest, ASequenceFiresItsEntryWhenMatchedAndFlipsAfterTheMove) {
    legend["Q"] = {"zapseq", "", ToJson(ZapSeqItemExtraSpec{"vzap,hzap", "red,blue"})};
    Start({"g # #", "g _ r", "Q r b"});
    const auto seq = ItemAt<ZapSeqItem>(0, 0);
    BoardDriver::Drag({2, 1}, {2, 0});
    ASSERT_TRUE(RunUntil([&] { return board->GetPlayerZapCount("zapseq") == 1; }));
    EXPECT_FALSE(seq->IsMatchable());

    Settle();
    EXPECT_EQ(ItemAt(0, 0), seq);
    EXPECT_EQ(board->GetPlayerZapCount("green"), 2u);
    EXPECT_GE(board->GetScore(), 5000u);
    EXPECT_EQ(seq->GetCurrItemFlavor() + seq->GetColor(), "hzapblue");
    EXPECT_TRUE(seq->IsZappable());

    PassTurn();
    EXPECT_EQ(seq->GetCurrItemFlavor() + seq->GetColor(), "vzapred");
}

// A level that names no entries gets the five line and area zaps, each in a colour drawn as its pass begins.
TEST_F(DeviceTest, ASequenceWithoutEntriesShowsTheFiveZapsInDrawnColours) {
    legend["Q"] = {"zapseq", "", ToJson(ZapSeqItemExtraSpec{})};
    Start({"Q g"});
    const auto seq = ItemAt<ZapSeqItem>(0, 0);
    EXPECT_EQ(seq->GetItemFlavorSeq(), "hzap,vzap,azap,hvzap,dzap");
    EXPECT_EQ(seq->GetItemColorSeq(), "random,random,random,random,random");
    std::string shown;
    for (int turn = 0; turn < 6; ++turn) {
        shown += seq->GetCurrItemFlavor() + " ";
        EXPECT_EQ(seq->GetCurrItemColor(), seq->GetColor());
        EXPECT_EQ(std::ranges::count(board->GetItemColors(), seq->GetCurrItemColor()), 1) << seq->GetCurrItemColor();
        PassTurn();
    }
    EXPECT_EQ(shown, "hzap vzap azap hvzap dzap hzap ");
}

// A turn asked for while the last one still holds its callback lets that callback go at once, and says so.
TEST_F(DeviceTest, ASecondTurnOfASequenceLetsThePendingCallbackGo) {
    legend["Q"] = {"zapseq", "", ToJson(ZapSeqItemExtraSpec{"hzap", "red"})};
    Start({"Q g"});
    const auto seq = ItemAt<ZapSeqItem>(0, 0);
    using Turn = void (ZapSeqItem::*)(VoidDelegate);
    for (const auto& [turn, name] : {std::pair<Turn, std::string>{&ZapSeqItem::SquishSeqItem, "SquishSeqItem"},
                                     {&ZapSeqItem::UnsquishSeqItem, "UnsquishSeqItem"}}) {
        std::string story;
        ((*seq).*turn)([&] { story += "first "; });
        ((*seq).*turn)([&] { story += "second"; });
        EXPECT_EQ(story, "first ") << name;
        EXPECT_TRUE(
            log.Contains("ZapSeqItem." + name + " called when callback already set; short-circuiting old callback"));
        ASSERT_TRUE(RunUntil([&] { return story == "first second"; }, 3)) << name;
        ((*seq).*turn)([&] { story += " third"; });
        ASSERT_TRUE(RunUntil([&] { return story == "first second third"; }, 3)) << name;
    }
}

TEST_F(DeviceTest, ASequenceCoolsLongerEachTimeAndOutwaitsItsOwnShot) {
    legend["Q"] = {"zapseq", "", ToJson(ZapSeqItemExtraSpec{"hzap", "red"})};
    Start({"Q g"});
    const auto seq = ItemAt<ZapSeqItem>(0, 0);

    VoidDelegate endOfShot;
    board->AddZapListener({board, [&](Ref<Item>, VoidDelegate done) { endOfShot = done; }});
    BoardDriver::Zap({0, 0});
    RunFor(6);
    EXPECT_FALSE(seq->IsMatchable());
    endOfShot();
    ASSERT_TRUE(RunUntil([&] { return seq->IsZappable(); }, 2));
    EXPECT_TRUE(seq->Find("flap")->IsShown());

    BoardDriver::Zap({0, 0});
    RunFor(4.4);
    EXPECT_FALSE(seq->IsMatchable());
    EXPECT_TRUE(RunUntil([&] { return seq->IsMatchable(); }, 1));
}

TEST_F(DeviceTest, AGunFiresAwayFromTheMatchAndTakesItsFlavorsRoundWithIt) {
    legend["G"] = {
        "zapgun", "",
        ToJson(ZapGunItemExtraSpec{.triggerLeft = true, .cabooseRotation = "cw", .pelletLeftFlavor = "szap"})};
    Start({"# r # # #", "r g G b $", "# r # # #", "# # # # #"});
    const auto gun = ItemAt<ZapGunItem>(2, 2);
    Play({0, 2}, {1, 2});

    EXPECT_EQ(ItemAt(3, 2)->flavor, "szap");
    EXPECT_EQ(ItemAt(4, 2)->flavor, "staritem");
    EXPECT_EQ(sounds.Count("itemThump"), 1);
    EXPECT_EQ(gun->GetExtra(),
              ToJson(ZapGunItemExtraSpec{.triggerTop = true, .cabooseRotation = "cw", .pelletTopFlavor = "szap"}));
    EXPECT_TRUE(gun->GetTriggerTop());
    EXPECT_FALSE(gun->GetTriggerLeft() || gun->GetTriggerBottom() || gun->GetTriggerRight());
    EXPECT_EQ(gun->GetPelletTopFlavor(), "szap");
    EXPECT_EQ(gun->GetPelletLeftFlavor() + gun->GetPelletBottomFlavor() + gun->GetPelletRightFlavor(), "");
    EXPECT_TRUE(*MatchAt({1, 2}));
    EXPECT_EQ(board->GetPlayerZapCount("zapgun"), 1u);
}

TEST_F(DeviceTest, AZapPullsOnlyATriggerWithRoomAndTheGunThenCoolsUntilTheMoveEnds) {
    legend["G"] = {"zapgun", "", ToJson(ZapGunItemExtraSpec{.triggerTop = true, .triggerLeft = true})};
    legend["N"] = {"zapgun", "", "{}"};
    GameManager::SetSpeed(0.1f);
    Start({"b # #", "G g N"});
    EXPECT_FALSE(ItemAt(2, 0)->IsZappable());

    BoardDriver::Zap({0, 0});
    GameManager::SetSpeed(2);
    Settle();
    EXPECT_EQ(board->GetPlayerZapCount("green"), 1u);
    EXPECT_FALSE(ItemAt(0, 0)->IsZappable());
    PassTurn();
    EXPECT_TRUE(ItemAt(0, 0)->IsZappable());
}

// Each shot is fired once the last cooldown is over, after the rest given, and after a move when one is marked. The
// game is new, so the first 3 s since no cooldown at all are no rest either.
TEST_F(CooldownTest, OnlyMoreThanThreeSecondsAfterACooldownAreRestAndAMoveEndsOnlyTheCooldown) {
    struct Shot {
        double restBefore;
        bool moveBefore;
        float speed;
        double coolsFor;
    };
    const Shot shots[] = {
        {0, false, 1, 0.7},   {0, false, 1, 0.98},  {0, true, 1, 1.372}, {0, true, 1, 0.5},
        {2.9, false, 1, 0.7}, {3.1, false, 1, 0.5}, {0, false, 2, 0.35},
    };
    Cooldown cooldown;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(testing::Message() << "the shot to cool for " << shot.coolsFor << " s");
        RunFor(shot.restBefore);
        if (shot.moveBefore)
            cooldown.End();
        GameManager::SetSpeed(shot.speed);
        const double firedAt = Time::Now();
        cooldown.Start();
        ASSERT_TRUE(RunUntil([&] { return !cooldown.IsCooling(); }, 5));
        EXPECT_NEAR(Time::Now() - firedAt, shot.coolsFor, 1.0 / 60);
    }
    cooldown.Start();
    cooldown.End();
    EXPECT_FALSE(cooldown.IsCooling());
}

// The gun's own shot lasts as long as its shortest cooldown, so these are the longer ones.
TEST_F(DeviceTest, AMoveLetsAGunFireAtOnceButDoesNotRestIt) {
    legend["G"] = {"zapgun", "", ToJson(ZapGunItemExtraSpec{.triggerTop = true, .triggerLeft = true})};
    Start({"b # #", "G _ _"});
    const Ref<Item> gun = ItemAt(0, 0);
    const auto coolsFor = [&] {
        const double firedAt = Time::Now();
        board->ZapSpotItem(0, 0, [] {});
        EXPECT_TRUE(RunUntil([&] { return gun->IsZappable(); }, 5));
        return Time::Now() - firedAt;
    };
    ASSERT_LT(Time::Now(), 0.5);
    coolsFor();
    EXPECT_NEAR(coolsFor(), 0.98, 0.02);
    PassTurn();
    ASSERT_LT(Time::Now(), 3);
    EXPECT_NEAR(coolsFor(), 1.372, 0.02);
}

TEST_F(DeviceTest, FillGunsChargeInTheirOrderAndGoWithTheirLastShot) {
    legend["1"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{"red,blue", 2, "left", "", 1})};
    legend["2"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{"green", 1, "right", "", 2})};
    Start({"2 r b 1 g y g"});
    const auto first = ItemAt<ZapFillGunItem>(3, 0), second = ItemAt<ZapFillGunItem>(0, 0);
    EXPECT_FALSE(second->IsZappable());

    // The blue one is for the bar after that of the red, whose pellet is still on its way.
    board->ZapSpotItemList({{4, 0}, {1, 0}, {2, 0}}, {});
    Settle();
    EXPECT_EQ(first->GetRemainingFillBars(), 4u);
    EXPECT_EQ(second->GetRemainingFillBars(), 6u);

    ZapTimes({3, 0}, 4);
    EXPECT_FALSE(ItemAt(6, 0));
    EXPECT_EQ(first->GetStageCount(), 1u);
    EXPECT_EQ(first->GetNextFillBarColor(), "red");

    const unsigned score = board->GetScore();
    ZapTimes({3, 0}, 6);
    EXPECT_FALSE(first);
    EXPECT_EQ(board->GetScore(), score + 1000);
    EXPECT_EQ(board->GetPlayerZapCount("zapfillgun"), 1u);

    board->CreateSpotItem(1, 0, "symbol", "green");
    Zap({1, 0});
    EXPECT_EQ(second->GetRemainingFillBars(), 5u);
}

TEST_F(DeviceTest, EachKindIsOfferedAZappedItemOnItsOwnAndOnlyATakerKeepsTheCallback) {
    legend["1"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{"red"})};
    Start({"1 r b"});
    const auto gun = ItemAt<ZapFillGunItem>(0, 0);
    struct Case {
        bool (Board::*charge)(Ref<Item>, VoidDelegate);
        Cell zapped;
        bool takes;
    };
    const Case cases[] = {{&Board::ChargeTrolley, {1, 0}, false},
                          {&Board::ChargeGhostBlocker, {1, 0}, false},
                          {&Board::ChargeZapFillGun, {2, 0}, false},
                          {&Board::ChargeZapFillGun, {1, 0}, true}};
    for (const auto& [charge, zapped, takes] : cases) {
        bool isDone = false;
        EXPECT_EQ(((*board).*charge)(ItemAt(zapped.col, zapped.row), [&isDone] { isDone = true; }), takes);
        Settle();
        EXPECT_EQ(isDone, takes);
    }
    EXPECT_EQ(gun->GetRemainingFillBars(), 5u);
}

TEST_F(DeviceTest, AFillGunReadsItsColorsLenientlyAndWritesTheSideOnWhichItBegan) {
    LevelData level = LevelFromPicture({"F"}, {{"F", {"zapfillgun"}}});
    level.colorRestrictNames = {"red", "green", "blue"};
    Start(level);
    const auto gun = ItemAt<ZapFillGunItem>(0, 0);
    const std::pair<const char*, const char*> cases[] = {
        {"red,purple", "red"},
        {"red,blue", "red,blue,blue,blue,blue,blue"},
        {"x,,red,random,x,x,green,green", "red,random,random,random,random,random"}};
    for (const auto& [given, kept] : cases) {
        gun->UpdateConfig({.fillItemColors = given, .cabooseRotation = "cw"});
        EXPECT_EQ(gun->GetConfig().fillItemColors, kept);
    }

    PassTurn();
    EXPECT_EQ(gun->GetTargetSide(), Side::Left);
    EXPECT_EQ(gun->GetConfig().triggerSide, "bottom");
}

TEST_F(DeviceTest, ARemovedFillGunWakesTheNextAndACopyCountsForNothing) {
    legend["1"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{.activationSeq = 1})};
    legend["2"] = {"zapfillgun", "", ToJson(ZapFillGunItemExtraSpec{.activationSeq = 2})};
    Start({"1 2"});
    const Ref<Item> copy = ItemAt(0, 0)->Clone();
    board->DestroySpotItem(0, 0);
    EXPECT_THAT(board->GetActiveZapFillGunList(), testing::ElementsAre(ItemAt(1, 0)));
}

TEST_F(DeviceTest, ABugAnswersToItsColorAndIsSpentByItsLastFlight) {
    legend["B"] = {"zapbug", "", ToJson(ZapBugItemExtraSpec{"red", 2})};
    LevelData level = LevelFromPicture({"b B # ."}, legend);
    level.levelGoalSpecs = {{"zapbug", 1}};
    Start(level);
    const auto bug = ItemAt<ZapBugItem>(1, 0);
    EXPECT_TRUE(*MatchAt({0, 0}));

    BoardDriver::Zap({1, 0});
    RunFor(1);
    EXPECT_FALSE(bug->IsDraggable());
    Settle();
    EXPECT_EQ(ItemAt(0, 0), bug) << "an item comes before an empty cell";
    EXPECT_FALSE(ItemAt(1, 0));
    EXPECT_EQ(board->GetPlayerZapCount("blue"), 1u);

    board->CreateSpotItem(1, 0, "symbol", "red");
    EXPECT_FALSE(*MatchAt({1, 0}));
    Settle();
    EXPECT_FALSE(bug);
    EXPECT_EQ(BoardDriver::Result(), "victory");
}

// The other zap lands first, a little before or at the moment of landing, and must run to its end.
TEST_F(DeviceTest, ABugLandingOnAnItemThatIsAlreadyBeingZappedWaitsForThatZap) {
    legend["B"] = {"zapbug"};
    for (const double lead : {1.72, 1.8, 1.85}) {
        SCOPED_TRACE(lead);
        Start({"B g"});
        BoardDriver::Zap({0, 0});
        RunFor(lead);
        bool isOtherZapDone = false;
        board->ZapSpotItem(1, 0, [&] { isOtherZapDone = true; });
        Settle();
        EXPECT_TRUE(isOtherZapDone);
        EXPECT_EQ(Picture(), BoardPicture{". B"});
        EXPECT_EQ(board->GetPlayerZapCount("green"), 1u);
    }
}

// A step to take off, ten of shaking and fifteen of turning at any speed, when the zap reports; then the flight,
// which is 65 steps at speed 1 and half that at speed 2.
TEST_F(DeviceTest, ABugReportsItsZapAsItTakesToTheAirAndLandsWhenItsFlightIsUp) {
    legend["B"] = {"zapbug"};
    const struct {
        float speed;
        std::uint64_t reportsOn, landsOn;
    } cases[] = {{1, 26, 91}, {2, 26, 59}};
    for (const auto& [speed, reportsOn, landsOn] : cases) {
        SCOPED_TRACE(speed);
        GameManager::SetSpeed(speed);
        Start({"B g"});
        // Five frames of every six have a step. The count starts after the one that has none, as the length of a
        // flight that is not a multiple of five steps depends on where it falls.
        for (std::uint64_t before = 0; before != FrameClock::StepCount();) {
            before = FrameClock::StepCount();
            RunFrame();
        }
        const std::uint64_t zappedOn = FrameClock::StepCount();
        std::uint64_t reportedOn = 0;
        board->ZapSpotItem(0, 0, [&] { reportedOn = FrameClock::StepCount() - zappedOn; });
        ASSERT_TRUE(RunUntil([&] { return sounds.Count("zapBugItemRest") > 0; }, 3));
        EXPECT_EQ(reportedOn, reportsOn);
        EXPECT_EQ(FrameClock::StepCount() - zappedOn, landsOn);
        Settle();
        EXPECT_EQ(Picture(), BoardPicture{". B"});
        sounds.Take();
    }
}

// The shake turns the body by 30 sin(50 t) degrees a step, t being the game's clock, and the turn brings it round to
// the first bend of its curve. It flies in its flying look above the pieces, and lands in its resting look among them.
TEST_F(DeviceTest, ABugShakesByTheClockTurnsToTheFirstBendAndLandsAmongThePieces) {
    legend["B"] = {"zapbug"};
    Start({". . .", "B . g"});
    const auto bug = ItemAt<ZapBugItem>(0, 0);
    const Ref<Node> body = bug->Find("chassis");
    const auto picture = bug->Find("bodySpriteRenderer").As<SpriteRenderer>();
    // Of the two corners that are near neither end, the one nearer the green item.
    const float firstBend = AngleOf(board->GetWorldXYFromCR({2, 1}) - bug->Position()) - 90;
    body->SetRotation(firstBend + 90);
    const auto step = [&] {
        for (const std::uint64_t before = FrameClock::StepCount(); FrameClock::StepCount() == before;)
            RunFrame();
    };

    bool isInTheAir = false;
    board->ZapSpotItem(0, 0, [&] { isInTheAir = true; });
    step();
    EXPECT_EQ(body->Rotation(), firstBend + 90) << "it shakes from the step after";
    for (int shake = 1; shake <= 9; ++shake) {
        SCOPED_TRACE(shake);
        const float before = body->Rotation();
        step();
        EXPECT_NEAR(DeltaAngle(before, body->Rotation()), 30 * std::sin(50 * Time::Now()), 1e-3);
    }

    ASSERT_TRUE(RunUntil([&] { return isInTheAir; }, 1));
    EXPECT_LT(std::abs(DeltaAngle(body->Rotation(), firstBend)), 8);
    EXPECT_EQ(picture->sprite, Sprite("items/zapbug/fly/white"));
    EXPECT_EQ(picture->GetSortingLayer().depth, layers::effects.depth);

    ASSERT_TRUE(RunUntil([&] { return sounds.Count("zapBugItemRest") > 0; }, 2));
    EXPECT_EQ(picture->sprite, Sprite("items/zapbug/rest/white"));
    EXPECT_EQ(picture->GetSortingLayer().depth, layers::items.depth);
    Settle();
    EXPECT_EQ(Picture(), (BoardPicture{". . .", ". . B"}));
}

TEST_F(DeviceTest, ABugRemovedAtTakeOffLeavesNothingBehind) {
    legend["B"] = {"zapbug"};
    Start({"B g"});
    const auto isDone = MatchAt({1, 0});
    RunFor(0.1);
    board->DestroySpotItem(0, 0);
    EXPECT_TRUE(*isDone);
    EXPECT_FALSE(board->AnyItemDibsOnSpot(1, 0));
    EXPECT_FALSE(board->Find("chassis"));
}

TEST_F(DeviceTest, RandomBugsNeverShareAColor) {
    legend["B"] = {"zapbug", "", R"({"bodyColor":"random"})"};
    Start({"B B B ."});
    const auto bugs = board->FindAll<ZapBugItem>();
    for (int flight = 0; flight < 6; ++flight) {
        const std::string before = bugs[0]->GetBodyColor();
        Zap(bugs[0]->GetCell());
        const std::set colors{before, bugs[0]->GetBodyColor(), bugs[1]->GetBodyColor(), bugs[2]->GetBodyColor()};
        EXPECT_EQ(colors.size(), 4u);
    }
}

// The fired trigger lights up; once the pellets have landed every trigger is covered while the gun cools, and once it
// has cooled all are clear again. Nothing else changes their looks.
TEST_F(DeviceTest, AGunsTriggersChangeTheirLooksAsItsPelletsLandAndAsItCools) {
    legend["Z"] = {"zapgun"};
    Start({"r b r", "g Z g", "b r b"});
    const auto gun = ItemAt<ZapGunItem>(1, 1);
    const auto looks = [&] {
        std::string seen;
        for (const Ref<SpriteRenderer>& overlay : gun->FindAll<SpriteRenderer>())
            if (overlay->Name() == "triggerSpriteRenderer")
                seen += !overlay->IsActive() ? '-' : overlay->sprite == Sprite("items/zapgun/lit") ? 'L' : 'D';
        return seen;
    };
    std::vector<std::string> seen = {looks()};
    const auto isDone = MatchAt({1, 2});
    for (int frame = 0; frame < 120; ++frame) {
        if (looks() != seen.back())
            seen.push_back(looks());
        RunFrame();
    }
    EXPECT_TRUE(*isDone);
    EXPECT_THAT(seen, testing::ElementsAre("----", "L---", "DDDD", "----"));
}

TEST_F(DeviceTest, TheLookAheadSeesWhatAMatchSetsOff) {
    const std::tuple<PictureItem, unsigned, unsigned> cases[] = {
        {{"zapgun"}, 2, 0},
        {{"zapgun", "", R"({"triggerRight":true})"}, 0, 0},
        // A car goes by the live board's colour in the matched cell beside it: the green that the red replaces.
        {{"zapcar", "", R"({"bodyColor":"green"})"}, 2, 0},
        {{"zapcar", "", R"({"bodyColor":"red"})"}, 0, 0},
        {{"zapcar", "", R"({"bodyColor":"white"})"}, 2, 0},
        {{"zapfillgun", "", R"({"fillItemColors":"red","triggerSide":"left"})"}, 2, 0},
        // Not even the last shot of a gun is a zap that destroys it.
        {{"zapfillgun", "", R"({"fillItemColors":"red","triggerSide":"left","stageCount":1})"}, 2, 0},
        {{"zapfillgun", "", R"({"fillItemColors":"red","triggerSide":"left","stageCount":2})"}, 2, 0},
        {{"zapfillgun", "", R"({"fillItemColors":"green","triggerSide":"left"})"}, 0, 0}};
    for (const auto& [device, bluesZapped, gunsGone] : cases) {
        legend["D"] = device;
        Start({"# # r # # #", "r r g D b b"});
        if (device.flavor == "zapfillgun")
            ZapTimes({3, 0}, 3);
        BoardSim sim(*board, {}, 4, 1, false);
        sim.SimSwapItems(2, 1, 2, 0);
        EXPECT_EQ(sim.GetCurrState().GetZapCount("blue"), bluesZapped) << device.flavor << device.extra;
        EXPECT_EQ(sim.GetCurrState().GetZapCount("zapfillgun"), gunsGone) << device.extra;
    }
}

} // namespace
} // namespace flonk
