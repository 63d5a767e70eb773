// Every kind of item is in every place where the game meets kinds, unless its registration says that it stays out of
// one; and no place names a kind that nobody registers. Each failure names the kind and the place that lacks it.
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "editor/config/EditorFeatures.h"
#include "editor/config/GoalMenu.h"
#include "editor/config/SpotMenu.h"
#include "editor_panels/FlavorLists.h"
#include "engine/BuildInfo.h"
#include "engine/data/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/language/LanguageData.h"
#include "hub/language/LanguageManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "hub/themes/KindTraits.h"
#include "items/Item.h"
#include "items/ItemTemplates.h"
#include "items/devices/ZapGunItem.h"
#include "sim/BoardSim.h"
#include "sim/BoardSimState.h"
#include "soak/RandomLevel.h"
#include "support/BoardTest.h"
#include "support/MixedLevels.h"

namespace flonk {
namespace {

bool Omits(const RegisteredItemKind& kind, unsigned place) {
    return (kind.traits.omits & place) != 0;
}

// The kinds that have a template and a place on the board.
std::vector<RegisteredItemKind> Pieces() {
    std::vector<RegisteredItemKind> pieces;
    std::ranges::copy_if(RegisteredItemKinds(), std::back_inserter(pieces),
                         [](const RegisteredItemKind& kind) { return !Omits(kind, kindOmits::pellet); });
    return pieces;
}

// One shipped language's table: its texts by id, and for English the ids by text.
struct Table {
    std::string code;
    std::map<unsigned, std::string> texts;
    std::map<std::string, unsigned> ids;
};

std::vector<Table> ShippedTables() {
    std::vector<Table> tables;
    for (const std::string& code : LanguageManager::GetLanguageCodes()) {
        Table& table = tables.emplace_back(Table{code});
        const LanguageData data(Resources::LoadText("LanguageData/" + code + ".tsv").value_or(""));
        for (const auto& [id, text] : data.Entries()) {
            table.texts[id] = text;
            table.ids[text] = id;
        }
    }
    return tables;
}

// The tables that lack an English text, or its translation, as "en, es".
std::string TablesLacking(const std::string& english, const std::vector<Table>& tables) {
    const auto inEnglish = std::ranges::find(tables, "en", &Table::code);
    const auto id = inEnglish == tables.end() ? 0u : inEnglish->ids.contains(english) ? inEnglish->ids.at(english) : 0u;
    std::string lacking;
    for (const Table& table : tables)
        if (id == 0 || !table.texts.contains(id))
            lacking += (lacking.empty() ? "" : ", ") + table.code;
    return lacking;
}

// The names that a language truly writes as the English does, each with its reason. Any other translation that copies
// the English is a line that nobody translated.
const std::map<std::pair<std::string, std::string>, std::string> sameAsEnglish = {
    {{"es", "twingot"}, "a name made up for the piece, which the glossary keeps in Spanish"},
    {{"es", "twingots"}, "its plural"},
};

// The tables whose line for an English text is a copy of it, as "es, ru", but for those written down above. Each one
// that is written down and used is put in `used`.
std::string TablesCopying(const std::string& english, const std::vector<Table>& tables,
                          std::set<std::pair<std::string, std::string>>& used) {
    const auto inEnglish = std::ranges::find(tables, "en", &Table::code);
    if (inEnglish == tables.end() || !inEnglish->ids.contains(english))
        return "";
    const unsigned id = inEnglish->ids.at(english);
    std::string copying;
    for (const Table& table : tables) {
        if (table.code == "en" || !table.texts.contains(id) || table.texts.at(id) != english)
            continue;
        if (sameAsEnglish.contains({table.code, english}))
            used.insert({table.code, english});
        else
            copying += (copying.empty() ? "" : ", ") + table.code;
    }
    return copying;
}

class KindRecipeTest : public BoardTest {
protected:
    // Every goal and every kind of the editor is offered.
    static void UnlockEverything() { GameManager::EnableInfiniKeys(); }

