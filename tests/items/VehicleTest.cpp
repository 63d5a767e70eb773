/*
 * Drives zap cars, garages, track cars and trolleys over small boards written as text pictures,
 * and checks where they end up, what they zap and what they pay. A test enters its own letters in
 * the legend before it starts the board, because the picture is read through the legend. It then
 * sets things off by a zap, a reported match or a direct call on the item. After that it either
 * lets the board settle, or runs it until a condition holds so as to look at a ride or a turn
 * under way. The last line of a picture is row 0, so cells higher on the board stand earlier in
 * the text.
 */
#include <set>

#include "board/Shifter.h"
#include "board/ZapSpotItemSpec.h"
#include "engine/audio/SoundCapture.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/FrameClock.h"
#include "foundation/SortingLayers.h"
#include "items/vehicles/TrackCarFlagItem.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/TrolleyPath.h"
#include "items/vehicles/TrolleyStationItem.h"
#include "items/vehicles/ZapCarItem.h"
#include "items/vehicles/ZapGarageItem.h"
#include "support/BoardTest.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

class VehicleTest : public BoardTest {
protected:
    // Lets a drag swap two items that form no match, as the tyre test does to move a car by hand.
    // The race turns this off again before it starts its level.
    VehicleTest() { rules.canSwapWithoutMatch = true; }

    // The goals given here replace those of the level made from the picture; they are not added to
    // them.
    void StartWithGoals(const BoardPicture& picture, std::vector<LevelGoalSpec> goals) {
        LevelData level = LevelFromPicture(picture, legend);
        level.levelGoalSpecs = std::move(goals);
        Start(level);
    }

    // As a match on that cell would.
    void Push(Cell from) {
        // Calls the listeners directly, so no pieces need to line up at that cell. Because it
        // settles, tests that must look at a car on its way call NotifyMatchListeners themselves.
        board->NotifyMatchListeners({from}, {});
        Settle();
    }

    // Fills the trolley by zapping the station at which it waits, and lets it ride.
    void LoadAt(Cell station) {
        // Six passengers fill a station, so the sixth zap is the one that sends the car off,
        // provided the trolley has a track to ride.
        for (int passenger = 0; passenger < 6; ++passenger)
            Zap(station);
    }

    bool TrolleyIsAt(const TrolleyItem& trolley, Cell cell) const {
        // Measures from the drawn car, because the item's own cell does not follow it: in the
        // shuttle test below GetCell still gives {0, 0} while the car stands at {2, 0}.
        return Distance(trolley.GetCarPosition(), board->GetWorldXYFromCR(cell)) < 0.3f;
    }

    // The driver's tyres are those on the car's left as it is drawn, facing down.
    std::string TireRuns(const Item& car, const std::function<bool()>& until) {
        // Returns one entry of three characters for each change of a tyre's frame, in the order
        // seen: "D" or "P" for the side, "+" or "-" for the sense, then a space. An empty string
        // means that no tyre moved.
        std::vector<Ref<SpriteRenderer>> tires;
        for (const Ref<SpriteRenderer>& picture : car.FindAll<SpriteRenderer>())
            if (picture->Name() == "tire")
                tires.push_back(picture);
        const auto frameOf = [](const SpriteRenderer& tire) {
            for (int frame = 0; frame < 4; ++frame)
                if (tire.sprite == Sprite(fmt::format("items/tire{}", frame)))
                    return frame;
            // A tyre that shows none of the four frames gets -1, so the search cannot fail and a
            // change to or from such a picture is still noticed.
            return -1;
        };
        std::string runs;
        std::vector<int> before;
        std::ranges::transform(tires, std::back_inserter(before), [&](const auto& tire) { return frameOf(*tire); });
        // The frames are compared inside the condition that RunUntil keeps asking, so there is no
        // separate loop. If the condition never comes true the expectation fails, but the changes
        // gathered so far are still returned.
        EXPECT_TRUE(RunUntil([&] {
            for (std::size_t index = 0; index < tires.size(); ++index) {
                const int now = frameOf(*tires[index]);
                // Facing down, the car's left is the viewer's right, hence the positive x for "D".
                // The frames wrap round: from 3 to 0 is (3 + 1) % 4 = 0 and counts as "+", while 0
                // to 3 counts as "-".
                if (now != before[index])
                    runs += fmt::format("{}{} ", tires[index]->Position().x > 0 ? "D" : "P",
                                        now == (before[index] + 1) % 4 ? "+" : "-");
                before[index] = now;
            }
            // Asked after the tyres are compared, so a change in the very step that ends the wait
            // is still recorded.
            return until();
        }));
        return runs;
    }

    SoundCapture sounds;
};

