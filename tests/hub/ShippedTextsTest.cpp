#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "editor/config/GoalMenu.h"
#include "engine/BuildInfo.h"
#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "hub/language/LanguageManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "support/GameTest.h"

// Every text that the game looks up, gathered from the three places where texts are written: the calls in the code
// that localise a text written on the spot, the text fields of the data assets, and the sentences and names that the
// game puts together from pieces. Each must have its line in the English table, and every English line its
// translation in each of the other tables.
namespace flonk {
namespace {

using namespace testing;
namespace fs = std::filesystem;

using Inventory = std::map<std::string, std::string>; // text -> where it was found

// The calls that look up a text given in their arguments. The widget builders take a name first, and that is no text.
const std::set<std::string> localisingCalls{"Localize",
                                            "LocalizeNewlineString",
                                            "LocalizeEmbeddedNumberString",
                                            "LocalizeEmbeddedNumberNewlineString",
                                            "Subtitle",
                                            "SetLocalizedText",
                                            "LabeledRow",
                                            "OverrideDefaultString",
                                            "Disable",
                                            "Title",
                                            "Text",
                                            "Caption",
                                            "Paragraph",
                                            "Button",
                                            "Switch",
                                            "Field"};
const std::set<std::string> namedFirst{"Title", "Text", "Caption", "Paragraph", "Button", "Switch", "Field"};

// The fields of data assets that hold texts for the player, wherever they are. A new kind of text joins here.
const std::vector<std::string> dataTextFields{"title",
                                              "text",
                                              "info",
                                              "desc",
                                              "detail",
                                              "guide",
                                              "displayName",
                                              "prizeDisplayName",
                                              "festDisplayName",
                                              "festItemDisplayName",
                                              "festItemDisplayNamePlural"};

// The data texts that are shown as they stand, in every language: a powerup's description, held down in a level.
const std::set<std::pair<std::string, std::string>> dataTextsAsTheyStand{{"Powerups", "desc"}};

// The folders of code whose texts the player never sees.
const std::set<std::string> unseenFolders{"engine", "developer"};

std::string TableForm(std::string text) {
    return Text::Replace(Text::Replace(text, "\\n", " "), "\n", " ");
}

std::string Unescape(const std::string& literal) {
    std::string text;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            const char escaped = literal[++i];
            text += escaped == 'n' ? '\n' : escaped;
        } else {
            text += literal[i];
        }
    }
    return text;
}

bool LooksLikeText(const std::string& text) {
    static const std::regex identifier("[a-z]+[A-Z][A-Za-z0-9]*");
    return std::ranges::any_of(text, [](char c) { return c >= 'a' && c <= 'z'; }) &&
           !std::regex_match(text, identifier) && text.find("{}") == std::string::npos;
}

// The source without its comments, with string literals left whole.
std::string WithoutComments(const std::string& source) {
    std::string kept;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '"' || source[i] == '\'') {
            const char quote = source[i];
            size_t end = i + 1;
            while (end < source.size() && source[end] != quote)
                end += source[end] == '\\' ? 2 : 1;
            kept.append(source, i, end + 1 - i);
            i = end;
        } else if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i) - 1;
        } else {
            kept += source[i];
        }
    }
    return kept;
}

// The literals among a call's arguments that stand whole: a piece joined to others with + is no text of its own.
void AddCallTexts(const std::string& source, size_t open, bool skipFirst, const std::string& where, Inventory& found) {
    int depth = 0;
    unsigned argument = 0;
    for (size_t i = open; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0)
                return;
        } else if (c == ',' && depth == 1)
            ++argument;
        else if (c == '\'')
            i = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2));
        else if (c == '"') {
            // Literals that stand side by side are one text, as the compiler joins them.
            std::string text;
            size_t end = i;
            for (size_t start = i; source[start] == '"'; start = source.find_first_not_of(" \n", end + 1)) {
                end = start + 1;
                while (source[end] != '"')
                    end += source[end] == '\\' ? 2 : 1;
                text += Unescape(source.substr(start + 1, end - start - 1));
            }
            const size_t before = source.find_last_not_of(" \n", i - 1);
            const size_t after = source.find_first_not_of(" \n", end + 1);
            const bool joined = source[before] == '+' || source[after] == '+';
            if (!joined && !(skipFirst && argument == 0) && LooksLikeText(text))
                found.emplace(TableForm(text), where);
            i = end;
        }
    }
}

