// The daily reward, against the stand-in server, whose date decides.
#include "engine/platform/DateClock.h"
#include "engine/platform/Device.h"
#include "engine/ui/ScrollView.h"
#include "events/rewards/DailyRewards.h"
#include "screens/events/daily/DailyRewardButton.h"
#include "screens/events/daily/DailyRewardUI.h"
#include "support/HomeTest.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

// Each test starts as a new player at home, with a server whose clock can be moved. The rewards go
// by the server's date, so a test that wants another day must move that clock as well as the
// device's.
class DailyRewardTest : public HomeTest<ServerTest> {
protected:
    // A day later by both clocks, at that hour.
    void NextDay(int hour) {
        const DateTime now = DateTime::UtcNow();
        // Takes today's date at the given hour and then adds a day, so the step is seldom 24
        // hours: from 12:00 on the 15th, NextDay(9) gives 09:00 on the 16th, 21 hours on.
        const DateTime then = DateTime::FromParts(now.Year(), now.Month(), now.Day(), hour)->AddDays(1);
        // The server is moved before the restart, so that a date asked for while starting is
        // already the new one.
        server.Edit([&](StandInWorld& world) { world.now = then; });
        Restart((then - now).TotalSeconds());
    }

    void Visit() {
        GoHome(3);
        // The card of a level may open by itself on arrival; it is closed here so that it does not
        // stand between the test and the home screen's buttons.
        if (Shown("levelDetailCanvas"))
            Tap("#cancelButton");
    }
};

TEST_F(DailyRewardTest, TheFirstServerDayPaysNothingAndEachLaterDayPaysItsPrizeOnce) {
    Visit();
    EXPECT_FALSE(Shown("dailyRewardButton"));
    EXPECT_EQ(Player().GetDailyRewardSeq(), 0u);
    // The first visit falls on the 15th and stores the 16th: the timestamp tells when the next
    // reward is due, not when the last was paid.
    EXPECT_EQ(Player().GetDailyRewardTimestamp().substr(0, 8), "20270116");

    NextDay(9);
    Visit();
    ASSERT_TRUE(Shown("dailyRewardButton"));
    const unsigned itemZaps = GameManager::GetPowerupCount("itemzap");
    // One life is spent first, so that the extra life has room even if the count began at its
    // limit.
    Player().DecLives(1);
    const unsigned lives = Player().GetLives();
    Tap("#dailyRewardButton");
    RunFor(1);
    ASSERT_TRUE(Shown("dailyRewardCanvas"));
    EXPECT_EQ(Player().GetLives(), lives + 1) << "day 1 is an extra life";
    EXPECT_EQ(Player().GetDailyRewardSeq(), 1u);
    // The title, a day and a prize for each of the seven, and the done button: the closing entry is a picture.
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Shown("dailyRewardCanvas")->FindAll<Label>())
        if (label->IsShown())
            texts.push_back(label->Text());
    // That makes 1 + 14 + 1 = 16 labels.
    EXPECT_EQ(texts.size(), 1 + 7 * 2 + 1) << testing::PrintToString(texts);
    EXPECT_FALSE(Shown("nextWeekEntry")->Find<Label>());
    Tap("yay me");
    EXPECT_FALSE(Shown("dailyRewardButton"));

    // Later that day, and after a restart, nothing more is due.
    RunFor(3700);
    // More than an hour has passed, but the date is still the 16th.
    EXPECT_FALSE(Shown("dailyRewardButton"));
    Restart(600);
    Visit();
    EXPECT_FALSE(Shown("dailyRewardButton"));
    EXPECT_EQ(Player().GetDailyRewardSeq(), 1u);

    // Midnight comes about 14 hours after the last collection, which shows that the date counts
    // and not a full day's wait.
    NextDay(0);
    Visit();
    Tap("#dailyRewardButton");
    EXPECT_FALSE(Shown("dailyRewardButton"));
    // The count was taken before day 1, so this also shows that day 1 gave no itemzap.
    EXPECT_EQ(GameManager::GetPowerupCount("itemzap"), itemZaps + 1);
    EXPECT_EQ(Player().GetDailyRewardSeq(), 2u);
}

TEST_F(DailyRewardTest, AServerDateThatCannotBeIsAServerError) {
    // The reply is sound JSON with a month of 13, so it is the making of the date that must fail,
    // not the parsing.
    server.FailNext("mobilegetdatetime", {R"({"year":"2027","month":"13","day":"01","dt":"20271301.000000"})"});
    Visit();
    EXPECT_TRUE(log.Contains("server error invalid timestamp"));
    // Nothing is stored from the bad date, so the first day has still not been counted.
    EXPECT_EQ(Player().GetDailyRewardTimestamp(), "");
}