TEST_F(VehicleTest, AZapCarMakesFiveStepsAndBouncesOffWhatStays) {
    legend["C"] = {"zapcar"};
    legend["X"] = {"zapgarage", "", "{}"};
    legend["Q"] = {"zapseq", "", R"({"itemFlavorSeq":"vzap"})"};
    // In the first row the car goes from column 3 to 8 in five steps and takes the greens at 4 and
    // 6. In the others column 5 stops it: one step to 4, one spent on the bounce, then 3, 2 and 1,
    // with one green taken.
    const std::tuple<const char*, int, unsigned> cases[] = {{"b . . C g . g . . g", 8, 2},
                                                            {"b . . C g # g . . g", 1, 1},
                                                            {"b . . C g X g . . g", 1, 1},
                                                            {"b . . C g Q g . . g", 1, 1}};
    for (const auto& [row, endCol, greensZapped] : cases) {
        SCOPED_TRACE(row);
        Start({row});
        const Ref<Item> car = ItemAt(3, 0);
        // The match is reported on the car's left, and it drives off to the right, away from it.
        board->NotifyMatchListeners({{2, 0}}, {});
        EXPECT_FALSE(car->IsDraggable());
        Settle();
        EXPECT_EQ(ItemAt(endCol, 0), car);
        EXPECT_EQ(board->GetPlayerZapCount("green"), greensZapped);
    }
    // Speaks for the last row alone, as each row starts a new board: the item that turned the car
    // back was itself zapped once.
    EXPECT_EQ(board->GetPlayerZapCount("zapseq"), 1u);
    EXPECT_EQ(sounds.Count("zapCarItemHonk"), 1);
}

TEST_F(VehicleTest, ACarParksOnceTheGarageHasTurnedItsOpenDoorToIt) {
    legend["C"] = {"zapcar", "", R"({"bodyColor":"red"})"};
    // A quarter turn clockwise takes the opening from the bottom to the left, the side from which
    // a car on this row arrives. So the first run finds the door shut to it and a later one can
    // park.
    legend["X"] = {"zapgarage", "", ToJson(ZapGarageItemExtraSpec{.doorBottom = true, .cabooseRotation = "cw"})};
    StartWithGoals({"# # r # # # #", "r r g C . . X"}, {{"zapgarage", 1}, {"zapcar", 1}});
    const auto car = ItemAt<ZapCarItem>(3, 0);
    // Brings the upper red down beside the two in the bottom row, which makes a real match right
    // next to the car.
    Play({2, 1}, {2, 0});
    EXPECT_EQ(ItemAt(3, 0), car) << "two steps there, a bounce and two back";
    EXPECT_EQ(car->GetConfig().moveDir, "left");

    const unsigned score = board->GetScore();
    // The fixture's Zap has finished the move when it returns; BoardDriver::Zap leaves it under
    // way, so that the moment of parking can be caught.
    BoardDriver::Zap({3, 0});
    // A Ref tests false once its item is destroyed, so holding on to the car does not hide that it
    // has gone.
    ASSERT_TRUE(RunUntil([&] { return !car; }));
    EXPECT_EQ(board->GetScore(), score + 6000);
    Settle();
    EXPECT_EQ(BoardDriver::Result(), "victory");
}

TEST_F(VehicleTest, ADoorThatShutsDuringItsAnimationIsStillShownShut) {
    legend["X"] = {"zapgarage", "", ToJson(ZapGarageItemExtraSpec{.doorLeft = true})};
    Start({". X"});
    const auto garage = ItemAt<ZapGarageItem>(1, 0);
    // The arguments are the cell that the car comes from: {0, 0} lies left of the garage, so it is
    // the left door that starts to move. The config with no open door then arrives in the middle
    // of that animation.
    garage->ParkZapCar(0, 0);
    garage->UpdateConfig({});
    RunFor(2);
    // One shut picture is expected for each of the four sides; a door left on its last animation
    // frame would make it three.
    EXPECT_EQ(std::ranges::count_if(
                  garage->FindAll<SpriteRenderer>(),
                  [](const auto& part) { return part->IsShown() && part->sprite == Sprite("items/zapgarage/shut"); }),
              4);
}

// Two cars park through the left and the top door, some steps apart. The doors' frames come every 0.04 s, two
// steps, so two steps apart both doors move on in the same steps.
TEST_F(VehicleTest, AGaragesGlowGoesOutOnAStepInWhichADoorFinishesAndNoneMovesOn) {
    legend["X"] = {"zapgarage"};
    const struct {
        int stepsApart;
        bool isOutAsTheFirstFinishes;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& [stepsApart, isOutAsTheFirstFinishes] : cases) {
        SCOPED_TRACE(stepsApart);
        Start({". .", ". X"});
        const auto garage = ItemAt<ZapGarageItem>(1, 0);
        const Ref<Node> glow = garage->Find("backgroundSpriteRenderer");
        // A door counts as moving while its animation renderer has a sprite at all; one that has
        // finished has none.
        const auto animating = [&] {
            return std::ranges::count_if(garage->FindAll<SpriteRenderer>(), [](const Ref<SpriteRenderer>& part) {
                return part->Name() == "animSpriteRenderer" && part->sprite;
            });
        };
        // Counts simulation steps rather than frames, as the cases are given in steps. A count of
        // 0 returns at once, so that both cars park in the same step.
        const auto runSteps = [&](int count) {
            const std::uint64_t end = FrameClock::StepCount() + count;
            while (FrameClock::StepCount() < end)
                RunFrame();
        };

        EXPECT_FALSE(glow->IsActive());
        garage->ParkZapCar(0, 0);
        runSteps(stepsApart);
        garage->ParkZapCar(1, 1);
        EXPECT_TRUE(glow->IsActive());
        while (animating() == 2)
            runSteps(1);
        // No steps apart, both doors finish together and the loop below is not entered. One step
        // apart, the second door is between two frames when the first finishes, and the glow goes
        // out early. Two apart, it moves on in that same step, and the glow lasts until it
        // finishes too.
        EXPECT_EQ(glow->IsActive(), !isOutAsTheFirstFinishes);
        while (animating() > 0) {
            EXPECT_EQ(glow->IsActive(), !isOutAsTheFirstFinishes);
            runSteps(1);
        }
        EXPECT_FALSE(glow->IsActive());
    }
}

