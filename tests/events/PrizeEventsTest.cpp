// The prize grid and the prize ladder: their schedule, what first wins earn, and what each pick or climb pays.
#include <numeric>
#include <set>

#include "engine/audio/SoundCapture.h"
#include "engine/data/Json.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "events/schedule/TimedEvents.h"
#include "foundation/utils/Utils.h"
#include "screens/events/PrizeLook.h"
#include "support/HomeTest.h"

namespace flonk {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Le;

// The powerups that are added up to see whether a prize was paid; their order has no meaning.
constexpr const char* prizeNames[] = {"itemzap", "shuffle", "swap", "hzap",        "vzap",
                                      "azap",    "hvzap",   "dzap", "bonusmoves5", "szap"};

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // The result is used without a check, so the parts must make a real date.
    return *DateTime::FromParts(year, month, day, hour, minute, second);
}

// Writes the JSON list that the event specs are read from, each window being a name, a start and
// an end. The comma goes before each entry but the first, which is told by the text still being
// empty.
std::string Specs(const std::vector<std::array<const char*, 3>>& windows) {
    std::string text;
    for (const auto& [name, start, end] : windows)
        text += fmt::format(R"({}{{"internalName":"{}","startTimestamp":"{}","endTimestamp":"{}"}})",
                            text.empty() ? "" : ",", name, start, end);
    return "[" + text + "]";
}

// Works on the managers directly, with small schedules written as assets in place of real ones. A
// test stores progress or books wins, tells the managers the time and then reads their counts.
class PrizeEventsTest : public HomeTest<> {
protected:
    // The test's clock stands at 2027-01-15 12:00, within both events' first weeks.
    void WriteEvents() {
        // The windows of grid2 and grid3 overlap from the 5th to the 8th of February, to show
        // which one is chosen. The dates of gridbad have months 13 and 14, so it must never become
        // active or spoil the others.
        WriteAsset("PrizeGridEventSpecs/grids.json", Specs({{"grid1", "20270110.000000", "20270120.000000"},
                                                            {"grid2", "20270201.000000", "20270208.000000"},
                                                            {"grid3", "20270205.000000", "20270210.000000"},
                                                            {"grid4", "20270301.000000", "20270302.000000"},
                                                            {"gridbad", "20271301.000000", "20271401.000000"}}));
        WriteAsset("PrizeLadderEventSpecs/ladders.json", Specs({{"ladder1", "20270110.000000", "20270120.000000"}}));
        // The restart makes the managers read the assets just written; the time passed on after it
        // picks the occurrence that is active.
        Restart();
        TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    }

    static PrizeGridEventManager& Grid() { return GameManager::GetPrizeGridEventManager(); }
    static PrizeLadderEventManager& Ladder() { return GameManager::GetPrizeLadderEventManager(); }

    // Puts raw JSON in the player's data, past the managers, so that damaged text can be stored
    // too. A test that goes on to ask a manager calls UpdateOfficialTimestamp first, which takes
    // the text in.
    static void Store(const std::string& eventName, const std::string& json) {
        Player().SetPrizeEventDataString(eventName, json);
    }

    // Which prize a cell holds is left to chance, so the tests compare this sum before and after:
    // it rises by one for each prize, be it a life or a powerup.
    static unsigned PrizeTotal() {
        unsigned total = GameManager::GetPlayerDataManager().GetLives();
        for (const char* name : prizeNames)
            total += GameManager::GetPowerupCount(name);
        return total;
    }

    // A first win of a main level, as the board reports it.
    void WinFirstTime(const std::string& levelId) {
        // The result has to be booked first, since the count that follows goes by what the book
        // says of the level. A second call for the same level therefore earns nothing.
        Book(levelId, "victory");
        TimedEvents::CountVictoryForPrizeEvents();
    }
};