// A press that brings no reward says why on the button, in English whatever the language.
TEST_F(DailyRewardTest, APressThatBringsNothingSaysWhyInEnglish) {
    // The first day pays nothing, so this visit only starts the sequence; without it the first
    // case below would find no button.
    Visit();
    const struct {
        const char* fault;
        std::function<void()> cause;
        const char* text;
    } faults[] = {
        {"offline", [] { Device::SetNetworkUp(false); }, "unable to access internet"},
        {"server",
         [&] {
             server.FailNext("mobilegetdatetime", {"", 500});
         },
         "server error, try again later"},
    };
    for (const auto& [fault, cause, text] : faults)
        for (const char* language : {"en", "es", "ru"}) {
            NextDay(9);
            // The offline case before this one left the network down, and the button must show
            // before the fault is brought about.
            Device::SetNetworkUp(true);
            GameManager::SetLanguageCode(language);
            Visit();
            ASSERT_TRUE(Shown("dailyRewardButton")) << fault << " " << language;
            // The fault comes after the button is shown and before the press, so it strikes the
            // request that the press makes.
            cause();
            Tap("#dailyRewardButton");
            RunFor(1);
            EXPECT_EQ(Shown("dailyRewardButton")->Find("titleText").As<Label>()->Text(), text)
                << fault << " " << language;
            EXPECT_FALSE(Shown("dailyRewardCanvas")) << fault << " " << language;
        }
    Device::SetNetworkUp(true);
}

// The week's strip moves only when today's entry needs it: not at all while the entry ends more than a day and a
// margin before the right edge, else far enough to bring it well into view. It moves once in a visit.
TEST_F(DailyRewardTest, TheWeekScrollsOnlyForADayThatIsNotWellInView) {
    const bool scrolls[] = {false, false, false, false, true, true, true};
    for (unsigned day = 0; day < 7; ++day) {
        Visit();
        const Ref<DailyRewardUI> week = Root().Find<DailyRewardUI>();
        // The sequence counts from 0 and the second week starts at 7: for day = 4 this is
        // Init(11), the fifth entry, which reads "day 12" and makes the strip scroll.
        week->Init(7 + day);
        const Ref<ScrollView> strip = week->Find<ScrollView>();
        const Ref<DailyRewardButton> today = week->FindAll<DailyRewardButton>().at(day);
        const Rect view = strip->CanvasBounds();
        const Rect entry = today->CanvasBounds();
        EXPECT_EQ(strip->Offset() > 0, scrolls[day]) << "day " << day + 1;
        EXPECT_GE(entry.min.x, view.min.x) << "day " << day + 1;
        EXPECT_LE(entry.max.x, view.max.x) << "day " << day + 1;
        EXPECT_THAT(Texts("dayText"), testing::Contains(fmt::format("day {}", 8 + day)));

        strip->SetOffset(0);
        // With the strip put back to 0, days 5 to 7 would need a scroll again, so an offset of 0
        // shows that the second call leaves it alone.
        week->Init(7 + day);
        EXPECT_EQ(strip->Offset(), 0) << "again in the same visit";
        Tap("yay me");
    }
}

using DailyPrizesTest = GameTest;

// The arguments are sequence numbers, seven to a week: 9 / 7 is week 1, 21 / 7 is week 3 and 28 /
// 7 is week 4, where the seventh prize is that of week 0 again.
TEST_F(DailyPrizesTest, EachWeekHasItsOwnThirdSixthAndSeventhDay) {
    using Week = std::array<std::string, 7>;
    EXPECT_EQ(DailyRewards::PrizesOfWeek(0),
              (Week{"extralife", "itemzap", "shuffle", "swap", "bonusmoves5", "vzap", "azap"}));
    EXPECT_EQ(DailyRewards::PrizesOfWeek(9),
              (Week{"extralife", "itemzap", "shuffle", "swap", "bonusmoves5", "hzap", "hvzap"}));
    EXPECT_EQ(DailyRewards::PrizesOfWeek(21)[6], "szap");
    EXPECT_EQ(DailyRewards::PrizesOfWeek(28)[6], "azap");

    GameManager::GetPlayerDataManager().SetUnlockableIsComplete("arcade", "arcadetoken");
    EXPECT_EQ(DailyRewards::PrizesOfWeek(9)[2], "arcadetoken") << "in odd weeks, once the arcade is open";
    EXPECT_EQ(DailyRewards::PrizesOfWeek(14)[2], "shuffle");
}

TEST_F(DailyPrizesTest, TheSequenceStartsAgainAfterFourDigits) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    player.UpdateDailyRewardSeqAndTimestamp(9999, "20270115.120000");
    // The reward is due at the very moment of collecting, which is enough. Collect returns the
    // number it paid, 9999, while the stored one goes back to 0 and the time moves on a day.
    EXPECT_EQ(DailyRewards::Collect(*DateTime::FromParts(2027, 1, 15, 12)), 9999u);
    EXPECT_EQ(player.GetDailyRewardSeq(), 0u);
    EXPECT_EQ(player.GetDailyRewardTimestamp(), "20270116.120000");
}

} // namespace
} // namespace flonk