TEST_F(VehicleTest, AStagedCarGoesAfterItsLastRunAndKnocksOnAGrillThatBarsItsWay) {
    legend["C"] = {"zapcar", "", R"({"stageCount":1,"moveDir":"right"})"};
    LevelData level = LevelFromPicture({". . . . . C g"}, legend);
    // The grill belongs to the spot and not to an item, so it is added to the level beside the
    // picture.
    level.spotSpecs.push_back(GrillSpec(6, 0, "grillnocascade", 3));
    Start(level);
    const Ref<Item> car = ItemAt(5, 0);
    Zap({5, 0});
    EXPECT_FALSE(car);
    // The car never enters the barred cell, but its run still takes one of the three stages off
    // the grill.
    EXPECT_EQ(SpotAt(6, 0)->GetGrillRemStages(), 2);
    EXPECT_EQ(board->GetScore(), 1000u + Spot::grillZapScoreValue);
    EXPECT_EQ(board->GetPlayerZapCount("zapcar"), 1u);
}

TEST_F(VehicleTest, ATrackCarLapsAClosedTrackAndIgnoresWhatIsQueuedAfterTheFinish) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2})};
    StartWithGoals({". .", "T g"}, {{"trackcar", 1}});
    const auto car = ItemAt<TrackCarItem>(0, 0);
    // Two laps of four cells make eight advances. Seven leave the car on the fourth cell of its
    // second lap, {0, 1}, heading down to the finish. The cell is asked for anew each time because
    // the car moves.
    for (int step = 0; step < 7; ++step)
        Zap(car->GetCell());
    EXPECT_EQ(car->GetCell(), (Cell{0, 1}));
    EXPECT_EQ(car->GetLapNumber(), 2u);
    EXPECT_EQ(car->GetMoveDir(), Side::Bottom);

    // The blue piece lies on the cell just past the finish, so an advance too many would zap it
    // and show in the count.
    board->CreateSpotItem(1, 0, "symbol", "blue");
    int answered = 0;
    // The first request finishes the last lap and the other two come too late to drive the car.
    // They must be answered all the same, or whoever waits on them would wait for good.
    for (int match = 0; match < 3; ++match)
        car->MatchListenerNotify(1, 1, [&] { ++answered; });
    Settle();
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(board->GetPlayerZapCount("blue"), 0u);
    EXPECT_EQ(BoardDriver::Result(), "victory");
    EXPECT_FALSE(board->Find<Shifter>());
}

TEST_F(VehicleTest, ATrackCarTellsOfARequestThatHasWaitedTooLong) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2})};
    Start({". .", "T g"});
    const auto car = ItemAt<TrackCarItem>(0, 0);
    VoidDelegate heldZap;
    // Keeps the callback without calling it, so the zap of the green piece in the car's way stays
    // open and the car's request with it.
    board->AddZapListener({board, [&](Ref<Item>, VoidDelegate done) { heldZap = done; }});
    bool isAnswered = false;
    car->MatchListenerNotify(1, 1, [&] { isAnswered = true; });

    RunFor(4.5);
    // The check is called by hand on both sides of its limit: quiet after 4.5 s, and reporting
    // after 5.5 s.
    car->AdvanceQueueSanityCheck();
    EXPECT_FALSE(log.Contains("AdvanceQueueSanityCheck"));
    RunFor(1);
    car->AdvanceQueueSanityCheck();
    EXPECT_TRUE(log.Contains("TrackCarItem AdvanceQueueSanityCheck failed for id"));
    EXPECT_TRUE(log.Contains("state zapmove timestamp age"));

    ASSERT_TRUE(heldZap);
    // Empties the variable before the callback runs, so a zap that the callback leads to can store
    // its own without being wiped out afterwards.
    std::exchange(heldZap, {})();
    Settle();
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(car->GetCell(), (Cell{1, 0}));
}

