/*
 * Books level results, then checks what the level column makes of them: statuses, marks, prizes,
 * unlocks, badges, scrolling and the automatic press. Some tests build a ChapterMap through Map()
 * and read its suggestion, entries and fanfares; others go home, let time run and inspect the
 * widgets. Results are booked first, because both the map and the screen are derived from them.
 * Progress and the chosen level source carry over within a test, so later checks lean on earlier
 * bookings, and the loops that replay a win reset the player data after each pass. Entry indexes
 * count from zero, so m13 is entry 12.
 */
#include "screens/home/LevelColumn.h"

#include "engine/platform/DateTime.h"
#include "engine/ui/ScrollView.h"
#include "foundation/utils/Utils.h"
#include "kit/Typography.h"
#include "screens/home/EventBadge.h"
#include "support/HomeTest.h"
#include "support/OnScreen.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class LevelColumnTest : public HomeTest<> {
protected:
    // Builds a new map on each call from the current suite and the latest try. Building one can
    // also record an unlock, so two calls in a row may differ; keep the result when several checks
    // concern the same moment.
    ChapterMap Map() { return {*GameManager::GetLevelSuite(), GameManager::GetLastLevelTrySpec(true), false}; }

    // A long chapter in which level 12 has just been won for the first time, so the column has a way to scroll.
    void ComeHomeFromAWin() {
        WriteChapter("MC001", MainChapter(1, 20));
        GoHome();
        for (int number = 1; number <= 12; ++number)
            Book(fmt::format("m{}", number), "victory", number == 2);
        // Claiming comes before the second visit, which is kept to half a second so that the
        // caller takes over while the column is still leading the player on.
        ClaimChallenges();
        GoHome(0.5);
    }

    Ref<ScrollView> Scroll() { return Root().Find<LevelColumn>()->Find<ScrollView>(); }

    // The pictures that each entry shows beside its texts.
    std::vector<Names> Marks() {
        std::vector<Names> marks;
        for (const Ref<LevelButton>& entry : Entries()) {
            // The list is added before any image is looked at, so an entry without marks yields an
            // empty list and the result stays in step with Entries().
            Names& names = marks.emplace_back();
            for (const Ref<Image>& image : entry->Find("marks")->FindAll<Image>())
                if (image->IsShown() && image->GetSprite())
                    names.push_back(image->Name());
        }
        return marks;
    }
};

TEST_F(LevelColumnTest, ALostLevelOpensTheNextButAnAbandonedOneDoesNot) {
    WriteChapter("MC001", MainChapter(1, 4));
    Book("m1", "victory");
    Book("m2", "defeat");
    Book("m3", "abort");
    GoHome();
    EXPECT_THAT(Statuses(), ElementsAre("victory", "defeat", "abort", "locked", "special"));
    EXPECT_THAT(Marks(), ElementsAre(Names{"statusImage"}, Names{"keyImage"}, Names{}, Names{}, Names{}))
        << "a locked level is told by its face alone";
    // Locked is worked out for display: the player's record of m4 still has an empty status, which
    // is also what the column shows once the keys open the level.
    EXPECT_EQ(Player().GetLevelCompletionSpec("", "m4").status, "");
    Tap("level m4");
    EXPECT_TRUE(Shown("lockedLevelDetailCanvas"));

    GameManager::EnableInfiniKeys();
    GoHome();
    EXPECT_THAT(Statuses(), ElementsAre("victory", "defeat", "abort", "", "special"));
    EXPECT_EQ(Texts("levelNameText").back(), "next chapter already unlocked");
}