    // Every item theme as the game reads it from its file, with the default theme's pieces shared where it says so.
    struct ThemeFile {
        std::string path;
        std::string json;
        ItemThemeData theme;
    };
    static std::vector<ThemeFile> ThemeFiles() {
        const ItemThemeData* defaultTheme = GameManager::GetItemThemeManager().GetItemThemeData("");
        std::vector<ThemeFile> files;
        for (const std::string& name : Resources::List("ItemThemes")) {
            ThemeFile& file = files.emplace_back(ThemeFile{"ItemThemes/" + name + ".json"});
            file.json = Resources::LoadText(file.path).value_or("");
            const auto theme = Resources::Load<ItemThemeData>("ItemThemes/" + name);
            EXPECT_TRUE(theme && !file.json.empty()) << "assets/" << file.path << " cannot be read";
            if (theme && defaultTheme) {
                file.theme = *theme;
                file.theme.ShareWith(*defaultTheme);
            }
        }
        EXPECT_GE(files.size(), 3u) << "the item themes are not where the game looks for them";
        return files;
    }
};

// A kind that stays out of a place escapes whatever is checked there, so the places that kinds stay out of are few, and
// each is written down here with its reason. Those that the editor offers from the start are held by the editor's own
// test below, both ways.
TEST_F(KindRecipeTest, EveryKindStaysOutOfThePlacesWrittenDownForItAndNoOthers) {
    using namespace kindOmits;
    const std::map<std::string, unsigned> written = {
        {"symbol", icon | goal | soak | mixed},   // every board is made of it, and a level asks for its colours
        {"noitem", name | editor | soak | mixed}, // an empty cell's stand-in
        {"randomitem", goal | editor | mixed},    // it is another kind by the time anyone plays it
        {"trackcarflag", name | icon | editor | soak | mixed}, // its track car lays it
        {"trolleystation", goal | soak | mixed},               // its trolley lays it
        {"festitem", themes | name | editor | soak | mixed},   // the running fest gives it
        {"firecrackerpellet", pellet}, // what firecrackers and glitter poppers fire is only a picture
        {"glitterpellet", pellet},
    };
    const struct {
        unsigned bit;
        const char *place, *cost;
    } places[] = {
        {themes, "the themes", "leaves its vocabulary line, template and icon unchecked"},
        {name, "the names", "leaves its names, its goal and its glossary words unchecked"},
        {goal, "the goals", "leaves its goal menu entry, verb and goal sentences unchecked"},
        {editor, "the editor",
         "leaves its editor row, its pictures, the colour that it registers and its look-ahead unchecked"},
        {soak, "the soak", "keeps it out of the random levels that the soak plays"},
        {mixed, "the mixed levels", "keeps it out of the levels that every test bot and the zapbot play to an end"},
        {icon, "the icons", "leaves its icon unchecked"},
        {pellet, "the pieces", "keeps it out of nearly every check: it has no template, and is only a picture"},
    };
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        const auto entry = written.find(kind.flavor);
        const unsigned expected = entry == written.end() ? 0 : entry->second;
        for (const auto& place : places) {
            if ((kind.traits.omits & place.bit) == (expected & place.bit))
                continue;
            if (expected & place.bit)
                ADD_FAILURE() << kind.flavor << " no longer stays out of " << place.place << ": strike that from the "
                              << "places written down for it here";
            else
                ADD_FAILURE() << kind.flavor << " stays out of " << place.place << " (its .omits in "
                              << "items/ItemTemplates.cpp), which " << place.cost << ": give it its place there, or "
                              << "write the omission down here with the reason that it cannot have one";
        }
    }
}

TEST_F(KindRecipeTest, EveryKindHasItsVocabularyEntryTemplateAndIconInEveryTheme) {
    const ItemThemeManager& themes = GameManager::GetItemThemeManager();
    const ItemThemeData* defaultTheme = themes.GetItemThemeData("");
    ASSERT_TRUE(defaultTheme);
    const std::string defaultThemeFile = Resources::LoadText("ItemThemes/default.json").value_or("");
    const std::vector<ThemeFile> themeFiles = ThemeFiles();
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        if (Omits(kind, kindOmits::themes))
            continue;
        const ItemKind* entry = FindItemKind(kind.flavor);
        if (!entry) {
            ADD_FAILURE() << kind.flavor << " has no line in the item vocabulary (hub/themes/ItemVocabulary.cpp)";
            continue;
        }
        if (!Omits(kind, kindOmits::pellet)) {
            EXPECT_FALSE(entry->templateField.empty())
                << kind.flavor << " has no template key in the item vocabulary (hub/themes/ItemVocabulary.cpp)";
            const ObjectTemplate* given = defaultTheme->GetItemTemplate(kind.flavor);
            EXPECT_EQ(given ? given->name : "no template", "item." + kind.flavor)
                << kind.flavor << ": assets/ItemThemes/default.json does not give \"item." << kind.flavor
                << "\" under \"" << entry->templateField << "\"";
            for (const ThemeFile& file : themeFiles)
                EXPECT_TRUE(file.theme.GetItemTemplate(kind.flavor))
                    << kind.flavor << " has no template in the theme assets/" << file.path;
        }
        if (Omits(kind, kindOmits::icon))
            continue;
        if (entry->spriteField.empty()) {
            ADD_FAILURE() << kind.flavor << " has no icon key in the item vocabulary (hub/themes/ItemVocabulary.cpp)";
            continue;
        }
        const std::regex iconKey("\"" + std::string(entry->spriteField) + R"re("\s*:\s*"items/)re" + kind.flavor +
                                 "\"");
        EXPECT_TRUE(std::regex_search(defaultThemeFile, iconKey))
            << kind.flavor << ": assets/ItemThemes/default.json does not give \"items/" << kind.flavor << "\" under \""
            << entry->spriteField << "\"";
        for (const ThemeFile& file : themeFiles)
            EXPECT_TRUE(file.theme.GetItemFlavorSprite(kind.flavor))
                << kind.flavor << " has no icon in the theme assets/" << file.path
                << " (the theme names none, or one that assets/art/items/*.py does not draw)";
    }
}

