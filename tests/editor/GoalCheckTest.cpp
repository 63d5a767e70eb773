/*
 * Checks that a level goal is accepted only when the level can supply it, and that a refusal ends
 * in the expected words. A table pairs goals with the things placed for them; LevelWith turns
 * those into a small level, and GoalCheck judges it using the menu's entry for the goal. The level
 * is built anew for each case, so no case leans on another.
 */
#include "editor/level/GoalCheck.h"

#include "editor/config/GoalMenu.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using GoalCheckTest = GameTest;

struct Case {
    LevelGoalSpec goal;
    std::vector<std::string> placed; // "flavor" or "flavor settings"; a leading ">" puts it in a drop
    std::string fault;               // how the message ends, or empty for none
};

// Entries that go on the board take the next column of row 0, so a case has room for five of them;
// entries for the drop use up no column. The drop is there even when nothing is put in it.
LevelData LevelWith(const std::vector<std::string>& placed) {
    LevelData level{.boardCols = 5, .boardRows = 5, .emitterSpecs = {{0, 4}}};
    int col = 0;
    for (const std::string& text : placed) {
        const std::size_t blank = text.find(' ');
        const std::string flavor = text.substr(0, blank);
        // Without a blank, blank + 1 would wrap round to 0 and the whole text would become its own
        // settings. Only the first blank splits, so settings may hold more of them.
        const std::string extra = blank == std::string::npos ? "" : text.substr(blank + 1);
        if (flavor.starts_with('>'))
            level.emitterSpecs[0].emitItemSpecs.push_back({flavor.substr(1), "", extra});
        else if (flavor == "blocker" || flavor.starts_with("grill"))
            level.spotSpecs.push_back({col++, 0, flavor});
        else
            level.itemSpecs.push_back({col++, 0, flavor, "", extra});
    }
    return level;
}

TEST_F(GoalCheckTest, AGoalNeedsItsSupply) {
    const std::string aDrop = "or something such as a drop that will put them on the board";
    const std::string something = " to be on the board, or something that will put them on the board";
    const std::string featherGhost = R"(ghostblocker {"targetItemFlavor":"featheritem"})";
    // In the zapspots cases a blocker and a zapgun leave 23 of the 25 spots, and a locktranslucent
    // takes none away: 23 passes, 24 fails.
    const Case cases[] = {
        {{"blue", 999}, {}, ""},
        {{"hzap", 1000}, {}, "goal must a number between 1 and 999"},
        {{"score", 9'999'000}, {}, ""},
        {{"score", 0}, {}, "score: goal must a number between 1 and 9999000"},
        {{"zapspots", 23}, {"blocker", "zapgun", "locktranslucent"}, ""},
        {{"zapspots", 24}, {"blocker", "zapgun"}, "zappable spots (23)"},
        {{"grillcascade", 2}, {"grillcascade", "grillnocascade"}, "(you have 1 of 2)"},
        {{"locktranslucent", 3}, {}, "goal requires items to be on the board"},
        {{"locktranslucent", 3}, {"locktranslucent", "locktranslucent"}, "(you have 2 of 3)"},
        {{"crystalitem", 2}, {"crystalitem"}, aDrop},
        {{"crystalitem", 50}, {">crystalitem"}, ""},
        {{"crystalitem", 50}, {R"(factoryitem {"itemFlavor":"crystalitem"})"}, ""},
        {{"blobitem", 2}, {"ranklebox"}, aDrop},
        {{"blobitem", 2}, {"ranklebox", "blobitem"}, ""},
        {{"zapglitter", 10}, {"glitterpopper", "glitterpopper"}, ""},
        {{"zapglitter", 6}, {"glitterpopper"}, "requires glitter poppers to be on the board, " + aDrop},
        {{"magnetitem", 20}, {"magnetitem"}, ""},
        {{"zapseq", 1}, {"zapgun"}, "at least one zap sequencer" + something},
        {{"zapgarage", 1}, {"zapcar"}, "at least one zap garage" + something},
        {{"zapgarage", 9}, {"zapgarage", ">zapcar"}, ""},
        {{"ghostblocker", 1}, {R"(ghostblocker {"targetItemFlavor":"red"})"}, ""},
        {{"ghostblocker", 1}, {featherGhost}, "feathers" + something},
        {{"ghostblocker", 1}, {featherGhost, ">ranklebox"}, ""},
        {{"ghostblocker", 2}, {featherGhost, "featheritem"}, "(you have 1 of 2)"},
    };
    GameManager::EnableInfiniKeys();
    const GoalMenu menu;
    for (const auto& [goal, placed, fault] : cases) {
        SCOPED_TRACE(goal.flavor + " " + std::to_string(goal.count));
        const LevelData level = LevelWith(placed);
        // The result of Find is dereferenced at once, so a goal added to the table must be one the
        // menu has.
        const auto found = GoalCheck(level).FindFault(*menu.Find(goal.flavor), goal.count);
        EXPECT_EQ(found.has_value(), !fault.empty());
        // Any text ends with an empty one, so for cases without a fault the comparison above does
        // the checking.
        EXPECT_THAT(found.value_or(""), testing::EndsWith(fault));
    }
}

} // namespace
} // namespace flonk