TEST_F(LevelColumnTest, VersusPrizesComeOneSkillAtATime) {
    // Each row gives the best status before the try, the result of the try, and the prizes that
    // may follow. An empty list means no fanfare: a repeated or lower result earns none, and
    // neither does a jump from victory1 to victory3. A plain "victory" counts as less than
    // victory1, so going from it to victory2 still draws from the first group.
    const struct {
        std::string before, result;
        Names prizes;
    } cases[] = {{"defeat", "victory1", {"itemzap", "shuffle", "swap"}},
                 {"victory1", "victory2", {"vzap", "hzap", "azap", "extralife"}},
                 {"victory2", "victory3", {"szap", "hvzap", "dzap", "bonusmoves5"}},
                 {"victory", "victory2", {"itemzap", "shuffle", "swap"}},
                 {"victory1", "victory3", {}},
                 {"victory1", "victory1", {}},
                 {"victory2", "victory1", {}},
                 {"victory1", "defeat", {}}};
    GameManager::SetLevelDataSource("zapbot2");
    for (const auto& [before, result, prizes] : cases) {
        LevelTrySpec levelTry("zapbot2", "v1", result);
        // The old status is set by hand on the try, so a row needs no booking and leaves nothing
        // behind for the next one.
        levelTry.oldCompletionSpec.status = before;
        const ChapterMap map(*GameManager::GetLevelSuite(), levelTry, false);
        ASSERT_EQ(map.fanfares.size(), prizes.empty() ? 0u : 1u) << before << " to " << result;
        // Which prize of the group is drawn is left open; only its membership is checked.
        for (const FanfareSpec& fanfare : map.fanfares)
            EXPECT_THAT(prizes, testing::Contains(fanfare.fanfareFlavor));
    }
}

TEST_F(LevelColumnTest, ARematchChapterNeedsEveryLevelWonAndOneAgainstTheHardZapbot) {
    GameManager::SetLevelDataSource("zapbot2");
    Book("v1", "victory2");
    Book("v2", "victory1");
    EXPECT_TRUE(Map().suggestion->click) << "a first win presses the same level again";
    Book("v2", "victory2");
    // Both levels now stand at victory2, yet the chapter stays at 1 because neither has reached
    // victory3. Raising v1 alone to victory3 is then enough.
    EXPECT_FALSE(Map().suggestion->click);
    EXPECT_EQ(Player().GetMaxUnlockedChapter("zapbot2"), 1u);

    Book("v1", "victory3");
    // This map is kept because building it is what consumes the unlock: it still carries the old
    // name for the last entry, while the next call to Map() finds no fanfares and the new name.
    const ChapterMap unlocking = Map();
    EXPECT_EQ(unlocking.suggestion->entryIndex, 2u);
    EXPECT_EQ(unlocking.entries.back().name, "unlock the next chapter!") << "named for what was open before";
    EXPECT_THAT(Map().fanfares, IsEmpty());
    EXPECT_EQ(Map().entries.back().name, "next chapter already unlocked");
    EXPECT_EQ(Player().GetMaxUnlockedChapter("zapbot2"), 2u);

    GoHome();
    Home()->LevelDataSourceChanged("zapbot2", 1);
    RunFor(1);
    ExpectFits("versus");
    // An earnedImage follows the sign of each zapbot beaten: v1 at victory3 has three, v2 at
    // victory2 has two and ends on a bare third sign.
    const Names hard{"victory1StatusImage", "earnedImage",         "victory2StatusImage",
                     "earnedImage",         "victory3StatusImage", "earnedImage"};
    const Names medium{"victory1StatusImage", "earnedImage", "victory2StatusImage", "earnedImage",
                       "victory3StatusImage"};
    EXPECT_THAT(Marks(), testing::AllOf(testing::Contains(hard), testing::Contains(medium)))
        << "a level button's marks wear a sign for each zapbot beaten";
}