TEST_F(KindRecipeTest, NoVocabularyEntryOrThemeKeyNamesAKindThatNobodyRegisters) {
    std::set<std::string> registered, keys = {"itemThemeName", "sharesDefaultPieces"};
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        registered.insert(kind.flavor);
    for (const ItemKind& entry : ItemKinds()) {
        EXPECT_TRUE(registered.contains(std::string(entry.flavor)))
            << "the item vocabulary names " << entry.flavor << ", which no kind registers (items/ItemTemplates.cpp)";
        if (registered.contains(std::string(entry.flavor)))
            keys.insert({std::string(entry.templateField), std::string(entry.spriteField)});
    }
    for (const char* color : {"Red", "Orange", "Yellow", "Green", "Blue", "Purple", "White", "Gray"})
        keys.insert(std::string("itemColor") + color + "Sprite");

    static const std::regex key(R"re("([^"]+)"\s*:)re");
    for (const ThemeFile& file : ThemeFiles())
        for (std::sregex_iterator it(file.json.begin(), file.json.end(), key), end; it != end; ++it)
            EXPECT_TRUE(keys.contains((*it)[1]))
                << "the theme assets/" << file.path << " has the key " << (*it)[1] << ", which no kind has";
}

// A theme may share the default theme's plain pieces or draw its own, but not some of each: a board would mix them.
TEST_F(KindRecipeTest, EveryThemeThatDrawsPlainPiecesOfItsOwnDrawsEveryColour) {
    for (const ThemeFile& file : ThemeFiles()) {
        if (file.json.find("\"itemColor") == std::string::npos)
            continue;
        for (std::string color : Board::GetBaseItemColors()) {
            const Sprite sprite = file.theme.GetItemColorSprite(color);
            color[0] = static_cast<char>(std::toupper(color[0]));
            EXPECT_NE(file.json.find("\"itemColor" + color + "Sprite\""), std::string::npos)
                << "the theme assets/" << file.path << " draws plain pieces of its own, but gives no itemColor" << color
                << "Sprite";
            EXPECT_TRUE(sprite) << "the theme assets/" << file.path << " has no picture for itemColor" << color
                                << "Sprite (the theme names none, or one that assets/art/items/*.py does not draw)";
        }
    }
}

TEST_F(KindRecipeTest, EveryKindWithANameIsNamedAndEveryGoalIsWordedInEveryLanguage) {
    UnlockEverything();
    const std::vector<Table> tables = ShippedTables();
    ASSERT_GE(tables.size(), 4u);
    const GoalMenu goals;
    std::set<std::pair<std::string, std::string>> used;
    std::set<std::string> checked; // a plural is also the goal menu's name
    const auto expectTranslated = [&](const std::string& flavor, const std::string& english) {
        if (!checked.insert(english).second)
            return;
        if (const std::string copying = TablesCopying(english, tables, used); !copying.empty())
            ADD_FAILURE() << flavor << ": \"" << english << "\" is not translated in " << copying
                          << " (assets/LanguageData): its line there copies the English. A word that a language truly "
                          << "writes alike is written down, with its reason, in tests/items/KindRecipeTest.cpp";
    };
    for (const RegisteredItemKind& kind : Pieces()) {
        if (Omits(kind, kindOmits::name))
            continue;
        const ItemKind* entry = FindItemKind(kind.flavor);
        if (!entry || entry->displayName.empty()) {
            ADD_FAILURE() << kind.flavor << " has no name in the item vocabulary (hub/themes/ItemVocabulary.cpp)";
            continue;
        }
        for (const bool plural : {false, true}) {
            const std::string name = ItemThemeManager::GetItemDisplayName(kind.flavor, plural, true);
            if (const std::string lacking = TablesLacking(name, tables); !lacking.empty())
                ADD_FAILURE() << kind.flavor << ": the name \"" << name << "\" is missing from assets/LanguageData in "
                              << lacking;
            expectTranslated(kind.flavor, name);
        }
        if (Omits(kind, kindOmits::goal))
            continue;
        if (!goals.Find(kind.flavor))
            ADD_FAILURE() << kind.flavor << " is not offered by the editor's goal menu (editor/config/GoalMenu.cpp)";
        const std::string menuName = ItemThemeManager::GetItemGoalDisplayName(kind.flavor, true, true);
        if (const std::string lacking = TablesLacking(menuName, tables); !lacking.empty())
            ADD_FAILURE() << kind.flavor << ": the goal menu's name \"" << menuName
                          << "\" is missing from assets/LanguageData in " << lacking;
        expectTranslated(kind.flavor, menuName);
        std::set<std::string> texts;
        for (const unsigned count : {1u, 2u})
            for (const bool versus : {false, true})
                texts.insert(LevelDataManager::GetLevelGoalText(kind.flavor, count, versus));
        for (const std::string& text : texts) {
            if (const std::string lacking = TablesLacking(text, tables); !lacking.empty())
                ADD_FAILURE() << kind.flavor << ": the goal text \"" << text
                              << "\" is missing from assets/LanguageData in " << lacking
                              << " (a goal's verb is \"zap\" unless hub/levels/LevelDataManagerGoals.cpp "
                              << "gives it another)";
            expectTranslated(kind.flavor, text);
        }
    }
    for (const auto& [word, reason] : sameAsEnglish)
        EXPECT_TRUE(used.contains(word)) << "\"" << word.second << "\" no longer reads in " << word.first
                                         << " as in English: strike it from the words written down here";
}

// The English words of the glossary's table of pieces, without its notes in brackets.
std::set<std::string> GlossaryWordsForPieces() {
    std::stringstream read;
    read << std::ifstream(BuildInfo::SourceFolder() + "/docs/glossary.md").rdbuf();
    const std::string glossary = read.str();
    const std::size_t start = glossary.find("## Pieces and board");
    const std::string pieces = glossary.substr(start, glossary.find("\n## ", start + 1) - start);
    static const std::regex englishCell(R"re(\n\| ([^|]*)\|)re"), note(R"re(\([^)]*\))re"), word("[a-z][a-z-]*");
    std::set<std::string> words;
    for (std::sregex_iterator row(pieces.begin(), pieces.end(), englishCell), end; row != end; ++row) {
        const std::string cell = std::regex_replace((*row)[1].str(), note, "");
        for (std::sregex_iterator it(cell.begin(), cell.end(), word); it != end; ++it)
            words.insert(it->str());
    }
    return words;
}

// The translations keep one word for each piece, so that a goal and a tip call it alike.
TEST_F(KindRecipeTest, EveryWordOfAKindsNameHasItsRowInTheGlossary) {
    const std::set<std::string> words = GlossaryWordsForPieces();
    ASSERT_TRUE(words.contains("blocker")) << "docs/glossary.md has no table \"Pieces and board\"";
    static const std::regex word("[a-z][a-z-]*");
    for (const RegisteredItemKind& kind : Pieces()) {
        const ItemKind* entry = FindItemKind(kind.flavor);
        if (Omits(kind, kindOmits::name) || !entry)
            continue;
        const std::string name(entry->displayName);
        for (std::sregex_iterator it(name.begin(), name.end(), word), end; it != end; ++it)
            EXPECT_TRUE(words.contains(it->str()))
                << kind.flavor << ": the word \"" << it->str() << "\" of its name \"" << name
                << "\" has no row in docs/glossary.md, which gives its Spanish and Russian";
    }
}

// On a fresh save the editor offers a kind that opens with a feature only once its feature is open.
TEST_F(KindRecipeTest, EveryKindThatTheEditorPlacesOpensWithAFeatureUnlessItIsThereFromTheStart) {
    for (const RegisteredItemKind& kind : Pieces()) {
        if (Omits(kind, kindOmits::editor))
            continue;
        if (Omits(kind, kindOmits::feature)) {
            EXPECT_TRUE(editorFeatures::IsFlavorOffered(kind.flavor))
                << kind.flavor << " is registered as there from the start, yet a feature in "
                << "editor/config/EditorFeatures.cpp opens it";
        } else {
            EXPECT_FALSE(editorFeatures::IsFlavorOffered(kind.flavor))
                << kind.flavor << " opens with no feature: it needs one in editor/config/EditorFeatures.cpp, which a "
                << "pack in assets/UnlockableFeatures opens";
        }
    }
}

TEST_F(KindRecipeTest, EveryKindThatTheEditorPlacesHasItsRowAndItsPictures) {
    UnlockEverything();
    Start({"."});
    flavorLists::Flavors listed = flavorLists::PlainItems();
    for (const std::string& flavor : flavorLists::WrappedItems())
        listed.push_back(flavor);
    for (const RegisteredItemKind& kind : Pieces()) {
        if (Omits(kind, kindOmits::editor))
            continue;
        const bool hasEntry = SpotMenu::GetConfigFlavor("", kind.flavor) != "itemsymbol" || kind.flavor == "symbol";
        EXPECT_TRUE(hasEntry || std::ranges::count(listed, kind.flavor) > 0)
            << kind.flavor << " has no row in the editor's lists: an entry in editor/config/SpotMenu.cpp for a kind "
            << "with a panel, else a line in editor_panels/FlavorLists.cpp";

        // A staged piece shows its layers, and a station where it stands on its line, only once it is told.
        const ItemPortrait portrait = ItemPortrait::Of(kind.flavor, R"({"stageCount":2,"stationFlavor":"end"})");
        EXPECT_FALSE(portrait.layers.empty())
            << kind.flavor << " has no picture in the level preview: it takes its icon from the themes, unless its "
            << "class gives a GetPortrait";
        for (const ItemPortrait::Layer& layer : portrait.layers)
            EXPECT_TRUE(layer.sprite) << kind.flavor << " has a layer without a picture in the level preview";

        const Ref<Item> item = board->CreateSpotItem(0, 0, kind.flavor, "red", true, "", true);
        const auto drawn = [](const Ref<SpriteRenderer>& part) { return part->IsActive() && part->sprite; };
        EXPECT_TRUE(item && std::ranges::any_of(item->FindAll<SpriteRenderer>(), drawn))
            << kind.flavor << " has no picture in the editor: its template shows none";
    }
}

TEST_F(KindRecipeTest, EveryKindJoinsTheSoakAndAMixedLevel) {
    const std::map<std::string, std::string> soaked = RandomLevel::IngredientFlavors(200);
    std::set<std::string> mixed;
    for (const LevelData& level : {WorkshopLevel(), OddmentsLevel()})
        for (const ItemSpec& item : level.itemSpecs)
            mixed.insert(item.flavor);
    for (const RegisteredItemKind& kind : Pieces()) {
        if (!Omits(kind, kindOmits::soak)) {
            EXPECT_TRUE(soaked.contains(kind.flavor))
                << kind.flavor << " is placed by no SoakIngredient (tests/soak/*Ingredients.cpp)";
        }
        if (!Omits(kind, kindOmits::mixed)) {
            EXPECT_TRUE(mixed.contains(kind.flavor))
                << kind.flavor << " is in neither of the mixed levels (tests/support/MixedLevels.cpp)";
        }
    }
}

// What the game decides about a kind without making one, it reads from the kind's registration; so what the pieces
// themselves show must agree with it. A colour that no level uses shows whether a piece keeps the colour it is made in.
TEST_F(KindRecipeTest, EveryKindRegistersTheColourAndTheFamilyThatItsPiecesShow) {
    Start({". ."});
    for (const RegisteredItemKind& kind : Pieces()) {
        if (Omits(kind, kindOmits::editor))
            continue;
        const Ref<Item> item = board->DestroyThenCreateSpotItem(0, 0, kind.flavor, "gray");
        ASSERT_TRUE(item) << kind.flavor;
        const bool matchesInItsColor = item->IsMatchable() && item->GetColor() == "gray";
        EXPECT_EQ(matchesInItsColor, kind.traits.hasColor)
            << kind.flavor
            << (matchesInItsColor ? " matches in the colour that it is made in, but does not register " : " registers ")
            << "with .hasColor (items/ItemTemplates.cpp)"
            << (matchesInItsColor
                    ? ": the editor would place it without a colour, and previews draw it without its body"
                    : ", but no match takes it by that colour");
        EXPECT_EQ(item->IsCombinable(), kind.traits.isZapItem)
            << kind.flavor << " combines with zap items but its class is no ZapPowerItem, or the other way round: "
            << "the drops' cap, the editor's lists of zaps and the target zap's choice know zap items by their class";
    }
}

// Every pair of zap items combines, and the zaps' score table gives each zap item and each pair a score.
TEST_F(KindRecipeTest, EveryZapItemCombinesWithEveryOtherAndScores) {
    std::vector<std::string> zapItems;
    for (const RegisteredItemKind& kind : Pieces())
        if (kind.traits.isZapItem)
            zapItems.push_back(kind.flavor);
    ASSERT_GE(zapItems.size(), 7u);
    const std::string scoreTable = " in the zaps' score table (hub/themes/ItemThemeManagerVocabulary.cpp)";
    Start({". ."});
    for (const std::string& one : zapItems) {
        EXPECT_GT(ItemThemeManager::GetZapCombineScoreValue(one), 0) << one << " has no score of its own" << scoreTable;
        for (const std::string& other : zapItems) {
            const Ref<Item> dragged = board->DestroyThenCreateSpotItem(0, 0, one, "red");
            const Ref<Item> target = board->DestroyThenCreateSpotItem(1, 0, other, "red");
            if (!dragged->CanCombineWithItem(target) && !target->CanCombineWithItem(dragged)) {
                ADD_FAILURE() << one << " and " << other << " do not combine: neither class takes the other as a "
                              << "partner, as itself or as the kind that it registers to combine as";
            } else {
                EXPECT_GT(ItemThemeManager::GetItemZapCombineScoreValue(one, other), 0)
                    << one << " combined with " << other << " has no score" << scoreTable
                    << ", of its own or of the kinds that they combine as";
            }
        }
    }
}

// The look-ahead knows most kinds by their families' classes (docs/architecture.md, "Items and the look-ahead"). A gun
// that a match sets off is counted as fired on the board, and fires in the look-ahead without being counted.
TEST_F(KindRecipeTest, EveryKindThatAMatchBesideItZapsIsZappedSoInTheLookAhead) {
    for (const RegisteredItemKind& kind : Pieces()) {
        if (Omits(kind, kindOmits::editor))
            continue;
        legend = {{"K", {kind.flavor, "red"}}};
        const LevelData level = LevelFromPicture({"K # r #", "r r g r"}, legend);
        Start(level);
        const bool isGun = static_cast<bool>(ItemAt<ZapGunItem>(0, 1));
        Play({2, 1}, {2, 0});
        if (isGun || board->GetPlayerZapCount(kind.flavor) == 0)
            continue;
        Build(level);
        BoardSim lookAhead(*board, {}, 1, 1.0f, false);
        lookAhead.SimSwapItems(2, 1, 2, 0);
        EXPECT_GT(lookAhead.GetCurrState().GetZapCount(kind.flavor), 0u)
            << kind.flavor << " is zapped by a match beside it, but not in the look-ahead: it needs a rule in "
            << "sim/SimListeners.cpp, unless it derives from a class that the look-ahead knows";
    }
}

} // namespace
} // namespace flonk