// A line zap marks the car's cell and fires a little later; by then an earlier zap may have sent the car on.
TEST_F(VehicleTest, AZapQueuedOnACellTheCarHasLeftDoesNotDriveItAgain) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2})};
    Start({". .", "T g"});
    const auto car = ItemAt<TrackCarItem>(0, 0);
    const Ref<Spot> start = board->GetSpot(0, 0);
    // Made while the car still stands on the start, so it names a spot that the car has left by
    // the time it is fired. It must report back without moving the car.
    ZapSpotItemSpec late{start, car, car->ZapDestroysItem()};
    Zap({0, 0});
    ASSERT_EQ(car->GetCell(), (Cell{1, 0}));

    bool done = false;
    board->ZapSpec(late, [&] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(car->GetCell(), (Cell{1, 0}));
}

TEST_F(VehicleTest, OnAnOpenTrackTheCarChangesPlacesWithTheItemOnItsStart) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {2, 0}}), 2})};
    Start({"T g ."});
    const auto flag = board->Find<TrackCarFlagItem>();
    EXPECT_FALSE(flag->IsShown());
    Zap({0, 0});
    board->CreateSpotItem(0, 0, "symbol", "blue");
    // The match beside the car takes it from {1, 0} to the end at {2, 0}. There it trades cells
    // with the blue piece on the start, and its second and last lap begins.
    Push({0, 0});
    EXPECT_EQ(Picture(), BoardPicture{"T . b"});

    RunFor(1);
    Zap({0, 0});
    EXPECT_TRUE(flag->IsShown());
    EXPECT_EQ(flag->GetCell(), (Cell{2, 0}));
    // This advance ends the last lap: it takes the blue piece on the end cell, and the car leaves
    // the board with it.
    Zap({1, 0});
    EXPECT_EQ(Picture(), BoardPicture{". . ."});
    EXPECT_TRUE(RunUntil([&] { return !flag; }, 2));
}

// It only brightens and comes to the front while it waves.
TEST_F(VehicleTest, TheLapFlagWavesInItsOwnPlaceAndSize) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {2, 0}}), 2})};
    Start({"T g ."});
    const auto flag = board->Find<TrackCarFlagItem>();
    const auto picture = flag->Find("flagSpriteRenderer").As<SpriteRenderer>();
    const auto lookOf = [&] { return std::tuple(picture->Position(), picture->Scale(), picture->GetSortingLayer()); };
    const auto atRest = lookOf();
    const Color restColor = picture->color;

    BoardDriver::Zap({0, 0});
    ASSERT_TRUE(RunUntil([&] { return flag->IsAnimating("Wafla"); }, 2));
    // Position and scale are compared one by one because the layer may differ during the wave;
    // afterwards the whole look must be back as it was.
    EXPECT_EQ(std::get<0>(lookOf()), std::get<0>(atRest));
    EXPECT_EQ(std::get<1>(lookOf()), std::get<1>(atRest));
    EXPECT_EQ(picture->color, Color::White());
    ASSERT_TRUE(RunUntil([&] { return !flag->IsAnimating("Wafla"); }, 2));
    EXPECT_EQ(lookOf(), atRest);
    EXPECT_EQ(picture->color, restColor);
}

// Something that is about to land on the start cell may itself be waiting on the car, which stays at the end once it
// has waited long enough.
TEST_F(VehicleTest, AtTheEndOfAnOpenTrackTheCarWaitsOutOfSightWhileItsStartIsClaimed) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {2, 0}}), 2})};
    Start({"T g ."});
    Zap({0, 0});
    board->CreateSpotItem(0, 0, "symbol", "blue");
    const Ref<Item> blue = ItemAt(0, 0);
    // The claim, not the piece itself, is what bars the change of places: once it is lifted below,
    // the same blue piece trades cells with the car.
    board->RegisterItemDibsOnSpot(blue, 0, 0);
    // Does not use Push, which would settle and so run past the wait that is to be seen.
    board->NotifyMatchListeners({{0, 0}}, {});
    RunFor(2);
    const auto car = ItemAt<TrackCarItem>(2, 0);
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->Find("bodySpriteRenderer")->IsActive()) << "waiting at the end";
    Settle();
    EXPECT_EQ(Picture(), BoardPicture{"b . T"});
    EXPECT_TRUE(car->Find("bodySpriteRenderer")->IsActive());
    EXPECT_TRUE(car->IsZappable());

    // The car kept its place at the end and its first lap, so a zap there makes the overdue change
    // of places, and the lap number goes to 2.
    board->UnregisterItemDibsOnSpot(blue, 0, 0);
    Zap({2, 0});
    EXPECT_EQ(Picture(), BoardPicture{"T . b"});
    EXPECT_EQ(car->GetLapNumber(), 2u);
}