// Every level of the main chapters that is there to be played shows the running event, locked or versus; the
// entries that are no level, and the other sources, show none.
TEST_F(LevelColumnTest, TheEventsBadgeStandsOnEveryMainLevelAndOnNoEntryThatIsNone) {
    // The event runs from yesterday to five days ahead, so it is under way whenever the test is
    // run.
    const DateTime now = DateTime::UtcNow();
    WriteAsset("StickerPartySpecs/test.json",
               fmt::format(R"([{{"internalName":"stickertest","startTimestamp":"{}","endTimestamp":"{}"}}])",
                           Utils::DateTimeToTimestampString(now.AddDays(-1)),
                           Utils::DateTimeToTimestampString(now.AddDays(5))));
    LevelSuiteSO chapter = MainChapter(1, 4);
    // The fourth level becomes a versus one while staying in a main chapter, and with only m1 won
    // it is also locked, so one entry covers both conditions.
    chapter.levels[3] = VersusChapter("", 4).levels[0];
    WriteChapter("MC001", chapter);
    Restart();
    Book("m1", "victory");
    GoHome();
    // Entries are fetched anew on each call, so the same lambda serves after the level source has
    // changed.
    const auto badges = [&] {
        std::vector<bool> shown;
        for (const Ref<LevelButton>& entry : Entries())
            shown.push_back(entry->GetEventBadge().IsShown());
        return shown;
    };
    EXPECT_THAT(Statuses(), ElementsAre("victory", "", "locked", "locked", "special"));
    EXPECT_THAT(badges(), ElementsAre(true, true, true, true, false));

    for (const char* source : {"zapbot2", "player"}) {
        Home()->LevelDataSourceChanged(source, 1);
        RunFor(1);
        EXPECT_THAT(badges(), testing::Each(false)) << source;
    }
}

TEST_F(LevelColumnTest, OwnLevelsAreFramedByCreateEntriesAndCanBeDeleted) {
    GoHome();
    Home()->LevelActionButtonPressed(1, "delete4realz");
    EXPECT_TRUE(log.Contains("delete4realz not allowed on non-player level"));

    Tap("#levelDataSourceDecButton");
    // A reference into the live suite: edits made here are what the next Map() sees.
    auto& levels = GameManager::GetLevelSuite()->levels;
    // The counts must ascend, because the loop below only adds levels. One create entry stands up
    // to 6 levels, two from 7 to 299, and none at 300, where the list is full. The first pair is
    // spelled out to fix the element type for the bare braces after it.
    for (const auto& [levelCount, createCount] : {std::pair{0u, 1}, {6, 1}, {7, 2}, {299, 2}, {300, 0}}) {
        while (levels.size() < levelCount)
            levels.push_back(EasyLevel(fmt::format("own{}", levels.size() + 1)).Clone());
        EXPECT_EQ(std::ranges::count(Map().entries, ChapterEntry::Kind::NewLevel, &ChapterEntry::kind), createCount);
    }
    // With own1 to own3 left there is one create entry, in front, so number 2 means own2 and the
    // texts must close up around it.
    levels.resize(3);
    Home()->LevelActionButtonPressed(2, "delete4realz");
    EXPECT_THAT(Texts("levelNameText"), ElementsAre("create a new level", "level own1", "level own3"));
    ExpectFits("own");
}

// The editor takes titles of up to 35 letters, and a player may type them as one word: the level button breaks it
// across its lines at the readable size, and shows it whole.
TEST_F(LevelColumnTest, AnOwnLevelTitledWithOneLongWordShowsItWhole) {
    GoHome();
    Tap("#levelDataSourceDecButton");
    const std::string word(35, 'W');
    GameManager::GetLevelSuite()->levels.push_back(EasyLevel(word).Clone());
    GameManager::GetLevelSuite()->levels.back()->title = word;
    Home()->LevelDataSourceChanged("player", 1);
    RunFor(1);
    const std::vector<std::string> titles = Texts("levelNameText");
    const auto shown = std::ranges::find(titles, word);
    // Has to stop the test here, since a missing title would make the index below run past the
    // entries.
    ASSERT_NE(shown, titles.end());
    const TextLayout& lines = Entries()[shown - titles.begin()]->Find("levelNameText").As<Label>()->Lines();
    // One glyph per letter shows that nothing was cut off; the next two checks rule out a single
    // line and a font shrunk below the readable size.
    EXPECT_EQ(lines.glyphs.size(), word.size());
    EXPECT_GT(lines.lineCount, 1);
    EXPECT_GE(lines.fontSize, readableSize);
    ExpectFits("a title of one long word");
}