TEST_F(PrizeEventsTest, TheFirstOccurrenceInWhoseWindowTheTimeLiesIsActiveAndOneDueWithinADayIsPending) {
    WriteEvents();
    // The pick belongs to grid3 alone, so while grid2 is active the count reads 0.
    Store("prizegrid", R"({"internalName":"grid3","availableCount":1,"redeemedCount":0})");
    struct Case {
        DateTime time;
        bool active, pending;
        unsigned picks; // 1 shows that grid3 is the active one
    };
    // Both ends of a window are outside it: at 00:00:00 on February 1 nothing is active, a second
    // later grid2 is. On the 6th both windows hold the time and grid2, listed first, wins; at its
    // end on the 8th grid3 takes over. Exactly 24 hours ahead counts as pending, a second more
    // does not. The greatest date shows that looking a day ahead does not overflow.
    const Case cases[] = {
        {At(2027, 1, 30, 23, 59, 59), false, false, 0},
        {At(2027, 1, 31), false, true, 0},
        {At(2027, 2, 1), false, false, 0},
        {At(2027, 2, 1, 0, 0, 1), true, false, 0},
        {At(2027, 2, 6), true, false, 0},
        {At(2027, 2, 8), true, false, 1},
        {At(2027, 2, 10), false, false, 0},
        {At(2027, 2, 28, 12), false, true, 0},
        {At(2027, 12, 31), false, false, 0},
        {DateTime::Max(), false, false, 0},
    };
    for (const Case& c : cases) {
        Grid().UpdateOfficialTimestamp(c.time);
        const std::string when = Utils::DateTimeToTimestampString(c.time);
        EXPECT_EQ(Grid().IsEventActive(), c.active) << when;
        EXPECT_EQ(Grid().IsEventPending(), c.pending) << when;
        if (c.active) {
            EXPECT_EQ(Grid().GetAvailableCount(), c.picks) << when;
        }
    }
}

TEST_F(PrizeEventsTest, OnlyFirstWinsEarnPicksAndClimbsAndNoMoreThanTheCellsLeft) {
    WriteEvents();
    WinFirstTime("m1");
    WinFirstTime("m1");
    Book("m2", "defeat");
    // A defeat earns nothing, and it does not use up the level either: m2 can still be won for the
    // first time below.
    TimedEvents::CountVictoryForPrizeEvents();
    EXPECT_EQ(Grid().GetAvailableCount(), 1u);
    EXPECT_EQ(Ladder().GetAvailableCount(), 1u);

    // 7 picks and 5 uncovered cells make 12, the whole grid, so another pick would have no cell to
    // open.
    Store("prizegrid", R"({"internalName":"grid1","availableCount":7,"redeemedCount":5,)"
                       R"("gridValues":["swap","hzap","vzap","dzap","szap","","","","","","",""]})");
    // Without this the manager would go on with the one pick it holds in memory.
    Grid().UpdateOfficialTimestamp(DateTime::UtcNow());
    ExpectProblem("PrizeGridEventManager.IncAvailableCount called when limit reached, ignored");
    WinFirstTime("m2");
    EXPECT_EQ(Grid().GetAvailableCount(), 7u);

    // The earned climb waits on disk.
    Restart();
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    // The climbs from m1 and m2: the full grid refused the second win, but the ladder still
    // counted it.
    EXPECT_EQ(Ladder().GetAvailableCount(), 2u);
}

TEST_F(PrizeEventsTest, AStoredGridIsMendedOrDroppedWhenItBelongsToAnotherOccurrence) {
    WriteEvents();
    struct Case {
        const char* stored;
        unsigned picks, uncovered;
        const char* problem;
    };
    // In turn: another occurrence's progress is dropped; 13 cells are cut to 12, which loses "b"
    // and leaves one prize, as stored; 5 uncovered becomes the 3 that have names; 30 picks become
    // the 12 cells still covered; a missing grid is made anew and keeps its 2 picks; unreadable
    // text counts as no progress.
    const Case cases[] = {
        {R"({"internalName":"grid0","availableCount":3,"redeemedCount":2})", 0, 0, nullptr},
        {R"({"internalName":"grid1","availableCount":1,"redeemedCount":1,)"
         R"("gridValues":["a","","","","","","","","","","","","b"]})",
         1, 1, "found prizeGrid incorrect length 13"},
        {R"({"internalName":"grid1","availableCount":0,"redeemedCount":5,"gridValues":["a","b","c","","","","","","","","",""]})",
         0, 3, "found redeemedCount mismatch between stored 5 and computed 3"},
        {R"({"internalName":"grid1","availableCount":30,"redeemedCount":0,"gridValues":["","","","","","","","","",)"
         R"("","",""]})",
         12, 0, "found availableCount mismatch between stored 30 and computed 12"},
        {R"({"internalName":"grid1","availableCount":2,"redeemedCount":0})", 2, 0,
         "found prizeGrid incorrect length 0"},
        {"{broken", 0, 0, "FromJson threw exception"},
    };
    for (const Case& c : cases) {
        // Empties the log, so that the counts below are of this case alone.
        log.Take();
        Store("prizegrid", c.stored);
        Grid().UpdateOfficialTimestamp(DateTime::UtcNow());
        EXPECT_EQ(Grid().GetAvailableCount(), c.picks) << c.stored;
        EXPECT_EQ(Grid().GetRedeemedCount(), c.uncovered) << c.stored;
        // One fault gives one message: mending the length, say, must not then be reported as a
        // wrong count as well.
        EXPECT_EQ(log.Count("PrizeGridEventManager.UpdateOfficialTimestamp"), c.problem ? 1 : 0) << c.stored;
        EXPECT_TRUE(!c.problem || log.Contains(c.problem)) << c.stored;
    }

    ExpectProblem("suppressing active event because all prizes already redeemed");
    // All twelve cells have a prize, so the event stays off although its window holds the time.
    Store("prizegrid", R"({"internalName":"grid1","redeemedCount":12,"gridValues":["a","b","c","d","e","f","g","h",)"
                       R"("i","j","k","l"]})");
    Grid().UpdateOfficialTimestamp(DateTime::UtcNow());
    EXPECT_FALSE(Grid().IsEventActive());
}