TEST_F(VehicleTest, ATurnAskedDuringAnotherLetsTheFirstOneGoAtOnce) {
    legend["C"] = {"zapcar"};
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2})};
    for (const bool isTrackCar : {false, true}) {
        SCOPED_TRACE(isTrackCar ? "track car" : "zap car");
        Start({". .", isTrackCar ? "T ." : "C ."});
        const auto turn = [&](Side side, VoidDelegate done) {
            if (isTrackCar)
                ItemAt<TrackCarItem>(0, 0)->TrackTurn(side, std::move(done));
            else
                ItemAt<ZapCarItem>(0, 0)->BudnTurn(side, std::move(done));
        };
        int firstDone = 0, secondDone = 0;
        turn(Side::Left, [&] { ++firstDone; });
        // A single step puts the first turn under way without letting it finish.
        RunFor(Time::fixedStep);
        if (isTrackCar)
            ExpectProblem("***TrackTurn called when turnCallback already exists, short-circuiting the old one");
        turn(Side::Top, [&] { ++secondDone; });
        EXPECT_EQ(firstDone, 1);
        EXPECT_EQ(secondDone, 0);
        RunFor(1);
        // The first callback was used up when the second turn came; a count of 2 would mean that
        // it was kept and called again at the end.
        EXPECT_EQ(firstDone, 1);
        EXPECT_EQ(secondDone, 1);
    }
}

// A turn under way has not yet changed the side that the car faces: asked for that side, it reports at once and the
// turn goes on; asked again for the side of the turn, it starts that turn afresh and lets the first one go.
TEST_F(VehicleTest, AZapCarTurnsFromTheSideItFacesNotFromTheOneItIsTurningTo) {
    legend["C"] = {"zapcar"};
    // A car with no direction given faces the bottom, so Bottom is the side it faces and Left the
    // side it is turning to.
    const struct {
        Side second;
        bool isFirstDoneAtOnce, isSecondDoneAtOnce;
    } cases[] = {{Side::Bottom, false, true}, {Side::Left, true, false}};
    for (const auto& [second, isFirstDoneAtOnce, isSecondDoneAtOnce] : cases) {
        SCOPED_TRACE(directionNames[second]);
        Start({". .", "C ."});
        const auto car = ItemAt<ZapCarItem>(0, 0);
        bool isFirstDone = false, isSecondDone = false;
        car->BudnTurn(Side::Left, [&] { isFirstDone = true; });
        RunFor(Time::fixedStep);
        car->BudnTurn(second, [&] { isSecondDone = true; });
        EXPECT_EQ(isFirstDone, isFirstDoneAtOnce);
        EXPECT_EQ(isSecondDone, isSecondDoneAtOnce);
        ASSERT_TRUE(RunUntil([&] { return isFirstDone && isSecondDone; }, 1));
        EXPECT_EQ(car->GetConfig().moveDir, "left");
    }
}

TEST_F(VehicleTest, AZapCarsTyresRollOnlyWhileItTurnsAndAHalfTurnRollsThemEitherWay) {
    legend["C"] = {"zapcar"};
    std::set<std::string> halfTurns;
    // A half turn may go either way round, so each trial adds the way it saw to a set, which must
    // hold both at the end.
    for (int trial = 0; trial < 8; ++trial) {
        Start({"g .", "C ."});
        const auto car = ItemAt<ZapCarItem>(0, 0);
        bool isTurned = false;
        car->BudnTurn(Side::Right, [&] { isTurned = true; });
        const std::string quarterTurn = TireRuns(*car, [&] { return isTurned; });
        EXPECT_THAT(quarterTurn, testing::HasSubstr("D- P+")) << "counter-clockwise";
        EXPECT_THAT(quarterTurn, testing::Not(testing::HasSubstr("D+")));

        isTurned = false;
        car->BudnTurn(Side::Left, [&] { isTurned = true; });
        const std::string halfTurn = TireRuns(*car, [&] { return isTurned; });
        // Six characters are the first two entries, one tyre of each side, which is enough to tell
        // the sense.
        halfTurns.insert(halfTurn.substr(0, 6));

        BoardDriver::Drag({0, 0}, {0, 1});
        EXPECT_EQ(TireRuns(*car, [&] { return !board->IsDoingStuff(); }), "") << "swapped by the player";
    }
    EXPECT_THAT(halfTurns, testing::UnorderedElementsAre("D- P+ ", "D+ P- "));

    // Facing its way already, it drives five cells along the row without a turn, and the tyres stand still.
    Start({"b . . C g . g . . g"});
    const auto car = ItemAt<ZapCarItem>(3, 0);
    bool isTurned = false;
    car->BudnTurn(Side::Right, [&] { isTurned = true; });
    // Serves just to wait for the turn; what the tyres did in it is dropped, so that the next call
    // sees the drive alone.
    TireRuns(*car, [&] { return isTurned; });
    board->NotifyMatchListeners({{2, 0}}, {});
    EXPECT_EQ(TireRuns(*car, [&] { return !board->IsDoingStuff(); }), "") << "a straight run";
    EXPECT_EQ(ItemAt(8, 0), car);
}

