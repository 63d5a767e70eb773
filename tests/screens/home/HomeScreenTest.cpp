/*
 * Visits the home screen as a player would and checks its lives, level column, chapter picker,
 * callouts, title, event buttons and help, at several window widths and in several languages. A
 * test sets up the player and the calendar, calls GoHome for a visit, then taps and lets time run.
 * Tests that write event or tip files call Restart before GoHome, so that the game starts with
 * those files in place. Tests that measure drawn bounds run a frame after a change of size, so
 * that the layout has followed.
 */
#include <set>

#include "engine/audio/SoundCapture.h"
#include "engine/platform/Config.h"
#include "engine/platform/DateClock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "events/schedule/TimedEvents.h"
#include "foundation/utils/Utils.h"
#include "hub/language/LanguageManager.h"
#include "hub/player/PowerupDataManager.h"
#include "hub/unlocks/TipPanelManager.h"
#include "kit/Badge.h"
#include "kit/GlossButton.h"
#include "kit/Ui.h"
#include "screens/events/common/EventButton.h"
#include "screens/home/HomeTitle.h"
#include "screens/home/LevelColumn.h"
#include "screens/home/announcements/CalloutUI.h"
#include "screens/tips/Tip.h"
#include "support/HomeTest.h"
#include "support/OnScreen.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class HomeScreenTest : public HomeTest<> {
protected:
    std::string Heart() { return Shown("livesButton").As<Image>()->GetSprite().GetPicture()->path; }

    // Makes a visit, and names the callout that it shows.
    std::string CalloutOfAVisit() {
        GoHome(0.1);
        // A fanfare may greet the visit. Each is closed first, as a callout waits until no card is
        // open.
        while (Shown("fanfareCanvas"))
            RunFor(0.4), Tap("#doneButton");
        // Longer than the 4 s a callout waits once the layout is ready, so an empty name means
        // that none was due.
        RunFor(5.5);
        for (const Ref<CalloutUI>& callout : Root().FindAll<CalloutUI>())
            if (callout->IsShown())
                return callout->Name();
        return "";
    }

    void WinLevels(int count) {
        // Books wins on made-up levels, so WinLevels(3) covers "old0", "old1" and "old2" and
        // leaves the levels of the chapter unplayed.
        for (int i = 0; i < count; ++i)
            Book(fmt::format("old{}", i), "victory");
        ClaimChallenges();
        GameManager::GetLastLevelTrySpec(true);
    }
};

TEST_F(HomeScreenTest, TheHeartFollowsTheLivesAndOnlyFreeLevelsStartWithoutOne) {
    GoHome();
    EXPECT_EQ(Heart(), "home/livesfull");
    GameManager::DecLives(GameManager::GetLives());
    RunFor(1);
    EXPECT_EQ(Heart(), "home/livescharging5");
    EXPECT_EQ(TextOf("livesValueText"), "0");
    EXPECT_NE(TextOf("livesTimerText"), "");
    std::vector<std::string> readout; // the count and the time, and no words
    for (const Ref<Label>& label : Shown("livesReadout")->FindAll<Label>())
        if (label->IsShown())
            readout.push_back(label->Name());
    EXPECT_THAT(readout, testing::UnorderedElementsAre("livesValueText", "livesTimerText"));
    ExpectFits("nolives");
    // With no life left the press does nothing: the tip panel, which stands here for a level that
    // starts, stays away.
    Home()->LevelActionButtonPressed(1, "play");
    EXPECT_FALSE(Shown("tipPanelContainer"));

    // The source before this one has free levels, so the heart turns unlimited and shows neither
    // count nor time.
    Tap("#levelDataSourceDecButton");
    EXPECT_EQ(Heart(), "home/livesunlimited");
    EXPECT_EQ(TextOf("livesValueText") + TextOf("livesTimerText"), "");
    Tap("#levelDataSourceIncButton");

    GameManager::IncUnlimitedLivesTimer(0.05f);
    EXPECT_EQ(Heart(), "home/livesunlimited");
    // The grant runs out within these 4.1 s, and the heart goes back to following the lives.
    RunFor(4.1);
    EXPECT_NE(Heart(), "home/livesunlimited");

    GameManager::EnableInfiniTries();
    EXPECT_EQ(Heart(), "home/livesinfinitries");
    // The press that did nothing before opens the tip panel now that tries are endless.
    Home()->LevelActionButtonPressed(1, "play");
    EXPECT_TRUE(Shown("tipPanelContainer"));
}