void AddSourceTexts(Inventory& found) {
    static const std::regex call(R"((^|[^A-Za-z0-9_])([A-Z][A-Za-z]*)(?=\())");
    // Texts that are drawn at random are kept in tables named so.
    static const std::regex titleList(R"([A-Za-z]+(TitleList|Titles)\[\]\s*=\s*\{)");
    const fs::path src = fs::path(BuildInfo::SourceFolder()) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = fs::relative(entry.path(), src);
        if (!entry.is_regular_file() || unseenFolders.contains(relative.begin()->string()))
            continue;
        std::stringstream read;
        read << std::ifstream(entry.path()).rdbuf();
        const std::string source = WithoutComments(read.str());
        for (std::sregex_iterator it(source.begin(), source.end(), titleList), end; it != end; ++it)
            AddCallTexts(source, it->position() + it->length() - 1, false, relative.string(), found);
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            const std::string name = (*it)[2];
            if (localisingCalls.contains(name))
                AddCallTexts(source, it->position(2) + name.size(),
                             namedFirst.contains(name) || name == "SetLocalizedText", relative.string(), found);
        }
    }
}

// A label given a literal text shows it in English whatever the language.
std::string UnlookedUpTexts() {
    static const std::regex setText(R"re(SetText\("((?:[^"\\]|\\.)*[a-z](?:[^"\\]|\\.)*)"\))re");
    std::string found;
    const fs::path src = fs::path(BuildInfo::SourceFolder()) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = fs::relative(entry.path(), src);
        if (!entry.is_regular_file() || unseenFolders.contains(relative.begin()->string()))
            continue;
        std::stringstream read;
        read << std::ifstream(entry.path()).rdbuf();
        const std::string source = read.str();
        for (std::sregex_iterator it(source.begin(), source.end(), setText), end; it != end; ++it)
            found += "\n  " + (*it)[1].str() + "    (" + relative.string() + ")";
    }
    return found;
}

void AddDataTexts(Inventory& found) {
    const fs::path assets = BuildInfo::AssetFolder();
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        const std::string file = fs::relative(entry.path(), assets).string();
        std::stringstream read;
        read << std::ifstream(entry.path()).rdbuf();
        const std::string json = read.str();
        for (const std::string& field : dataTextFields) {
            if (dataTextsAsTheyStand.contains({fs::path(file).begin()->string(), field}))
                continue;
            const std::regex keyAndText("\"" + field + R"re("\s*:\s*"((?:[^"\\]|\\.)*)")re");
            const std::sregex_iterator end;
            for (std::sregex_iterator it(json.begin(), json.end(), keyAndText); it != end; ++it) {
                const std::string text = Unescape((*it)[1]);
                if (!LooksLikeText(text))
                    continue;
                found.emplace(TableForm(text), file);
                if (field == "festDisplayName")
                    found.emplace("it's the flOnk! " + text + "!", file);
            }
        }
    }
}

struct Table {
    std::map<unsigned, std::string> texts;
    std::map<std::string, unsigned> ids;
};

Table ReadTable(const std::string& code) {
    Table table;
    const LanguageData data(Resources::LoadText("LanguageData/" + code + ".tsv").value_or(""));
    for (const auto& [id, text] : data.Entries()) {
        table.texts[id] = text;
        table.ids[text] = id;
    }
    return table;
}

const std::vector<std::string> translations{"es", "ru", "x-pig-latin"};

class ShippedTextsTest : public GameTest {
protected:
    // Every goal of the editor is offered.
    ShippedTextsTest() { GameManager::EnableInfiniKeys(); }

    // The texts that the game composes, caught as they are looked up in a language whose table is empty.
    Inventory ComposedTexts() {
        WriteAsset("LanguageData/x-pig-latin.tsv", "");
        Restart();
        GameManager::EnableInfiniKeys();
        GameManager::SetLanguageCode("x-pig-latin");
        GameManager::GetLanguageManager().TakeUntranslated();
        for (const ItemKind& kind : ItemKinds())
            for (const bool plural : {false, true}) {
                ItemThemeManager::GetItemDisplayName(std::string(kind.flavor), plural, false);
                ItemThemeManager::GetItemGoalDisplayName(std::string(kind.flavor), plural, false);
            }
        const GoalMenu menu;
        for (const GoalConfig& goal : menu.Entries())
            for (const unsigned count : {1u, 2u})
                for (const bool versus : {false, true})
                    LevelDataManager::GetLevelGoalText(goal.goalFlavor, count, versus);
        Inventory composed;
        for (const std::string& text : GameManager::GetLanguageManager().TakeUntranslated())
            composed.emplace(TableForm(text), "composed");
        return composed;
    }
};

