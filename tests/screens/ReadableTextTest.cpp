// Every text that a screen shows is drawn whole and at least at the readable size, in each language and at 4:3, 16:9,
// in a window wider than the canvas goes and in a square one, narrower than 4:3, however far it has shrunk or been
// scaled to fit. The stops are the screens whose texts are the longest or get the least room.
#include "driver/Driver.h"
#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Files.h"
#include "engine/scene/Stage.h"
#include "hub/SceneNames.h"
#include "support/GameTest.h"
#include "support/LevelPicture.h"

namespace flonk {
namespace {

struct Stop {
    const char* name;
    std::vector<std::string> commands; // from the home screen
};

// The home screen keeps the source that the player chose last, so the stops at the player's own levels come last.
const std::vector<Stop> stops{
    {"home", {}},
    {"settings", {"tap #settingsButton", "wait 1"}},
    {"help", {"tap #helpButton", "wait 1"}},
    {"powerup", {"tap #itemzapButton", "wait 1"}},
    {"level card", {"tap #levelButton1", "wait 1"}},
    {"chapter picker", {"tap #levelDataSourceButton", "wait 1"}},
    {"arcade", {"tap #arcadeButton", "wait 2"}},
    {"level of many goals", {"level main 70 1", "wait 2"}},
    {"pause", {"level main 1 1", "settle", "tap #pauseButton", "wait 1"}},
    {"versus", {"level zapbot1 1 1", "wait 2"}},
    {"own levels", {"tap #levelDataSourceDecButton", "wait 2"}},
    {"editor", {"tap #levelButton0", "wait 3"}},
    {"tryout", {"tap #levelButton0", "wait 3", "tap #tryoutButton", "wait 3"}},
    {"longest goals", {"level {longest}", "wait 2"}},
    {"longest title", {"level {longest}", "wait 2", "tap #titleButton", "wait 1"}},
};

// The longest lines of a level's title button: the three goals of the longest names, at the most that the editor
// takes, and the longest title that a player may type followed by the longest name of its maker, as a shared level
// shows it. A long tip beside them makes the goal column shrink to fit.
LevelData LongestLines() {
    LevelData level = LevelFromPicture({"r g b", "g b r", "b r g"});
    level.levelGoalSpecs = {{"zapgarage", 999}, {"cornercombobomb", 999}, {"diagcombobomb", 999}};
    level.title = std::string(35, 'W') + " by " + std::string(35, 'W');
    level.info = "the cars park themselves once they reach the garage, so clear the way for them early. the combo "
                 "bombs in the corners set each other off: line them up along the diagonals, and keep a few moves "
                 "back for the last of them. good luck, and have fun!";
    return level;
}

// Where the magnified powerups take their room, the settings and help buttons stand apart, under names of their own.
std::string OnThisShape(Driver& driver, const std::string& command) {
    for (const std::string name : {"settingsButton", "helpButton"}) {
        const auto buttons = driver.ReadScreen().buttons;
        const bool shown = std::ranges::any_of(buttons, [&](const auto& button) { return button.name == name; });
        if (command == "tap #" + name && !shown)
            return "tap #alt" + Text::ToUpper(name.substr(0, 1)) + name.substr(1);
    }
    return command;
}

class ReadableTextTest : public GameTest, public testing::WithParamInterface<std::tuple<const char*, Vec2>> {
protected:
    ReadableTextTest() {
        savedSize = Screen::Size();
        Screen::SetSize(std::get<1>(GetParam()));
        Files::Write(TempPath("longest.json"), ToJson(LongestLines()));
    }

    std::string Prepared(const std::string& command) {
        return Text::Replace(OnThisShape(driver, command), "{longest}", TempPath("longest.json"));
    }
    ~ReadableTextTest() override { Screen::SetSize(savedSize); }

    Vec2 savedSize;
    Driver driver;
};

TEST_P(ReadableTextTest, NoShownTextIsCutOffOrDrawnBelowTheReadableSize) {
    driver.Run(std::string("set language ") + std::get<0>(GetParam()));
    for (const Stop& stop : stops) {
        Stage::Load(sceneNames::home);
        RunFor(1);
        driver.Run("set unlockall 1");
        RunFor(2);
        for (const std::string& command : stop.commands)
            driver.Run(Prepared(command));
        const ScreenReport screen = driver.ReadScreen();
        EXPECT_THAT(screen.small, testing::IsEmpty()) << stop.name;
        EXPECT_THAT(screen.clipped, testing::IsEmpty()) << stop.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguageAndShape, ReadableTextTest,
                         testing::Combine(testing::Values("en", "es", "ru", "x-pig-latin"),
                                          testing::Values(Vec2{1163, 872}, Vec2{1550, 872}, Vec2{1600, 620},
                                                          Vec2{700, 700})));

} // namespace
} // namespace flonk