// The device's clock may run ahead of the server's: an event that begins by it must keep what was stored for it.
TEST_F(PrizeEventsTest, APendingEventThatBeginsKeepsItsStoredProgress) {
    WriteEvents();
    Store("prizeladder", R"({"internalName":"ladder1","availableCount":2,"redeemedCount":4})");
    // By this word of the server the ladder starts in 12 hours, so it is pending, while the
    // device's clock already stands at January 15.
    Ladder().UpdateOfficialTimestamp(At(2027, 1, 9, 12));
    ASSERT_TRUE(Ladder().IsEventPending());
    // Starts the pending event by the device's clock. Had it begun afresh here, the 4 rungs and 2
    // climbs would be lost.
    Ladder().UpdateActivePrizeLadderEvent();
    EXPECT_EQ(Ladder().GetRedeemedCount(), 4u);
    EXPECT_EQ(Ladder().GetAvailableCount(), 2u);
}

TEST_F(PrizeEventsTest, TheManagersRefuseStepsThatCannotBeTaken) {
    WriteEvents();
    Store("prizegrid", R"({"internalName":"grid1","availableCount":1})");
    Grid().UpdateOfficialTimestamp(DateTime::UtcNow());
    // The cells run from 0 to 11, so 12 is the first index past the end.
    ExpectProblem("PrizeGridEventManager.IncRedeemedCount called with invalid index 12");
    Grid().IncRedeemedCount(12, "swap");
    Grid().IncRedeemedCount(3, "swap");
    ExpectProblem("PrizeGridEventManager.IncRedeemedCount called when no availableCount -- fix that!");
    // The single pick went to cell 3. This call is reported but still carried out, hence the count
    // of 2 below.
    Grid().IncRedeemedCount(4, "hzap");
    EXPECT_EQ(Grid().GetRedeemedCount(), 2u);

    WinFirstTime("m1");
    // Takes the new total, not a number of steps, which is why the same 2 is refused the second
    // time.
    Ladder().UpdateRedeemedCount(2);
    ExpectProblem("PrizeLadderEventManager.IncRedeemedCount called with new value <= current value, ignored");
    Ladder().UpdateRedeemedCount(2);
    ExpectProblem("PrizeLadderEventManager.IncRedeemedCount called with new value too high, pinning at max");
    ExpectProblem("PrizeLadderEventManager.IncRedeemedCount ending active event after all prizes redeemed");
    // The ladder has 18 rungs, so 25 is brought down to 18; that is the top, and reaching it ends
    // the event. One call thus gives two messages.
    Ladder().UpdateRedeemedCount(25);
    EXPECT_FALSE(Ladder().IsEventActive());

    ExpectProblem("found invalid redeemedCount 20");
    // Stored progress above the top rung is not brought down as above: the event is not active at
    // all.
    Store("prizeladder", R"({"internalName":"ladder1","redeemedCount":20})");
    Ladder().UpdateOfficialTimestamp(DateTime::UtcNow());
    EXPECT_FALSE(Ladder().IsEventActive());
}

// Drives the same events through the home screen and the two cards, by taps and by what is shown.
class PrizeEventScreensTest : public PrizeEventsTest {
protected:
    // A newcomer's first visit opens the first level's card.
    void GoHome() {
        HomeTest::GoHome(1);
        if (Shown("levelDetailCanvas"))
            Tap("#cancelButton");
    }

