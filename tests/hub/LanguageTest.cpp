/*
 * Checks how English texts are looked up in the language tables, how numbers are put into them,
 * and how labels follow a change of language. LanguageTest replaces the shipped tables with short
 * ones full of odd lines, while ShippedLanguageTest reads the real ones and guards their content.
 * An English text leads to an id, and the id to the text of the active language. Texts that find
 * no translation are collected until they are taken, which lets a test demand that there are none.
 */
#include <map>
#include <set>

#include "driver/Driver.h"
#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "engine/ui/Label.h"
#include "hub/HubTest.h"
#include "hub/language/LanguageLocalizer.h"
#include "hub/language/LanguageManager.h"
#include "hub/language/Localize.h"
#include "screens/settings/LanguageButton.h"
#include "screens/settings/LanguageUI.h"

namespace flonk {
namespace {

using namespace testing;

class LanguageTest : public HubTest {
protected:
    LanguageTest() {
        HideShippedAssets("LanguageData");
        // The table is untidy on purpose. The carriage return after "done" and the doubled tab
        // before "2 moves" must not keep those texts from being found, while a line whose id is no
        // number gives no entry, so "no id" counts as untranslated.
        WriteAsset("LanguageData/en.tsv",
                   "# a comment\n1\tdone\r\nx\tno id\n2\t\t2 moves\n3\t1 move\n4\tplay again\n5\tonly english\n");
        // Id 1 comes twice and the later line wins, giving "listo". The last line has one tab too
        // many and is dropped, which leaves "only english" without a translation.
        WriteAsset("LanguageData/es.tsv",
                   "1\tfin\n1\tlisto\n2\t2 jugadas de 12\n3\tuna jugada\n4\tjugar otra vez\n5\ttoo\tmany\n");
        WriteAsset("LanguageData/ru.tsv", "1\tготово\n2\tходы: 2, ход2 и 2й\n");
        Restart();
    }