TEST_F(LevelColumnTest, AFirstWinScrollsOnAndPressesTheNextLevel) {
    ComeHomeFromAWin();
    EXPECT_TRUE(Shown("inputBlockingPanel"));

    // The strip beside the column gives every entry an equal cell, and the cells touch.
    const Ref<Widget> strip = Shown("levelPackProgressContainer").As<Widget>();
    ASSERT_TRUE(strip);
    const std::vector<Ref<Node>> cells = strip->Children();
    ASSERT_EQ(cells.size(), Entries().size());
    // Canvas y grows upwards, so the walk starts at the strip's upper edge and each cell's lower
    // edge becomes the upper edge expected of the next. Twenty levels and the closing entry make
    // 21 cells, each a twenty-first of the strip's height.
    float top = strip->CanvasBounds().max.y;
    for (const Ref<Node>& cell : cells) {
        const Rect bounds = cell.As<Widget>()->CanvasBounds();
        EXPECT_NEAR(bounds.max.y, top, 0.01f);
        EXPECT_NEAR(bounds.Height(), strip->CanvasBounds().Height() / static_cast<float>(cells.size()), 0.01f);
        top = bounds.min.y;
    }
    // A badge is put on m12, next to the suggested level, so that the fit check also covers it in
    // the scrolled column.
    Entries()[11]->GetEventBadge().Show({Sprite("home/bubblegold")}, {Sprite("home/bubblegray")}, 1, 3);
    RunFor(1.2);
    ExpectFits("scrolled");
    RunFor(1.3);
    EXPECT_TRUE(Shown("levelDetailCanvas"));
    Tap("#cancelButton");
    EXPECT_TRUE(Entries()[12]->Find("borderImage")->IsShown());
    const float offset = Scroll()->Offset();
    EXPECT_GT(offset, 0);

    GoHome(0.1);
    EXPECT_EQ(Scroll()->Offset(), offset) << "the next visit starts where this one ended";
    Book("m12", "victory");
    // Three seconds is as long as the first win was given before its level detail was found open,
    // so an automatic press would have shown by now.
    GoHome(3);
    EXPECT_FALSE(HomeUI::AnyModalPanelActive()) << "a second win only scrolls";
    EXPECT_TRUE(Entries()[12]->IsGlowing());
    EXPECT_EQ(Entries()[12]->glowColor, Color::Clear()) << "the border pulses alone, with no halo round the button";
}

TEST_F(LevelColumnTest, WhateverInterruptsTheLeadLeavesTheColumnUsable) {
    // Cases with two taps close again what the first one opened, because the loop expects no modal
    // panel at the end.
    const std::function<void()> interruptions[] = {
        [&] { Tap("#livesButton"); },
        [&] { Tap("#helpButton"), Tap("#doneButton"); },
        [&] { Tap("#levelDataSourceButton"), Tap("#cancelButton"); },
        [&] { Tap("#levelDataSourceDecButton"); },
        [&] { GameManager::SetLanguageCode("es"); },
        [&] { Root().Find<LevelColumn>()->anyCompleteUnclaimedRewards = true; }};
    for (const auto& interrupt : interruptions) {
        ComeHomeFromAWin();
        interrupt();
        RunFor(3);
        EXPECT_FALSE(Shown("inputBlockingPanel")) << &interrupt - interruptions;
        EXPECT_FALSE(HomeUI::AnyModalPanelActive()) << &interrupt - interruptions;
        Home()->LevelDataSourceChanged("", 0);
        // Without the reset, the next pass would book m12 as a repeated win, which only scrolls
        // and leaves no press to interrupt.
        GameManager::ResetAllPlayerData();
    }
}