TEST_F(HomeScreenTest, TheFullestScreenHasNothingOverlappingOrOffTheEdge) {
    WriteChapter("MC070", MainChapter(1000, 15));
    GameManager::EnableInfiniKeys();
    GameManager::EnableInfiniTries();
    GameManager::IncPowerupCount("swap", 12);
    GameManager::IncArcadeTokenCount(9999);
    GoHome(1);
    const auto events = Ui(Shown("eventButtonContainer").As<Widget>());
    while (events->ChildCount() < 5)
        events.Button("eventButton", "an event", palette::pink).Subtitle("3 days left");
    for (const Ref<Node>& event : events->Children())
        event->SetActive(true);
    Home()->Find("dailyRewardButton")->SetActive(true);
    Home()->Find("restoreProgressButton")->SetActive(true);
    ExpectFits("fullest");

    // The widths go up and then down again, so a layout that kept something from the widest window
    // would be caught.
    for (const float width : {1163.0f, 1550.0f, 2035.0f, 1300.0f, 1800.0f}) {
        Screen::SetSize({width, 872});
        RunFrame();
        std::vector<Rect> taken;
        // A bar separates two names for a control that has two places; whichever is shown at this
        // width is measured.
        for (const char* name :
             {"splashButton", "rewardsPanel", "dailyRewardButton", "restoreProgressButton", "copyrightButton",
              "sourceSwitcher", "levelColumn", "livesReadout", "powerupShelf", "eventButtonContainer",
              "helpButton|altHelpButton", "settingsButton|altSettingsButton"}) {
            const std::string either = name;
            const auto split = either.find('|');
            Ref<Node> node = Shown(either.substr(0, split));
            if (!node && split != std::string::npos)
                node = Shown(either.substr(split + 1));
            ASSERT_TRUE(node) << name << " at " << width;
            const Rect bounds = node.As<Widget>()->CanvasBounds();
            EXPECT_EQ(bounds.Intersection(Screen::CanvasRect()), bounds) << name << " at " << width;
            // Each control is held against those before it, so the 12 make 66 pairs and none is
            // compared with itself.
            for (const Rect& other : taken)
                EXPECT_FALSE(bounds.Overlaps(other)) << name << " at " << width;
            taken.push_back(bounds);
        }
    }
}

// A wider screen magnifies the level column with its switcher as far as the middle column allows, the heads of the
// other columns half as much, widens the rewards and magnifies the powerups, which on the widest screens push the
// settings button up beside the lives. Scaling again, after a reset, changes nothing.
TEST_F(HomeScreenTest, WiderScreensMagnifyEachColumnAsFarAsItsRoomAllows) {
    GoHome();
    const auto zoom = [&](const char* name) { return Shown(name)->Scale().x; };
    const auto width = [&](const char* name) { return Shown(name).As<Widget>()->Width(); };
    // The heads grow by half of what the centre does: at 1550 the centre's 1.287 gives 1 + 0.287 /
    // 2, about 1.144, and at 2035 its 1.4 gives 1.2.
    const struct {
        float screenWidth;
        float center, head, powerups;
        bool altSettings;
    } cases[] = {{1163, 1, 1, 1, false}, {1550, 1.287f, 1.144f, 1.16f, false}, {2035, 1.4f, 1.2f, 1.4f, true}};
    for (const auto& [screenWidth, center, head, powerups, altSettings] : cases) {
        Screen::SetSize({screenWidth, 872});
        RunFrame();
        EXPECT_NEAR(zoom("scaleCenterMidPanel"), center, 0.01f) << screenWidth;
        // The zoom is the panel's width over 470, up to 1.4, a limit reached at 658. At 1163 the
        // panel is about 470 wide and nothing is magnified.
        EXPECT_NEAR(zoom("scaleCenterMidPanel"), std::min(1.4f, width("flexCenterPanel") / 470), 0.001f);
        EXPECT_EQ(zoom("sourceSwitcher"), zoom("scaleCenterMidPanel"));
        for (const char* name : {"splashButton", "livesButton", "rewardTitleText", "powerupTitleText"})
            EXPECT_NEAR(zoom(name), head, 0.01f) << name << " at " << screenWidth;
        EXPECT_NEAR(zoom("powerupShelf"), powerups, 0.01f) << screenWidth;
        EXPECT_EQ(bool(Shown("altSettingsButton")), altSettings) << screenWidth;
        EXPECT_NE(bool(Shown("settingsButton")), altSettings) << screenWidth;

        // Up to 380 the rewards fill their column; above that they take 95 per cent of it, at most
        // 420. A column of 400 gives 380, and one of 460 gives 420, not 437.
        const float left = width("scaleLeftMidPanel");
        EXPECT_EQ(width("rewardsPanel"), left > 380 ? std::min(420.0f, left * 0.95f) : left) << screenWidth;
        const Rect column = Shown("levelColumn").As<Widget>()->CanvasBounds();
        EXPECT_NEAR(column.max.y, Shown("scaleCenterMidRoom").As<Widget>()->CanvasBounds().max.y, 0.01f);
        EXPECT_NEAR(column.min.y, Shown("scaleCenterMidRoom").As<Widget>()->CanvasBounds().min.y, 0.01f)
            << "magnified, the level column keeps its height";

        // Init sets the screen up a second time. Were the zoom applied to sizes already magnified,
        // 1.4 would become 1.96.
        Home()->Init();
        RunFrame();
        EXPECT_EQ(Shown("levelColumn").As<Widget>()->CanvasBounds(), column) << "again at " << screenWidth;
    }
    Screen::SetSize({1550, 872});
}