    static LanguageManager& Languages() { return GameManager::GetLanguageManager(); }
};

TEST_F(LanguageTest, TextsAreTranslatedByIdAndFallBackToEnglish) {
    GameManager::SetLanguageCode("es");
    EXPECT_EQ(Localize("done"), "listo");
    // The text is looked up with its line break read as a space. If no translation is found, it
    // comes back with the break still in it.
    EXPECT_EQ(Languages().LocalizeNewlineString("play\nagain"), "jugar otra vez");
    EXPECT_EQ(Languages().LocalizeNewlineString("only\nenglish"), "only\nenglish");
    EXPECT_EQ(Localize("no id"), "no id");
    EXPECT_EQ(Localize(""), "");
    // With true, a text that only the English table holds is enough. With false, the active
    // language must have it.
    EXPECT_TRUE(Languages().LocalizedStringExists("only english", true));
    EXPECT_FALSE(Languages().LocalizedStringExists("only english", false));
    // Each text is reported once, however often it was asked for, and the empty text is left out.
    // Reporting also empties the list, so the call below finds nothing.
    EXPECT_THAT(Driver().Run("screen"), HasSubstr(R"("untranslated":["no id","only english"])"));
    EXPECT_THAT(Languages().TakeUntranslated(), IsEmpty());

    // Pig latin is accepted as a language, but no table for it exists here, so "done" stays as it
    // is. A code that looks like a path is turned down and English becomes active.
    for (const auto& [code, active] : {std::pair("x-pig-latin", "x-pig-latin"), {"../es", "en"}}) {
        GameManager::SetLanguageCode(code);
        EXPECT_EQ(Languages().GetActiveLanguageCode(), active);
        EXPECT_EQ(Localize("done"), "done");
    }
}

TEST_F(LanguageTest, OnlyALoneTwoGivesWayToTheNumber) {
    EXPECT_EQ(Localize("1 move", "2 moves", 1200), "1,200 moves");
    // Without a singular text to choose, a count of 1 is still put into the plural text.
    EXPECT_EQ(Localize("2 moves", 1), "1 moves");
    GameManager::SetLanguageCode("es");
    EXPECT_EQ(Localize("1 move", "2 moves", 1), "una jugada");
    // Only the 2 that stands alone is replaced; the one inside 12 stays.
    EXPECT_EQ(Localize("1 move", "2 moves", 0), "0 jugadas de 12");
    GameManager::SetLanguageCode("ru");
    // Cyrillic letters count as letters too, so the 2 in "ход2" and in "2й" is left alone.
    EXPECT_EQ(Localize("2 moves", 7), "ходы: 7, ход2 и 2й");
}

TEST_F(LanguageTest, OnAprilFirstEnglishTurnsToPigLatinForThosePastChapterOne) {
    constexpr double day = 24 * 60 * minute;
    // The test clock starts on 15 January 2027, as the export names in the level library tests
    // show. 76 days later, 16 in January, 28 in February, 31 in March and 1 more, it is April 1.
    Restart(76 * day);
    EXPECT_EQ(Languages().GetActiveLanguageCode(), "en");
    Player().SetMaxUnlockedChapter("", 2);
    // Spanish is a choice that holds on this day. Pig latin takes over from English, whether
    // English was chosen or nothing was.
    for (const auto& [chosen, active] : {std::pair("es", "es"), {"", "x-pig-latin"}, {"en", "x-pig-latin"}}) {
        GameManager::SetLanguageCode(chosen);
        Restart();
        EXPECT_EQ(Languages().GetActiveLanguageCode(), active);
    }
    // One more day makes it April 2. English is still the choice from the last round, and plain
    // English is back.
    Restart(day);
    EXPECT_EQ(Languages().GetActiveLanguageCode(), "en");
}

TEST_F(LanguageTest, LabelsFollowTheLanguageHiddenOrNotUnlessGivenAnotherText) {
    const auto hidden = Root().AddHidden("card");
    const auto listed = hidden->Add<Label>("listed", "done");
    const auto localizer = hidden->Add<LanguageLocalizer>("localizer", std::vector{listed});
    const auto single = hidden->Add<Label>("single");
    const auto taken = Root().Add<Label>("taken");
    SetLocalizedText(single, "play again");
    // Setting a second text replaces the first, so the label follows "done" from here on. A plain
    // SetText, as for "ada" below, ends the following altogether.
    SetLocalizedText(single, "done");
    SetLocalizedText(taken, "done");
    taken->SetText("ada");

    GameManager::SetLanguageCode("ru");
    EXPECT_EQ(listed->Text(), "готово");
    // This changes the English text the label is translated from, not just what it shows now. The
    // check waits for Spanish because the Russian table has no "play again".
    localizer->OverrideDefaultString("done", "play again");
    GameManager::SetLanguageCode("es");
    EXPECT_THAT((std::vector{listed->Text(), single->Text(), taken->Text()}),
                ElementsAre("jugar otra vez", "listo", "ada"));
}

TEST_F(LanguageTest, ALocalizerThatIsShortOfALabelTranslatesNothingAndOverridesNothing) {
    GameManager::SetLanguageCode("es");
    const auto label = Root().Add<Label>("label", "done");
    // One null label is enough to stop the whole localizer, so the good label beside it keeps its
    // English text as well.
    const auto localizer = Root().Add<LanguageLocalizer>("short", std::vector<Ref<Label>>{label, nullptr});
    GameManager::SetLanguageCode("ru");
    EXPECT_EQ(label->Text(), "done");
    localizer->OverrideDefaultString("done", "play again");
    EXPECT_EQ(label->Text(), "done");
    EXPECT_TRUE(log.Contains("LanguageLocalizer.OverrideDefaultString short array mismatch, override skipped 1 != 2"));
}

TEST_F(LanguageTest, ThePickerSwitchesAtOnceAndLightsTheChoice) {
    const auto picker = Root().Add<LanguageUI>("picker");
    const auto buttons = picker->FindAll<LanguageButton>();
    // English is active at first, so the color of the first button is the one that marks the
    // choice.
    const Color lit = buttons[0]->GetColor();
    Driver driver;
    driver.Wait(0.5);
    driver.Run("tap Español");
    EXPECT_NE(buttons[0]->GetColor(), lit);
    EXPECT_EQ(buttons[1]->GetColor(), lit);
    // The button is found by its new text, so this works only if the open picker has translated
    // itself.
    driver.Run("tap listo");
    EXPECT_FALSE(picker->IsShown());
}

using ShippedLanguageTest = GameTest;

TEST_F(ShippedLanguageTest, NoEnglishIdOrTextIsUsedTwice) {
    const LanguageData english(Resources::LoadText("LanguageData/en.tsv").value());
    // Starting with 0 in the set makes an entry with id 0 fail just as a repeated id does.
    std::set<unsigned> ids{0};
    std::set<std::string> texts;
    for (const auto& [id, text] : english.Entries())
        EXPECT_TRUE(ids.insert(id).second && texts.insert(text).second) << id << " " << text;
    // An empty table would pass the loop above, so one known text is asked for as well.
    EXPECT_THAT(texts, Contains("zap 2 red items"));
}

// The tables are merged line by line, keeping both sides, so a text changed on two branches at once can come back
// twice under its id, the stale line winning or not by where it landed. Translations may repeat a text, never an id.
TEST_F(ShippedLanguageTest, NoTranslationHoldsAnIdTwice) {
    for (const std::string code : {"es", "ru"}) {
        const LanguageData table(Resources::LoadText("LanguageData/" + code + ".tsv").value());
        std::set<unsigned> ids;
        for (const auto& [id, text] : table.Entries())
            EXPECT_TRUE(ids.insert(id).second) << code << " " << id << " " << text;
        EXPECT_GT(ids.size(), 1000u) << code;
    }
}

// A chapter is titled by its own name and what it brings, "stone garden: staged blocker", and the source button shows
// the two on two lines. Each language names both. A part that is a text of its own (a kind, a level's title) reads as
// that text does, and a part that several chapters share reads alike in each of them. No title is left in English.
TEST_F(ShippedLanguageTest, EveryChapterIsNamedInFullInEveryLanguage) {
    // Reads just the title, so the levels in each file need not be loaded.
    struct SuiteTitle {
        std::string title;
        void Fields(FieldVisitor& field) { field("title", title); }
    };
    // Both separators end up as a line break, so a translation may part its two halves by either
    // one.
    const auto parts = [](const std::string& title) { return Text::Split(Text::Replace(title, ": ", "\n"), '\n'); };
    std::vector<std::string> titles;
    for (const std::string& name : Resources::List("Levels"))
        titles.push_back(Resources::Load<SuiteTitle>("Levels/" + name)->title);
    // The count is exact, so adding or removing a chapter file means changing this number.
    ASSERT_EQ(titles.size(), 85u);

    LanguageManager& languages = GameManager::GetLanguageManager();
    for (const std::string code : {"es", "ru", "x-pig-latin"}) {
        GameManager::SetLanguageCode(code);
        // Throws away what was collected before, so that the check at the end of the round speaks
        // of this language alone.
        languages.TakeUntranslated();
        std::map<std::string, std::string> sharedParts;
        for (const std::string& title : titles) {
            const std::vector<std::string> english = parts(title), translated = parts(Localize(title));
            ASSERT_EQ(english.size(), 2u) << title;
            ASSERT_EQ(translated.size(), 2u) << code << " " << title << " reads " << Localize(title);
            for (std::size_t i = 0; i < english.size(); ++i) {
                EXPECT_FALSE(translated[i].empty()) << code << " " << title;
                // A part known only in English passes this condition too, but Localize then
                // reports it as untranslated and the check after the loop fails.
                if (languages.LocalizedStringExists(english[i], true)) {
                    EXPECT_EQ(translated[i], Localize(english[i])) << code << " " << title;
                }
                // The first chapter with this part sets its translation. If the part is known
                // already, emplace leaves the map as it is and returns the older entry to compare
                // with.
                const auto [known, isNew] = sharedParts.emplace(english[i], translated[i]);
                EXPECT_EQ(known->second, translated[i]) << code << " " << title;
            }
        }
        EXPECT_THAT(languages.TakeUntranslated(), testing::IsEmpty()) << code;
    }
}

} // namespace
} // namespace flonk