// A press that acts for the player takes back only the press that the column was about to make for them: a scroll
// under way goes on to the suggested level, which then glows, whether the press comes during the scroll or while
// the level is lit up just before its press.
TEST_F(LevelColumnTest, APressForThePlayerTakesBackTheAutomaticPressButNotTheScroll) {
    const std::pair<const char*, const char*> presses[] = {{"#livesButton", ""},
                                                           {"#helpButton", "#doneButton"},
                                                           {"#settingsButton", "#doneButton"},
                                                           {"#copyrightButton", "#doneButton"},
                                                           {"#rewardButton", "#doneButton"}};
    // Tells the short stage between scroll and press: the border of m13 is already shown but does
    // not pulse yet. Glowing marks the end of the lead, when no press is pending.
    const auto isLit = [&] { return Entries()[12]->Find("borderImage")->IsShown() && !Entries()[12]->IsGlowing(); };
    for (const bool whileLit : {false, true}) {
        for (const auto& [button, closeButton] : presses) {
            ComeHomeFromAWin();
            ASSERT_FALSE(isLit());
            if (whileLit) {
                ASSERT_TRUE(RunUntil(isLit, 3));
            }
            driver.Tap(button);
            // Read straight after the tap, before time runs on. While lit, the scroll is over and
            // the offset must stay put; during the scroll it must still grow.
            const float before = Scroll()->Offset();
            RunFor(3);
            if (*closeButton)
                Tap(closeButton);
            const std::string when = fmt::format("{} {}", button, whileLit ? "while lit" : "during the scroll");
            if (whileLit) {
                EXPECT_EQ(Scroll()->Offset(), before) << when;
            } else {
                EXPECT_GT(Scroll()->Offset(), before) << when;
            }
            EXPECT_TRUE(Entries()[12]->IsGlowing()) << when;
            EXPECT_FALSE(Shown("levelDetailCanvas")) << when;
            EXPECT_FALSE(Shown("inputBlockingPanel")) << when;
            Home()->LevelDataSourceChanged("", 0);
            GameManager::ResetAllPlayerData();
        }
    }
}

TEST_F(LevelColumnTest, AFanfareEarnedInTheMiddleOfAVisitOpensTheScreenAgain) {
    GoHome();
    Home()->QueueFanfare({"star", "first", ""});
    Home()->QueueFanfare({"star", "never shown", ""});
    RunFor(0.3);
    // The tap comes after 0.3 seconds, before the second fanfare has had its turn. What was
    // already shown is kept and heads the list when the screen opens again, while the one still
    // waiting is dropped.
    driver.Tap("#doneButton");

    for (const char* levelId : {"m1", "m2", "m3"})
        Book(levelId, "victory", true);
    Home()->LevelDataSourceChanged("", 1);
    RunFor(2);
    EXPECT_THAT(Texts("fanfareText"), ElementsAre("first", "new chapter unlocked!", "minigame arcade"));
    // Gathers the loose texts of the whole canvas, not just those named fanfareText, so the
    // arcade's explanation appears here as a fourth item.
    EXPECT_THAT(OnScreen::LooseTexts("fanfareCanvas"), ElementsAre("first", "new chapter unlocked!", "minigame arcade",
                                                                   "you can now collect tokens and play minigames!"))
        << "the screen says only its fanfares";
    EXPECT_EQ(Texts("levelNameText").back(), "unlock the next chapter!") << "named for what was open before";
    EXPECT_TRUE(Shown("arcadeButton"));
    Tap("#doneButton");
    RunFor(3);
    // Once the fanfares are closed the column resumes its lead, this time to the special entry
    // that unlocks the next chapter.
    EXPECT_TRUE(Shown("specialLevelDetailCanvas"));
}

} // namespace
} // namespace flonk