TEST_F(HomeScreenTest, ThePickerScrollsToTheChapterReachedOnlyAtItsFirstOpeningOfAVisit) {
    // Chapters 3 to 14 get three levels each, with numbers that run on: chapter 3 starts at 7,
    // chapter 14 at 40.
    for (unsigned chapter = 3; chapter <= 14; ++chapter)
        WriteChapter(fmt::format("MC{:03}", chapter), MainChapter(3 * chapter - 2, 3));
    Restart();
    GameManager::EnableInfiniKeys();
    GoHome();
    Tap("#levelDataSourceButton");
    const Ref<ScrollView> row = Shown("mainChapterButtonContainer").As<ScrollView>();
    ASSERT_TRUE(row);
    // A button counts as in view when its whole width lies inside the row, give or take half a
    // unit.
    const auto inView = [&](unsigned chapter) {
        const Rect button = Shown(fmt::format("chapterButton.main.{}", chapter)).As<Widget>()->CanvasBounds();
        const Rect view = row->CanvasBounds();
        return button.min.x >= view.min.x - 0.5f && button.max.x <= view.max.x + 0.5f;
    };
    EXPECT_TRUE(inView(GameManager::LevelDataSourceGetChapterCount("")));
    EXPECT_FALSE(inView(1));

    // The row is pushed back to its start by hand. Opening the picker a second time in the same
    // visit must not scroll it again.
    row->SetOffset(0);
    Tap("#cancelButton");
    Tap("#levelDataSourceButton");
    EXPECT_TRUE(inView(1)) << "the row stays where the player left it";
}

// The picker is its buttons under the captions of their rows; only the notice that every chapter is open stands
// beside them.
TEST_F(HomeScreenTest, ThePickerSaysNothingBesideItsChoicesAndTheirCaptions) {
    const std::vector<std::string> captions{"main challenge chapters", "versus chapters", "shared levels",
                                            "top creators"};
    GoHome();
    Tap("#levelDataSourceButton");
    EXPECT_THAT(OnScreen::LooseTexts("levelDataSourceCanvas"), testing::ElementsAreArray(captions));
    Tap("#cancelButton");
    GameManager::EnableInfiniKeys();
    Tap("#levelDataSourceButton");
    std::vector<std::string> withNotice = captions;
    withNotice.push_back("all chapters unlocked");
    EXPECT_THAT(OnScreen::LooseTexts("levelDataSourceCanvas"), testing::ElementsAreArray(withNotice));
}

// The copyright card is its notice, its version and its buttons; the card of a locked level names the level, says
// that it is locked, and shows nothing else.
TEST_F(HomeScreenTest, TheCopyrightAndLockedLevelCardsShowOnlyWhatTheyTell) {
    GoHome();
    struct Card {
        std::string opener;
        std::string canvas;
        testing::Matcher<std::vector<std::string>> texts;
    };
    const Card cards[] = {
        {"#copyrightButton", "copyrightCanvas", ElementsAre(StartsWith("© 2018-"), StartsWith("version "))},
        {"level m2", "lockedLevelDetailCanvas",
         ElementsAre("level 2  •  main challenge", "level m2", "this level is locked")},
    };
    for (const Card& card : cards) {
        Tap(card.opener);
        EXPECT_THAT(OnScreen::LooseTexts(card.canvas), card.texts) << card.canvas;
        EXPECT_THAT(OnScreen::LoosePictures(card.canvas), testing::IsEmpty()) << card.canvas;
        Tap(card.opener == "level m2" ? "#cancelButton" : "#doneButton");
    }
}