    void AwaitScene(const std::string& name) {
        // A failed ASSERT here leaves this helper but not the test that called it, which goes on
        // to its next line.
        ASSERT_TRUE(RunUntil([&] { return Scene::Current().Name() == name; }, 5));
        RunFor(0.1);
    }

    template <class T = Node>
    Ref<T> Named(const std::string& name) {
        // The match is by name alone. The tests use it for parts of a node that they then look
        // into, and Shown where being visible is the point.
        return Root().FindIf([&](Node& node) { return node.Name() == name; }).template As<T>();
    }

    // The texts and the pictures that a card shows, in its order.
    std::vector<std::string> CardTexts(const std::string& card) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Named(card)->FindAll<Label>())
            if (label->IsShown())
                texts.push_back(label->Text());
        return texts;
    }
    std::set<std::string> CardPictures(const std::string& card) {
        std::set<std::string> pictures;
        // The sprite is checked before its picture is asked for, as an image may have none. Being
        // a set, the result counts a repeated picture once.
        for (const Ref<Image>& image : Named(card)->FindAll<Image>())
            if (image->IsShown() && image->GetSprite())
                pictures.insert(image->GetSprite().GetPicture()->path);
        return pictures;
    }
};

TEST_F(PrizeEventScreensTest, AFirstWinInALevelEarnsAPickAndAClimbThatTheButtonsShow) {
    WriteEvents();
    GoHome();
    EXPECT_TRUE(Shown("prizeGridEventRedeemButton"));
    EXPECT_FALSE(Shown("availableValueText"));
    // From noon on the 15th to the end at midnight on the 20th is four and a half days, shown
    // rounded down.
    EXPECT_EQ(TextOf("timerText"), "4 days left");

    Tap("level m1");
    Tap("play");
    AwaitScene(sceneNames::level);
    // The board has to come to rest before the bot can choose a move; that single move wins the
    // level.
    driver.Run("settle");
    ASSERT_THAT(driver.Run("bot bestmove"), testing::HasSubstr(R"("result":"victory")"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Shown("doneButton")); }, 30));
    RunFor(4);
    Tap("#doneButton");
    AwaitScene(sceneNames::home);
    RunFor(1);
    // One text is the grid's button and the other the ladder's, since the one win earned something
    // for both.
    EXPECT_THAT(Texts("timerText"), ElementsAre("4 days left • click for prizes", "4 days left • click for prizes"));
    // Other counts may stand on the home screen, so only the presence of a "1" is asked for.
    EXPECT_THAT(Texts("countText"), testing::IsSupersetOf({"1"}));
}

TEST_F(PrizeEventScreensTest, ACellOfTheGridUncoversItsPrizeOnceAndTheCountFollows) {
    WriteEvents();
    WinFirstTime("m1");
    WinFirstTime("m2");
    GoHome();
    Tap("#prizeGridEventRedeemButton");
    ASSERT_TRUE(Shown("prizeGridEventRedeemCanvas"));
    EXPECT_EQ(TextOf("countValueText"), "2");
    EXPECT_THAT(CardTexts("prizeGridEventRedeemCanvas"),
                ElementsAre("prize grid", testing::StartsWith("win a level for the first time"), "picks:", "2",
                            "click a cell!", "done"));
    ExpectFits("the prize grid");

    const unsigned before = PrizeTotal();
    Tap("#prizeGridButton5");
    // The cell is already uncovered, so the second tap must cost no pick: the count goes from 2 to
    // 1, not to 0.
    Tap("#prizeGridButton5");
    EXPECT_EQ(TextOf("countValueText"), "1");
    // The cell and its fanfare greet the prize; the home button's count follows, still.
    const Ref<Node> badge = Named("prizeGridEventRedeemButton")->Find("availableValueText");
    EXPECT_EQ(badge->Find<Label>()->Text(), "1");
    EXPECT_FALSE(badge->Find("chuffAnimator"));
    EXPECT_EQ(PrizeTotal(), before + 1);
    // The prize was drawn by chance, so the picture is compared with what the manager says the
    // cell holds.
    const std::string prize = Grid().GetGridValue(5);
    EXPECT_EQ(Named<Image>("prizeGridButton5")->Find("image").As<Image>()->GetSprite(), PrizeSprite(prize));

    Tap("#prizeGridButton0");
    EXPECT_EQ(TextOf("countValueText"), "0");
    EXPECT_FALSE(Shown("tapToRedeemText"));
    // A tap on a covered cell without a pick changes nothing: no prize, no sound, no bounce.
    const SoundCapture sounds;
    Tap("#prizeGridButton1");
    RunFor(0.5);
    EXPECT_EQ(PrizeTotal(), before + 2);
    EXPECT_TRUE(Grid().GetGridValue(1).empty());
    EXPECT_EQ(TextOf("countValueText"), "0");
    EXPECT_THAT(sounds.Names(), testing::IsEmpty());
    EXPECT_FALSE(Named("countPanel")->Find("chuffAnimator"));
    EXPECT_FALSE(Named("prizeGridButton1")->Find("chuffAnimator"));

    Tap("done");
    EXPECT_FALSE(Shown("prizeGridEventRedeemCanvas"));
    // With no pick left the button drops its call to click for prizes and shows the time alone.
    EXPECT_EQ(TextOf("timerText"), "4 days left");
}

