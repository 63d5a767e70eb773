#include "board/Board.h"
#include "driver/BoardCommands.h"
#include "engine/platform/Config.h"
#include "engine/ui/Label.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "screens/level/ReadoutUI.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

const std::string typedTitle = "<color=#00ff00>green</color> <<";

// The featured chapter holds level 1 by the game's founder and level 2 by another player, both titled and named with
// tags.
class SharedLevelTitleTest : public ServerTest {
protected:
    SharedLevelTitleTest() : founder(Config::Get().ogPlayerId) {
        Config::Get().ogPlayerId = "founder";
        server.Edit([](StandInWorld& world) {
            LevelData level{.boardCols = 7,
                            .boardRows = 7,
                            .levelGoalSpecs = std::vector<LevelGoalSpec>{{"red", 9}},
                            .initMoveCount = 20,
                            .title = typedTitle};
            for (const std::string playerId : {"founder", "stranger"}) {
                level.levelId = playerId;
                world.Share(level, playerId);
            }
            world.players["founder"].playername = "<color=#00ff00>fred";
            world.players["stranger"].playername = "<color=#ff0000>sam";
        });
        Client();
        GameManager::SetLevelDataSource(levelSources::cloud);
        GameManager::GetLevelDataManager().SetCloudChapter("featured");
        RunFor(1);
    }
    ~SharedLevelTitleTest() override { Config::Get().ogPlayerId = founder; }

    // The title line once it has moved on from the goals to the level's title.
    Ref<Label> TitleLineOf(unsigned levelNumber) {
        GameManager::BeginLevelTry(levelNumber, SceneChange::AtOnce);
        RunFor(7.5);
        return BoardDriver::FindBoard()->GetReadoutUI()->Find("levelNameText").As<Label>();
    }

    // What the player reads, and which of it has a colour of its own, without the spaces that a line break takes.
    static std::pair<std::u32string, std::u32string> Read(Ref<Label> label) {
        std::u32string letters, coloured;
        for (const PlacedGlyph& glyph : label->Lines().glyphs) {
            if (glyph.codePoint == ' ')
                continue;
            letters += glyph.codePoint;
            if (glyph.color == Color::Hex(0xffa85c))
                coloured += glyph.codePoint;
            else
                EXPECT_FALSE(glyph.color) << "only the founder's name has a colour";
        }
        return {letters, coloured};
    }

    std::string founder;
};

std::u32string Letters(const std::string& ascii) {
    std::u32string letters;
    for (const char letter : ascii)
        if (letter != ' ')
            letters += letter;
    return letters;
}

TEST_F(SharedLevelTitleTest, TheFoundersNameIsColouredAndEveryTitleShowsAsTyped) {
    EXPECT_EQ(Read(TitleLineOf(1)),
              std::pair(Letters(typedTitle + " by <color=#00ff00>fred"), Letters("by <color=#00ff00>fred")));
    EXPECT_EQ(Read(TitleLineOf(2)), std::pair(Letters(typedTitle + " by <color=#ff0000>sam"), Letters("")));
}

} // namespace
} // namespace flonk