// A press on the title is answered by one of its sounds, and by no movement.
TEST_F(HomeScreenTest, APressOnTheTitleIsHeardAndNotSeen) {
    GoHome(1);
    // The capture starts after the arrival at home, so that the one sound counted is the title's.
    SoundCapture sounds;
    Tap("#splashButton");
    EXPECT_EQ(sounds.Take().size(), 1u);
    EXPECT_FALSE(Root().Find("splashButton")->Find("chuffAnimator"));
}

TEST_F(HomeScreenTest, CalloutsTakeTurnsOneToAVisitAndComeBackAfterTenDays) {
    WinLevels(21);
    Config::Get().storeLink = "https://example.org/flonk";
    Config::Get().mossgladeStoreLink = "https://example.org/mossglade";
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    // The device speaks Spanish while the game is in another language, which gives the Language
    // callout something to offer.
    Device::SetLanguage("es");
    EXPECT_EQ(CalloutOfAVisit(), "") << "the game has only just started";
    RunFor(15);

    for (const std::string name : {"Mossglade", "DataSource", "FreePlay", "Language", "RateApp", "VersusChanges"}) {
        ASSERT_EQ(CalloutOfAVisit(), "callout" + name + "Canvas");
        ExpectFits("callout" + name);
        // A callout with an action is followed, one without is just closed. The checks after the
        // loop look at what the actions did: two links opened, lives without limit, the language
        // and the level source changed.
        Tap(Shown("actionButton") ? "#actionButton" : "#doneButton");
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/mossglade", "https://example.org/flonk"));
    EXPECT_TRUE(GameManager::IsUnlimitedLivesEnabled());
    EXPECT_EQ(GameManager::GetLanguageCode(), "es");
    EXPECT_EQ(GameManager::GetLevelDataSource(), "zapbot2");

    // The clock is moved from where it stands: 9.9 days on, nothing returns, and 0.2 more make
    // 10.1, past the ten days.
    DateClock::SetVirtual(DateTime::UtcNow().AddDays(9.9));
    EXPECT_EQ(CalloutOfAVisit(), "");
    DateClock::SetVirtual(DateTime::UtcNow().AddDays(0.2));
    // A stored time that cannot be read must neither fail nor bring DataSource back, so FreePlay
    // is next.
    Settings::SetString("CalloutDataSource", "not a time");
    EXPECT_EQ(CalloutOfAVisit(), "calloutFreePlayCanvas") << "a followed invitation is not made again";
}

TEST_F(HomeScreenTest, ACalloutWaitsForAnOpenCardAndNeedsItsLink) {
    WinLevels(5);
    DateClock::SetVirtual(*DateTime::FromParts(2027, 4, 1, 9));
    GameManager::SetLanguageCode("x-pig-latin");
    RunFor(20);
    GoHome();
    Tap("#copyrightButton");
    EXPECT_THAT(TextOf("copyrightText"), StartsWith("© 2018-2027 "));
    EXPECT_FALSE(Shown("touButton"));
    ExpectFits("copyright");
    RunFor(5);
    Tap("#doneButton");
    // Closing the card puts the callout off: 55 s later there is still none, and after 5 s more it
    // stands there.
    RunFor(55);
    EXPECT_FALSE(HomeUI::AnyModalPanelActive());
    RunFor(5);
    ASSERT_TRUE(Shown("calloutAprilFoolsCanvas"));
    ExpectFits("calloutApril");
    Tap("#actionButton");
    EXPECT_EQ(GameManager::GetLanguageCode(), "en");
}

// Nothing is announced over a layout that has not yet been scaled to the window: a callout that is due waits while
// the level column has no room, and comes 4 s after the column has been laid out and scaled.
TEST_F(HomeScreenTest, AnAnnouncementWaitsForTheLayoutToBeScaled) {
    WinLevels(7);
    RunFor(20);
    GoHome(0.1);
    const Ref<Node> room = Shown("scaleCenterMidRoom");
    // With its room hidden the level column has no height to be scaled to, and Init starts the
    // layout again in that state.
    room->SetActive(false);
    Home()->Init();
    // The lead to the suggested level is taken out of the way, as an announcement waits for it too.
    Root().Find<LevelColumn>()->CancelAutoScrollClickLevelButton();
    // Longer than the minute that a closed card puts a callout off, so that wait cannot be what
    // holds it back.
    RunFor(70);
    EXPECT_FALSE(Shown("calloutFreePlayCanvas"));
    room->SetActive(true);
    // The two runs close in on the 4 s: nothing at 3.9, the callout by 4.9.
    RunFor(3.9);
    EXPECT_FALSE(Shown("calloutFreePlayCanvas"));
    RunFor(1);
    EXPECT_TRUE(Shown("calloutFreePlayCanvas"));
}

TEST_F(HomeScreenTest, TheLanguageLabelCyclesThroughTheLanguages) {
    GoHome();
    Tap("#settingsButton");
    // The fourth word is the first again, so the label goes round three languages. Each run of
    // 4.55 s carries it one word on.
    for (const char* word : {"language:", "idioma:", "языковой:", "language:"}) {
        EXPECT_EQ(TextOf("languageLabelText"), word);
        RunFor(4.55);
    }
}

// A change of language leaves every text at home, shown or hidden, as a fresh start in that language shows it:
// the texts put together from pieces too, which no localizer keeps. That start looks up nothing in vain.
TEST_F(HomeScreenTest, ALanguageChangeLeavesNoTextAsItWas) {
    const auto texts = [&] {
        // A multiset keeps repeated texts by their count, so one stale label is found even if
        // another rightly says the same, and its sorted order is what set_difference needs.
        std::multiset<std::string> all;
        for (const Ref<Label>& label : Root().FindAll<Label>())
            all.insert(label->Text());
        return all;
    };
    // With a fest running and a prize ladder due, whose buttons' names and timers are put together too.
    const DateTime now = DateTime::UtcNow();
    // Builds one event with days counted from now. The extra fields must begin with a comma, as
    // they follow the end time inside the same object.
    const auto occurrence = [&](const std::string& name, int startDay, int endDay, const std::string& extra) {
        return fmt::format(R"([{{"internalName":"{}","startTimestamp":"{}","endTimestamp":"{}"{}}}])", name,
                           Utils::DateTimeToTimestampString(now.AddDays(startDay)),
                           Utils::DateTimeToTimestampString(now.AddDays(endDay)), extra);
    };
    WriteAsset("FestSpecs/test.json",
               occurrence("festtest", -1, 3,
                          R"(,"festDisplayName":"blossom fest","festItemDisplayName":"blossom",)"
                          R"("festItemDisplayNamePlural":"blossoms","festItemTemplate":"item.festitem.blossom")"));
    WriteAsset("PrizeLadderEventSpecs/test.json", occurrence("laddertest", 1, 5, ""));
    Restart();
    GoHome();
    ASSERT_TRUE(Shown("festRedeemButton"));
    GameManager::SetLanguageCode("ru");
    // The texts after the switch are set aside, then the game starts afresh in Russian to give the
    // texts they should equal.
    const auto switched = texts();
    Restart();
    GoHome();
    const auto started = texts();
    EXPECT_THAT(GameManager::GetLanguageManager().TakeUntranslated(), testing::Each(testing::StartsWith("level m")))
        << "only the titles of this fixture's own levels have no translation";
    std::vector<std::string> stale;
    // Takes what the switched screen shows and the fresh one does not. A text that just the fresh
    // start has is let through.
    std::ranges::set_difference(switched, started, std::back_inserter(stale));
    EXPECT_THAT(stale, testing::IsEmpty());
}

// The name takes a running party's colours, and keeps them through a change of language, which shows it afresh.
TEST_F(HomeScreenTest, TheTitleKeepsThePartysColoursInEveryLanguage) {
    const DateTime now = DateTime::UtcNow();
    WriteAsset("PowerupPartySpecs/test.json",
               fmt::format(R"([{{"internalName":"pptest","startTimestamp":"{}","endTimestamp":"{}"}}])",
                           Utils::DateTimeToTimestampString(now.AddDays(-1)),
                           Utils::DateTimeToTimestampString(now.AddDays(5))));
    Restart();
    GoHome();
    const Ref<Label> logo = Shown("logoText").As<Label>();
    const Gradient party{PowerupPartyManager::logoGradientStartColor, PowerupPartyManager::logoGradientEndColor};
    ASSERT_EQ(logo->PaintedGradient(), party);
    for (const char* language : {"es", "ru", "en"}) {
        GameManager::SetLanguageCode(language);
        RunFor(0.1);
        EXPECT_EQ(logo->PaintedGradient(), party) << language;
    }
}

// Where the drawn letters of a label lie on the canvas; nothing when it shows no text.
std::optional<Rect> InkOf(Label& label) {
    std::optional<Rect> ink;
    const TextLayout& lines = label.Lines();
    for (const PlacedGlyph& glyph : lines.glyphs) {
        // A space has width but no ink, and would stretch the box at either end of a line.
        if (glyph.codePoint == ' ')
            continue;
        const Vec2 pen = label.Bounds().min + glyph.pen;
        // The box of a letter reaches from 0.2 of the font size under the baseline to 0.75 above
        // it: at size 40, 8 below and 30 above.
        Rect box{pen - Vec2{0, 0.2f * lines.fontSize}, pen + Vec2{glyph.advance, 0.75f * lines.fontSize}};
        if (ink)
            box = {{std::min(ink->min.x, box.min.x), std::min(ink->min.y, box.min.y)},
                   {std::max(ink->max.x, box.max.x), std::max(ink->max.y, box.max.y)}};
        ink = box;
    }
    // The union is made in the label's own space and brought to the canvas once, at the end, with
    // the label's zoom.
    if (ink)
        ink = label.ToWorld().Apply(*ink);
    return ink;
}

// A count in its bubble never covers a text: with the events that run together, everything counted, in each
// language and at each width, no letter of the home screen lies under a badge. The coin events' buttons wear the
// foot of their logo's colours.
TEST_F(HomeScreenTest, NoTextRunsUnderABadge) {
    const auto spec = [](const char* name, const std::string& look) {
        return fmt::format(R"([{{"internalName":"{}","startTimestamp":"20270110.000000",)"
                           R"("endTimestamp":"20270120.000000"{}}}])",
                           name, look);
    };
    // The second colour is the foot of the logo, which the button must wear; it is compared below
    // as 0xb8860b.
    const std::string coins = R"(,"logoGradientStart":"#fff3a8","logoGradientEnd":"#b8860b")";

    // As the calendar has them: a fest with the prize grid, and a sticker party with the prize ladder.
    const struct {
        const char* coinEvent;
        const char* coinSpec;
        const char* prizeEvent;
        const char* coinButton;
        unsigned coins;
    } weeks[] = {
        {"FestSpecs", R"(,"festDisplayName":"snowflake fest")", "PrizeGridEventSpecs", "festRedeemButton", 120},
        {"StickerPartySpecs", "", "PrizeLadderEventSpecs", "stickerPartyRedeemButton", 2}};
    const Vec2 size = Screen::Size();
    for (const auto& week : weeks) {
        // All four calendars are emptied first, or the events of the first week would run on into
        // the second.
        for (const char* file : {"FestSpecs", "StickerPartySpecs", "PrizeGridEventSpecs", "PrizeLadderEventSpecs"})
            WriteAsset(fmt::format("{}/test.json", file), "[]");
        WriteAsset(fmt::format("{}/test.json", week.coinEvent), spec("cointest", coins + week.coinSpec));
        WriteAsset(fmt::format("{}/test.json", week.prizeEvent), spec("prizetest", ""));
        Restart();
        TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
        GameManager::ResetAllPlayerData();
        for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(false))
            GameManager::IncPowerupCount(powerup.internalName, 12);
        Player().SetUnlockableIsComplete("arcade", "arcadetoken");
        GameManager::IncArcadeTokenCount(9999);
        for (const char* levelId : {"m1", "m2", "m3", "m4", "m5", "m6"}) {
            Book(levelId, "victory");
            GameManager::GetPrizeGridEventManager().IncAvailableCountIfLevelVictoryEligibile();
            GameManager::GetPrizeLadderEventManager().IncAvailableCountIfLevelVictoryEligibile();
        }
        ClaimChallenges();
        Player().IncLevelFestCoinCount("cointest", "m1", week.coins);
        GoHome(1);
        while (HomeUI::AnyModalPanelActive())
            Tap(Shown("cancelButton") ? "#cancelButton" : "#doneButton");
        EXPECT_EQ(Shown(week.coinButton).As<GlossButton>()->GetColor(), Color::Hex(0xb8860b));

        for (const char* language : {"en", "es", "ru", "x-pig-latin"}) {
            GameManager::SetLanguageCode(language);
            for (const float width : {1163.0f, 1550.0f, 2035.0f}) {
                Screen::SetSize({width, Screen::canvasHeight});
                RunFrame();
                const std::vector<Ref<Badge>> badges = Root().FindAll<Badge>();
                // This guards the test itself: with fewer badges shown, the loop could pass
                // without looking at them.
                ASSERT_EQ(std::ranges::count_if(badges, [](const Ref<Badge>& badge) { return badge->IsShown(); }), 13)
                    << "two events, ten powerups and the arcade";
                for (const Ref<Badge>& badge : badges) {
                    if (!badge->IsShown())
                        continue;
                    // Two units around the bubble count as covered too, so a letter may not even
                    // touch it.
                    const Rect bubble = badge->CanvasBounds().Grown(2);
                    for (const Ref<Label>& label : Root().FindAll<Label>()) {
                        // The count drawn in the badge is a label as well, and must be left out.
                        if (!label->IsShown() || label->IsInside(*badge))
                            continue;
                        const std::optional<Rect> ink = InkOf(*label);
                        EXPECT_FALSE(ink && ink->Overlaps(bubble))
                            << badge->Parent()->Name() << " covers \"" << label->Text() << "\" in " << language
                            << " at " << width;
                    }
                }
            }
        }
    }
    Screen::SetSize(size);
}