// The tyres' sense follows the angle of the new heading from the bottom, whichever way round the body turns.
TEST_F(VehicleTest, ATrackCarsTyresRollByTheAngleOfItsNewHeadingFromTheBottom) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2})};
    Start({". .", "T ."});
    const auto car = ItemAt<TrackCarItem>(0, 0);
    const auto turn = [&](Side side) {
        bool isTurned = false;
        car->TrackTurn(side, [&] { isTurned = true; });
        const std::string runs = TireRuns(*car, [&] { return isTurned; });
        // The length check also keeps the unsigned subtraction from wrapping when there are fewer
        // than four entries.
        return runs.size() < 12 ? runs : runs.substr(runs.size() - 12); // the last frame, all four tyres
    };
    EXPECT_EQ(turn(Side::Bottom), "D+ P- D+ P- ");
    EXPECT_EQ(turn(Side::Left), "D- P+ D- P+ ") << "the body turns clockwise";
    EXPECT_EQ(turn(Side::Bottom), "D+ P- D+ P- ") << "the body turns counter-clockwise";
}

// Something else may hold the car after its finish: it is asked for its zap after at most 99 waits of 0.02 s.
TEST_F(VehicleTest, ACarThatIsStillBusyAfterItsLastLapDoesNotHoldUpTheLevel) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1})};
    Start({". .", "T g"});
    const auto car = ItemAt<TrackCarItem>(0, 0);
    for (int step = 0; step < 3; ++step)
        Zap(car->GetCell());
    BoardDriver::Zap(car->GetCell());
    const Ref<Node> body = car->Find("bodySpriteRenderer");
    // The car's body is hidden at the finish, which gives the moment from which the wait is
    // counted.
    ASSERT_TRUE(RunUntil([&] { return !body->IsActive(); }, 2));
    // Locking the car only now leaves its last advance undisturbed and holds up just the zap that
    // would remove it.
    car->SetIsLocked();
    const std::uint64_t finishedOn = Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return !car->IsZapAsyncing(); }, 5));
    // At 60 frames a second 0.01 s takes one frame and 0.02 s takes two, so 1 + 99 * 2 = 199.
    EXPECT_EQ(Time::FrameCount() - finishedOn, 199u) << "a frame for 0.01 s, then 99 waits of two frames";
    EXPECT_TRUE(log.Contains("Board.ZapItem trackcar"));
    Settle();
    EXPECT_TRUE(car);
    bool isAnswered = false;
    // A finished car that is still on the board answers a match at once, without queueing it.
    car->MatchListenerNotify(1, 0, [&] { isAnswered = true; });
    EXPECT_TRUE(isAnswered);
}

// A star does not go for a zap, so the car waits twelve times 0.05 s for it, then honks and gives up the advance.
TEST_F(VehicleTest, ATrackCarHonksAtAStarInItsWayAfterTwelveWaits) {
    legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 1}, {1, 1}, {2, 1}}), 2})};
    Start({"T $ g", "r b r"});
    board->ZapSpotItem(0, 1, {});
    const std::uint64_t zappedOn = Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return sounds.Count("zapCarItemHonk") > 0; }, 2));
    // Each wait of 0.05 s is three frames, and 12 * 3 = 36.
    EXPECT_EQ(Time::FrameCount() - zappedOn, 36u) << "0.6 s at 60 frames a second";
    Settle();
    EXPECT_EQ(Picture(), (BoardPicture{"T $ g", "r b r"}));
}

TEST_F(VehicleTest, ATrackCarThatCannotGetOnGivesUpTheAdvance) {
    legend["X"] = {"zapgarage"};
    // In turn the way leads into the garage, off the board and into a blocked cell. In the fourth
    // track the car stands on the last cell, with the garage on the first, and the fifth has no
    // pieces at all.
    for (const Track& track : {TrackThrough({{0, 0}, {1, 0}}), TrackThrough({{0, 0}, {-1, 0}}),
                               TrackThrough({{0, 0}, {0, 1}}), TrackThrough({{1, 0}, {0, 0}}), Track()}) {
        legend["T"] = {"trackcar", "", ToJson(TrackCarItemExtraSpec{track, 10})};
        Start({"# #", "T X"});
        Zap({0, 0});
        // Ten laps were asked for, so the count is held to five.
        EXPECT_EQ(ItemAt<TrackCarItem>(0, 0)->GetLapCount(), 5u);
        EXPECT_TRUE(ItemAt(0, 0)->IsZappable());
    }
}