TEST_F(PrizeEventScreensTest, OpeningTheLadderClimbsRungByRungAndPaysTheTierReached) {
    WriteEvents();
    for (const char* levelId : {"m1", "m2", "m3", "m4"})
        WinFirstTime(levelId);
    GoHome();
    Tap("#prizeLadderEventRedeemButton");
    ASSERT_TRUE(Shown("prizeLadderEventRedeemCanvas"));
    // The fourth climb lies beyond the first tier at rung 3. Its prize is paid as the card opens,
    // before the rungs have been drawn.
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 1u);
    ExpectFits("the prize ladder");

    // Counts the visible rungs of all 18, which are named by section and place: i = 7 is
    // "Rung2-2".
    const auto shownRungs = [&] {
        int count = 0;
        for (int i = 0; i < 18; ++i)
            count += Shown(fmt::format("Rung{}-{}", i / 6 + 1, i % 6 + 1)) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shownRungs(), 1) << "one every 0.35 s";
    RunFor(0.7);
    // 0.7 s is two steps of 0.35 s, so rungs 2 and 3 have joined the first.
    EXPECT_EQ(shownRungs(), 3);
    EXPECT_FALSE(Shown("shineImage0"));
    RunFor(0.7);
    // There was time for two more, but only four were climbed. The mark of the first tier has come
    // by now as well.
    EXPECT_EQ(shownRungs(), 4);
    EXPECT_TRUE(Shown("shineImage0"));
    EXPECT_FALSE(Named("shineImage0")->Find("chuffAnimator")) << "a tier mark arrives with its sound alone";
    // The ladder, its marks, its name and its rules: no picture of what a tier pays.
    EXPECT_THAT(CardPictures("prizeLadderEventRedeemCanvas"),
                testing::IsSubsetOf({"events/rail", "events/rung", "events/rungbg", "events/tiermark"}));
    EXPECT_THAT(CardTexts("prizeLadderEventRedeemCanvas"),
                ElementsAre("prize ladder", testing::StartsWith("win a level for the first time"), "done"));

    Tap("done");
    Tap("#prizeLadderEventRedeemButton");
    RunFor(0.1);
    // 0.1 s is too short for even one step of the animation, so the four rungs cannot have been
    // played again.
    EXPECT_EQ(shownRungs(), 4) << "what was climbed shows at once";
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 1u);
}

TEST_F(PrizeEventScreensTest, TheButtonsFollowTheScheduleWhileTheHomeScreenIsOpen) {
    WriteEvents();
    GoHome();
    ASSERT_TRUE(Shown("prizeGridEventRedeemButton"));
    // Lies after the end of grid3 and more than a day before grid4, so the button has nothing to
    // show.
    Grid().UpdateOfficialTimestamp(At(2027, 2, 20));
    RunFor(10);
    EXPECT_FALSE(Shown("prizeGridEventRedeemButton"));

    // A later word of the server's clock may find another occurrence under way.
    Grid().UpdateOfficialTimestamp(At(2027, 2, 28, 12));
    RunFor(10);
    ASSERT_TRUE(Shown("prizeGridEventRedeemButton"));
    EXPECT_THAT(Texts("timerText").front(), testing::StartsWith("coming in ")); // by the device's clock
    Tap("#prizeGridEventRedeemButton");
    EXPECT_TRUE(Shown("timerPanel"));
    // An event that has not begun has no picks to count, so its card shows the wait only.
    EXPECT_FALSE(Shown("countPanel"));
}

