/*
 * Gives card tests a fixed screen and lets them write, unlock and choose a chapter of their own
 * making. A test builds a suite, adjusts it, passes it to Open and then initialises its card,
 * which reads the chosen chapter through GameManager. Taps and readings of the screen go through
 * one shared driver.
 */
#pragma once

#include "driver/Driver.h"
#include "engine/data/Json.h"
#include "engine/draw/Screen.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"
#include "support/GameTest.h"
#include "support/OnScreen.h"

namespace flonk {

// Cards by themselves on a 4:3 screen, over small chapters of their own.
class CardTest : public GameTest {
protected:
    CardTest() {
        // With the shipped chapters hidden, the levels come from what a test writes through Open.
        HideShippedAssets("Levels");
        Screen::SetSize({1163, 872});
    }

    // Its levels have the ids "level1", "level2" and so on.
    static LevelSuiteSO Suite(unsigned levelCount, const std::string& gameMode = "") {
        // Tests of the cards rely on these numbers: 8 * (7 + 2) = 72 preview cells, and a goal of
        // 20 spots.
        LevelSuiteSO suite{.title = "a chapter"};
        for (unsigned number = 1; number <= levelCount; ++number)
            suite.levels.push_back({.levelId = LevelId(number),
                                    .boardCols = 8,
                                    .boardRows = 7,
                                    .levelGoalSpecs = std::vector<LevelGoalSpec>{{"zapspots", 20}},
                                    .gameMode = gameMode,
                                    .title = "a title"});
        return suite;
    }
    static std::string LevelId(unsigned number) { return "level" + std::to_string(number); }

    void Open(const std::string& source, unsigned chapter, const LevelSuiteSO& suite) {
        // The chapter is unlocked and its file written before it is chosen, so the choice finds
        // both in place.
        Player().SetMaxUnlockedChapter(source, chapter);
        WriteAsset("Levels/" + GameManager::GetLevelChapterName(source, chapter) + ".json", ToJson(suite));
        GameManager::SetLevelDataSource(source, chapter, {});
    }

    static PlayerDataManager& Player() { return GameManager::GetPlayerDataManager(); }

    void Tap(const std::string& target) {
        // Gives a card that has just opened or changed a moment to settle before the press.
        RunFor(0.3);
        driver.Tap(target);
    }

    void ExpectAllTextsFit() { EXPECT_THAT(driver.ReadScreen().clipped, testing::IsEmpty()); }

    // Every text that the screen shows, in the order it reports them.
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& label : driver.ReadScreen().labels)
            if (!label.text.empty())
                texts.push_back(label.text);
        return texts;
    }

    Driver driver;
};

} // namespace flonk