// An event's title is never drawn smaller than the timer under it: where one line would take it below, it takes two.
TEST_F(HomeScreenTest, AnEventButtonsTitleIsNoSmallerThanItsTimer) {
    const DateTime now = DateTime::UtcNow();
    const std::string running =
        fmt::format(R"("startTimestamp":"{}","endTimestamp":"{}")", Utils::DateTimeToTimestampString(now.AddDays(-1)),
                    Utils::DateTimeToTimestampString(now.AddDays(5)));
    WriteAsset("StickerPartySpecs/test.json", R"([{"internalName":"sptest",)" + running + "}]");
    WriteAsset("PrizeLadderEventSpecs/test.json", R"([{"internalName":"pltest",)" + running + "}]");
    Restart();
    TimedEvents::UpdateOfficialTimestamp(now);
    GoHome(1);
    const Vec2 size = Screen::Size();
    for (const char* language : {"en", "es", "ru", "x-pig-latin"}) {
        GameManager::SetLanguageCode(language);
        for (const float width : {1163.0f, 1550.0f, 2035.0f}) {
            Screen::SetSize({width, Screen::canvasHeight});
            RunFrame();
            std::vector<Ref<EventButton>> buttons = Root().FindAll<EventButton>();
            std::erase_if(buttons, [](const Ref<EventButton>& button) { return !button->IsShown(); });
            ASSERT_EQ(buttons.size(), 2u);
            for (const Ref<EventButton>& button : buttons) {
                // The size the text was laid out in, after fitting, counts here.
                const float title = button->TitleText()->Lines().fontSize;
                EXPECT_GE(title, button->SubtitleText()->Lines().fontSize)
                    << button->TitleText()->Text() << " in " << language << " at " << width;
            }
        }
    }
    Screen::SetSize(size);
}