TEST_F(VehicleTest, InARaceEachSideCountsTheLapsOfItsOwnCar) {
    LevelData level = LevelFromPicture(BoardPicture(7, ". . . . . . ."));
    level.gameMode = "versus";
    level.precreateItems = true;
    level.emitterSpecs.clear();
    level.initMoveCount = 99;
    level.levelGoalSpecs = {{"trackcar", 1}};
    for (const int row : {1, 4}) {
        const Track track = TrackThrough({{2, row}, {3, row}, {3, row + 1}, {2, row + 1}});
        // The tracks ask for 2 and 5 laps; with the shorter holding for both cars, the sum checked
        // below is 2 + 2 = 4.
        level.itemSpecs.push_back({2, row, "trackcar", "", ToJson(TrackCarItemExtraSpec{track, row + 1u})});
    }
    rules.canSwapWithoutMatch = false;
    Start(level);
    auto cars = board->FindAll<TrackCarItem>();
    // Puts the player's car first whatever order the search returns, as the checks below go by
    // index.
    if (cars[1]->IsVersusPlayer())
        std::swap(cars[0], cars[1]);
    ASSERT_TRUE(cars[0]->IsVersusPlayer() && cars[1]->IsVersusOpponent());
    EXPECT_EQ(cars[0]->GetLapCount() + cars[1]->GetLapCount(), 4u) << "the shorter count holds for both";

    // Four advances are one full lap of this track, credited to the opponent as a zap of its car.
    for (int step = 0; step < 4; ++step)
        Zap(cars[1]->GetCell());
    EXPECT_GE(board->GetOpponentZapCount("trackcar"), 1u);

    BoardDriver::PlayWithBot("bestmove");
    const bool hasWon = BoardDriver::Result() == "victory";
    // Either side may win; the winner, whichever it is, must have two laps to its name.
    EXPECT_EQ(hasWon ? board->GetPlayerZapCount("trackcar") : board->GetOpponentZapCount("trackcar"), 2u);
}