TEST_F(ShippedTextsTest, EveryTextHasItsEnglishLineAndEveryLineItsTranslations) {
    const Table english = ReadTable("en");
    std::map<std::string, Table> tables;
    for (const std::string& code : translations)
        tables[code] = ReadTable(code);

    Inventory texts;
    AddSourceTexts(texts);
    AddDataTexts(texts);
    texts.merge(ComposedTexts());
    EXPECT_THAT(texts, Contains(Key("zap 2 red items")));
    EXPECT_THAT(texts, Contains(Key("feed 1 item to magnets")));

    if (const std::string unlookedUp = UnlookedUpTexts(); !unlookedUp.empty())
        ADD_FAILURE() << "These texts are shown without Localize or SetLocalizedText:" << unlookedUp;

    std::string missing;
    for (const auto& [text, where] : texts)
        if (!english.ids.contains(text))
            missing += "\n  " + text + "    (" + where + ")";
    if (!missing.empty())
        ADD_FAILURE() << "These texts need a line in assets/LanguageData/en.tsv, and its translations:" << missing;

    for (const std::string& code : translations) {
        const Table& table = tables[code];
        std::string untranslated;
        for (const auto& [id, text] : english.texts)
            if (!table.texts.contains(id))
                untranslated += "\n  " + std::to_string(id) + "\t" + text;
        if (!untranslated.empty())
            ADD_FAILURE() << "assets/LanguageData/" << code << ".tsv lacks:" << untranslated;
    }
}

// A number goes where the lone 2 stands, and markup must survive translation.
TEST_F(ShippedTextsTest, TranslationsKeepTheNumbersAndTagsOfTheirEnglish) {
    static const std::regex loneTwo(R"(\b2\b)"), tag("<[^>]*>");
    const auto count = [](const std::string& text, const std::regex& pattern) {
        return std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
    };
    const Table english = ReadTable("en");
    for (const std::string& code : translations)
        for (const auto& [id, text] : ReadTable(code).texts) {
            const std::string& source = english.texts.contains(id) ? english.texts.at(id) : text;
            EXPECT_EQ(count(text, loneTwo), count(source, loneTwo)) << code << " " << id << " " << text;
            EXPECT_EQ(count(text, tag), count(source, tag)) << code << " " << id << " " << text;
        }
}

// The English is American, in the levels' names as much as in the pieces' and the goals'.
TEST_F(ShippedTextsTest, TheEnglishSpellsTheAmericanWay) {
    static const std::regex british(R"(colour|harbour|favour|neighbour|grey|centre|kerb|chequer|mould|metre)",
                                    std::regex::icase);
    for (const auto& [id, text] : ReadTable("en").texts)
        EXPECT_FALSE(std::regex_search(text, british)) << id << " " << text;
}

// The game is played with the mouse, so no text asks the player to tap or touch. The one "taps" is a level's name
// for its emitters, as water taps.
TEST_F(ShippedTextsTest, TheTextsSpeakOfTheMouse) {
    const std::set<std::string> names{"taps"};
    for (const auto& [code, touchWords] :
         {std::pair("en", std::regex(R"(\b(tap|taps|tapping|tapped|touch|touches|touching)\b)", std::regex::icase)),
          {"es", std::regex(R"(\b(toca|tocar|tocando|toque|toques)\b)", std::regex::icase)},
          {"ru", std::regex("косн|касан|палец|пальц")}})
        for (const auto& [id, text] : ReadTable(code).texts)
            EXPECT_FALSE(std::regex_search(text, touchWords) && !names.contains(text))
                << code << " " << id << " " << text;
}

// The editor matches a level's goal rows by their names, so no two may read alike in any language.
TEST_F(ShippedTextsTest, TheEditorsGoalNamesStayDistinctInEveryLanguage) {
    for (const std::string code : {"en", "es", "ru", "x-pig-latin"}) {
        GameManager::SetLanguageCode(code);
        const GoalMenu menu;
        std::map<std::string, std::string> flavorOf;
        for (const GoalConfig& goal : menu.Entries())
            EXPECT_TRUE(flavorOf.emplace(goal.displayName, goal.goalFlavor).second)
                << code << ": " << goal.goalFlavor << " and " << flavorOf[goal.displayName] << " both read "
                << goal.displayName;
        EXPECT_GE(flavorOf.size(), 57u) << code;
    }
}

// The zapbot's goals for each skill are put where the language puts its number.
TEST_F(ShippedTextsTest, SkillCountsStandWhereEachLanguageWritesItsNumber) {
    for (const auto& [code, line] : {std::pair("en", "goal: be the first to zap 40 <color=#888888>/</color> 50 spots"),
                                     {"es", "objetivo: adelántate y revienta 40 <color=#888888>/</color> 50 casillas"},
                                     {"ru", "цель: успей первым — выбей клетки: 40 <color=#888888>/</color> 50"}}) {
        GameManager::SetLanguageCode(code);
        EXPECT_EQ(LevelDataManager::GetZapbot1GenericLevelGoalSummaryText({"40", "50"}), line);
    }
}

} // namespace
} // namespace flonk