// Once started, the title and a second name take turns: one fades into the other over 0.7 s, every 5 s, until
// the title is set up again.
TEST_F(HomeScreenTest, TheTitleCanTakeTurnsWithASecondName) {
    GoHome();
    const Ref<HomeTitle> title = Root().Find<HomeTitle>();
    const Ref<Label> logo = title->Find("logoText").As<Label>();
    const Ref<Label> alt = title->Find("logoAltText").As<Label>();
    EXPECT_FALSE(alt->IsShown());
    // The first turn is due 1 s from now, and the runs below are placed around it: 0.9 s is before
    // it, 1.35 s is halfway through the fade, and at 1.75 s the fade has ended.
    title->StartLogoAlt("party!", Time::Now() + 1);
    RunFor(0.9);
    EXPECT_FALSE(alt->IsShown());
    RunFor(0.45);
    EXPECT_TRUE(alt->IsShown());
    EXPECT_NEAR(logo->GetColor().a, 0.5f, 0.05f);
    EXPECT_NEAR(alt->GetColor().a + logo->GetColor().a, 1, 0.001f);
    RunFor(0.4);
    // When a fade ends the names change places: the logo's label takes the new name and the second
    // label hides until the next turn.
    EXPECT_EQ(logo->Text(), "party!");
    EXPECT_EQ(logo->GetColor().a, 1);
    EXPECT_FALSE(alt->IsShown());
    // The 5 s run from the end of the fade, at 1.7, to 6.7; this check comes at 6.85.
    RunFor(5.1);
    EXPECT_TRUE(alt->IsShown()) << "the next turn";
    EXPECT_EQ(alt->Text(), "flOnk!");

    // Setting the title up again ends the turns: 6 s is longer than the pause between two, and the
    // first name is back.
    title->InitLogoAlt();
    RunFor(6);
    EXPECT_EQ(logo->Text(), "flOnk!");
    EXPECT_FALSE(alt->IsShown());

    // To the step: a fade of 0.7 s shows the second name through 35 fixed steps, and the next turn comes 250 later.
    struct StepCounter : Node {
        // Counts each fixed step as one with the second name shown or one without. At 35 steps for
        // 0.7 s, a step is 0.02 s, and 250 make the 5 s.
        void OnFixedStep() override { (alt->IsShown() ? shown : hidden) += 1; }
        Ref<Label> alt;
        int shown = 0;
        int hidden = 0;
    };
    const Ref<StepCounter> counter = Root().Add<StepCounter>("stepCounter");
    counter->alt = alt;
    title->StartLogoAlt("party!", Time::Now());
    ASSERT_TRUE(RunUntil([&] { return counter->shown > 0; }, 1));
    counter->hidden = 0;
    ASSERT_TRUE(RunUntil([&] { return counter->shown > 35 || counter->hidden > 0; }, 2));
    EXPECT_EQ(counter->shown, 35);
    // Runs through the pause to the first step of the next turn; hidden then holds the length of
    // the pause.
    ASSERT_TRUE(RunUntil([&] { return counter->shown > 35; }, 6));
    EXPECT_EQ(counter->hidden, 250);
}