TEST_F(VehicleTest, AStagedTrolleyShuttlesOverThreeStationsAndTakesThemWithIt) {
    const Track track = TrackThrough({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {2});
    // The 4 is the number of rides: out to {2, 0}, on to {2, 2}, back to {2, 0}, and a fourth that
    // ends the trolley and wins the level.
    legend["T"] = {"trolley", "", ToJson(TrolleyItemExtraSpec{4, "red,blue", "", track, {"green"}})};
    StartWithGoals({"# # . # #", "# # y # #", "T y . r r"}, {{"trolley", 1}});
    const auto trolley = ItemAt<TrolleyItem>(0, 0);
    EXPECT_EQ(ItemAt(2, 0)->GetExtra(), ToJson(TrolleyStationItemExtraSpec{"ccw", 270}));
    EXPECT_EQ(ItemAt(2, 2)->GetExtra(), ToJson(TrolleyStationItemExtraSpec{"end", -180}));
    EXPECT_FALSE(ItemAt(2, 0)->IsZappable());

    Zap({3, 0});
    Zap({4, 0});
    EXPECT_EQ(sounds.Count("itemCollect"), 1) << "only one passenger is red";
    // Starts at 1 because one of the two reds already took a seat, leaving five to fill.
    for (int passenger = 1; passenger < 6; ++passenger)
        Zap({0, 0});
    EXPECT_TRUE(TrolleyIsAt(*trolley, {2, 0}));
    EXPECT_EQ(trolley->GetCell(), (Cell{0, 0}));
    EXPECT_FALSE(trolley->IsZappable());
    // On arrival the station has six new places of its own colour, so nothing carries over from
    // the one before.
    EXPECT_EQ(trolley->GetActiveStation()->GetFillItemColors(), FillColors(6, "green"));
    EXPECT_EQ(board->GetPlayerZapCount("yellow"), 1u);

    LoadAt({2, 0});
    EXPECT_TRUE(TrolleyIsAt(*trolley, {2, 2}));
    EXPECT_EQ(trolley->GetActiveStation()->GetFillItemColors().front(), "red");
    LoadAt({2, 2});
    EXPECT_TRUE(TrolleyIsAt(*trolley, {2, 0}));
    LoadAt({2, 0});
    EXPECT_EQ(BoardDriver::Result(), "victory");
    EXPECT_FALSE(board->Find<TrolleyStationItem>() || board->Find<Shifter>() || board->Find("car"));
}

// It runs over the items as they go off, and waits at a station under the station's slots.
TEST_F(VehicleTest, ATrolleyRidesAboveWhatItRunsOver) {
    const Track track = TrackThrough({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    legend["T"] = {"trolley", "", ToJson(TrolleyItemExtraSpec{0, "", "", track, {""}})};
    StartWithGoals({"T y b ."}, {{"trolley", 1}});
    const auto depthOfCar = [&] { return board->Find("car").As<SpriteRenderer>()->GetSortingLayer().depth; };
    // Stops one passenger short; the sixth boards through a call that does not settle, so the car
    // can be seen on its ride.
    for (int passenger = 0; passenger < 5; ++passenger)
        Zap({0, 0});
    EXPECT_EQ(depthOfCar(), layers::itemOverlays.depth);
    board->ZapSpotItemList({{0, 0}}, {});
    const auto trolley = ItemAt<TrolleyItem>(0, 0);
    ASSERT_TRUE(RunUntil([&] { return TrolleyIsAt(*trolley, {1, 0}); }));
    EXPECT_GE(depthOfCar(), layers::effects.depth);
    Settle();
    EXPECT_EQ(depthOfCar(), layers::itemOverlays.depth);
}

TEST_F(VehicleTest, ATrolleyCirclesAClosedTrackWithoutAJoltEitherWayRound) {
    CellList cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    // Reversing all but the first cell keeps the start at {0, 0} and sends the car round the other
    // way, with {0, 1} next in place of {1, 0}.
    for (int sense = 0; sense < 2; ++sense, std::reverse(cells.begin() + 1, cells.end())) {
        legend["T"] = {"trolley", "", ToJson(TrolleyItemExtraSpec{0, "", "szap", TrackThrough(cells)})};
        Start({". . .", "T g r-"});
        const auto trolley = ItemAt<TrolleyItem>(0, 0);
        for (int lap = 0; lap < 2; ++lap) {
            // Boards passengers without zapping the station, so the score at the end holds no pay
            // for that.
            for (int passenger = 0; passenger < 6; ++passenger)
                trolley->GetActiveStation()->EmbarkRandomItem({});
            ASSERT_TRUE(RunUntil([&] { return trolley->IsZapAsyncing(); }));
            // Compares the car's place from one frame to the next over the whole ride, including
            // where the last piece of the ring meets the first. A jump to another piece would
            // exceed the limit.
            for (Vec2 last = trolley->GetCarPosition(); trolley->IsZapAsyncing(); RunFrame())
                ASSERT_LT(Distance(std::exchange(last, trolley->GetCarPosition()), trolley->GetCarPosition()), 0.15f);
            EXPECT_TRUE(TrolleyIsAt(*trolley, {0, 0}));
        }
        EXPECT_EQ(Picture(), (BoardPicture{". . .", "T S r-"}));
        EXPECT_EQ(board->GetScore(), 2000u);
    }
}

TEST_F(VehicleTest, ATrolleyWithAMissingOrDamagedTrackNeverHoldsUpTheLevel) {
    legend["T"] = {"trolley"};
    Start({"T"});
    LoadAt({0, 0});
    EXPECT_EQ(board->GetScore(), 6000u) << "six zaps, and no ride";
    EXPECT_TRUE(ItemAt(0, 0)->IsZappable());

    Track damaged = TrackThrough({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    damaged[2].flavor = "spiral";
    legend["T"] = {"trolley", "", ToJson(TrolleyItemExtraSpec{.shifterSpecs = damaged})};
    Start({"T . . ."});
    LoadAt({0, 0});
    // The third piece has a flavor that is not known, so the path ends with the piece before it
    // and the car stops at {1, 0}.
    EXPECT_TRUE(TrolleyIsAt(*ItemAt<TrolleyItem>(0, 0), {1, 0}));

    legend["T"] = {"trolley", "", "{}"};
    Start({"T r"});
    // An empty spec differs from none at all: the trolley above without a spec can still be
    // zapped, this one cannot.
    EXPECT_FALSE(ItemAt(0, 0)->IsZappable());
    board->DestroySpotItem(0, 0);
    Zap({1, 0});

    // A path without a single piece has nowhere to put the car, and says so instead of reading past its end.
    const TrolleyPath::Placement nowhere = TrolleyPath({}, {3, 4}).PlaceAt(0.5f);
    EXPECT_EQ(nowhere.position, Vec2(0, 0));
    EXPECT_TRUE(log.Contains("Trolley.GetStationHeadAxlePosition called when no path exists"));
}

TEST_F(VehicleTest, ATrolleySegmentBeginsOnTheEdgeWhereTheCarComesInAndNamesItsBend) {
    struct Case {
        const char* flavor;
        Vec2 startPos;
        const char* curveDir;
    };
    // The first word of a flavor is the way the car is heading as it comes in, so it enters on the
    // opposite edge. With "rightUp" in cell {2, 3} it comes from the left at x = 1.5 and bends
    // upwards, counter-clockwise. An unknown flavor falls back to the middle of the cell and no
    // bend, and is logged.
    const Case cases[] = {{"left", {2.5f, 3}, ""},     {"up", {2, 2.5f}, ""},         {"rightUp", {1.5f, 3}, "ccw"},
                          {"leftUp", {2.5f, 3}, "cw"}, {"downLeft", {2, 3.5f}, "cw"}, {"upLeft", {2, 2.5f}, "ccw"},
                          {"spiral", {2, 3}, ""}};
    for (const auto& [flavor, startPos, curveDir] : cases) {
        EXPECT_EQ(TrolleyPath::GetSegmentStartPos({2, 3}, flavor, {0, 0}), startPos) << flavor;
        EXPECT_EQ(TrolleyPath::GetSegmentCurveDir(flavor), curveDir) << flavor;
    }
    EXPECT_TRUE(log.Contains("TrolleyItem.GetSegmentStartPos unsupported flavor spiral"));
    EXPECT_TRUE(log.Contains("TrolleyItem.GetSegmentCurveDir unsupported flavor spiral"));
}

} // namespace
} // namespace flonk