TEST_F(PrizeEventScreensTest, AWholeGridHoldsNoPrizeMoreThanTwiceAndItsLastPickEndsTheEvent) {
    WriteEvents();
    // Twelve picks for twelve cells, so that the whole grid can be opened in one visit.
    Store("prizegrid", R"({"internalName":"grid1","availableCount":12})");
    GoHome();
    const unsigned before = PrizeTotal();
    Tap("#prizeGridEventRedeemButton");

    std::map<std::string, int> found;
    ExpectProblem("ending active event after all prizes redeemed");
    for (int cell = 11; cell >= 0; --cell) {
        Tap(fmt::format("#prizeGridButton{}", cell));
        // The last pick ends the event, so cell 0 is neither read nor tapped again. The map
        // therefore holds 11 of the 12 prizes.
        if (cell > 0) {
            ++found[Grid().GetGridValue(cell)];
            Tap(fmt::format("#prizeGridButton{}", cell));
        }
    }
    // An uncovered cell without a prize would show up under the empty name.
    EXPECT_THAT(found, Each(testing::Pair(testing::Ne(""), Le(2))));
    // Exactly twelve, although eleven cells were tapped twice: a second tap pays nothing.
    EXPECT_EQ(PrizeTotal(), before + 12);
    EXPECT_FALSE(Grid().IsEventActive());
    EXPECT_TRUE(Shown("allClaimedText"));
    EXPECT_FALSE(Shown("timerPanel"));
    EXPECT_FALSE(Shown("prizeGridEventRedeemButton"));

    Restart();
    ExpectProblem("suppressing active event because all prizes already redeemed");
    // The full grid was saved, so the same occurrence must not start over after a restart.
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    EXPECT_FALSE(Grid().IsEventActive());
}

TEST_F(PrizeEventScreensTest, ClimbingPaysEachTierOnTheWayOnceAndTheTopEndsTheEvent) {
    WriteEvents();
    GoHome();
    const auto climb = [&](unsigned climbs) {
        // Rungs climbed and climbs waiting add up to the wins so far, so each win gets a level id
        // not used before: x0 and x1 in the first call, x2 in the second. Opening the card then
        // spends what was earned.
        for (unsigned i = 0; i < climbs; ++i)
            WinFirstTime(fmt::format("x{}", Ladder().GetRedeemedCount() + Ladder().GetAvailableCount()));
        Tap("#prizeLadderEventRedeemButton");
        Tap("done");
    };
    const unsigned lives = Player().GetLives();
    climb(2);
    // Two rungs are one short of the first tier, so nothing is paid yet.
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 0u);
    climb(1);
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 1u);
    EXPECT_EQ(GameManager::GetPowerupCount("hzap"), 1u);
    EXPECT_EQ(Player().GetLives(), lives + 1);

    climb(9); // to rung 12: tiers 1 and 2
    EXPECT_EQ(GameManager::GetPowerupCount("dzap"), 1u);
    EXPECT_EQ(GameManager::GetPowerupCount("szap"), 1u);
    // One life came from the first tier and two more from this climb, which passed two tiers at
    // once: both are paid, not just the last.
    EXPECT_EQ(Player().GetLives(), lives + 3);
    EXPECT_FALSE(GameManager::IsUnlimitedLivesEnabled());

    ExpectProblem("ending active event after all prizes redeemed");
    // Six more from rung 12 reach 18, the top.
    for (unsigned i = 0; i < 6; ++i)
        WinFirstTime(fmt::format("y{}", i));
    Tap("#prizeLadderEventRedeemButton");
    EXPECT_EQ(GameManager::GetPowerupCount("bonusmoves5"), 3u);
    // This was still off at rung 12, so it belongs to the last part of the ladder.
    EXPECT_TRUE(GameManager::IsUnlimitedLivesEnabled());
    EXPECT_FALSE(Ladder().IsEventActive());
    EXPECT_FALSE(Shown("prizeLadderEventRedeemButton"));
    // The climb to the top ended the event, yet the card that paid it shows the cheer, and no wait for the next.
    EXPECT_TRUE(Shown("allClaimedText"));
    EXPECT_FALSE(Shown("descText"));
    EXPECT_FALSE(Shown("timerPanel"));
    Tap("done");
}

} // namespace
} // namespace flonk