TEST_F(HomeScreenTest, HelpStepsRoundTheOpenTipsAndFollowsASwipe) {
    // With the shipped tips out of the way, three tips are open and the fourth waits for level 9,
    // which gives 3 / 4.
    HideShippedAssets("TipPanels");
    WriteAsset("TipPanels/a.json", R"({"tipPanelTemplates": ["TipPanelAMatch", "TipPanelAGoals", "TipPanelAFive"]})");
    WriteAsset("TipPanels/b.json", R"({"unlockLevelNumber": 9, "tipPanelTemplates": ["TipPanelAKeys"]})");
    Restart();
    GoHome();
    Tap("#helpButton");
    EXPECT_EQ(TextOf("tipDetailText"), "keep playing to unlock more tips!  •  3 / 4 unlocked so far");
    RunFor(0.1);
    std::vector<std::string> besideTips = OnScreen::LooseTexts("helpCanvas");
    // Each tip's text is struck from the list once, not wherever it occurs, so a copy outside the
    // tips would remain and fail the check.
    for (const std::string& text : OnScreen::LooseTexts("tipPanelScrollRect"))
        if (const auto tipText = std::ranges::find(besideTips, text); tipText != besideTips.end())
            besideTips.erase(tipText);
    EXPECT_THAT(besideTips,
                ElementsAre("how to play", "keep playing to unlock more tips!  •  3 / 4 unlocked so far", "tip 1 / 3"))
        << "beside its tips the screen has only its title, its readout and its unlock line";
    // From the first tip a step back goes round to the third, and a step forward from there to the
    // first.
    for (const auto& [button, readout] :
         {std::pair{"#decButton", "tip 3 / 3"}, {"#incButton", "tip 1 / 3"}, {"#incButton", "tip 2 / 3"}}) {
        driver.Tap(button);
        EXPECT_EQ(TextOf("tipTitleText"), readout);
    }
    RunFor(1);
    // A drag of 500 to the left moves from tip 2 to tip 3.
    for (const char* command : {"press 1000 400", "move 900 400", "move 500 400", "release", "wait 1"})
        driver.Run(command);
    EXPECT_EQ(TextOf("tipTitleText"), "tip 3 / 3");
}

TEST_F(HomeScreenTest, EveryShippedTipFitsAndHasItsPictures) {
    const auto canvas = Root().Add<Canvas>("canvas");
    for (const ObjectTemplate* recipe : GameManager::GetTipPanelManager().GetTipPanelTemplateList()) {
        const Ref<Tip> tip = recipe->Create<Tip>(*canvas);
        RunFrame();
        ExpectFits(recipe->name);
        for (const Ref<Image>& image : tip->symbolImages)
            EXPECT_TRUE(image->GetSprite()) << recipe->name;
        // Removed before the next tip is made, so that tips do not lie over one another.
        tip->Destroy();
    }
}

} // namespace
} // namespace flonk
