#pragma once

#include <fmt/core.h>

#include "driver/Driver.h"
#include "engine/data/Json.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"
#include "screens/home/HomeUI.h"
#include "screens/home/LevelButton.h"
#include "support/GameTest.h"

namespace flonk {

// Adds the home scene and a driver to a GameTest or a ServerTest. It has small chapters of its own: two main ones
// of three levels with a key on the second, and versus ones of two. Their levels are "m1", "m2"... and "v1"...
template <class Base = GameTest>
class HomeTest : public Base {
protected:
    HomeTest() {
        WriteChapter("MC001", MainChapter(1, 3));
        WriteChapter("MC002", MainChapter(4, 3));
        WriteChapter("ZR001", VersusChapter("versus levels: zapbot rematch!", 1));
        WriteChapter("ZR002", VersusChapter("versus levels: zapbot rematch!", 3));
        WriteChapter("ZL001", VersusChapter("versus levels", 11));
    }

    static LevelData EasyLevel(const std::string& levelId) {
        return {.levelId = levelId,
                .boardCols = 6,
                .boardRows = 6,
                .precreateItems = true,
                .levelGoalSpecs = std::vector<LevelGoalSpec>{{"score", 10}},
                .initMoveCount = 2,
                .title = "level " + levelId};
    }

    static LevelSuiteSO MainChapter(unsigned firstNumber, unsigned levelCount) {
        LevelSuiteSO suite{.title = "main challenge", .firstLevelNumber = firstNumber, .completionResult = "unlock"};
        for (unsigned i = 0; i < levelCount; ++i)
            suite.levels.push_back(EasyLevel(fmt::format("m{}", firstNumber + i)));
        suite.levelExtras = {{suite.levels.at(1).levelId, "chapterkey", "{}"}};
        return suite;
    }

    static LevelSuiteSO VersusChapter(const std::string& title, unsigned firstNumber) {
        LevelSuiteSO suite{.title = title, .firstLevelNumber = firstNumber};
        for (const unsigned number : {firstNumber, firstNumber + 1}) {
            LevelData& level = suite.levels.emplace_back(EasyLevel(fmt::format("v{}", number)));
            level.gameMode = "versus";
            level.levelGoalSpecs = {{"zapspots", 3}};
        }
        return suite;
    }

    void WriteChapter(const std::string& code, const LevelSuiteSO& suite) {
        this->WriteAsset("Levels/LevelSuite" + code + ".json", ToJson(suite));
    }

    // Starts a visit, and runs it that long.
    void GoHome(double seconds = 0.5) {
        Stage::Load(sceneNames::home);
        this->RunFor(seconds);
    }

    // Books a try as the board would. One without moves is not sent to the server.
    static void Book(const std::string& levelId, const std::string& result, bool withKey = false) {
        LevelTrySpec levelTry(GameManager::GetLevelDataSource(), levelId, result);
        levelTry.chapterKeyAcquired = withKey;
        if (withKey)
            Player().SetUnlockableIsComplete("chapterkey", levelId);
        GameManager::LogLevelTry(levelTry);
    }

    // Keeps the fanfares of completed challenges out of a test's way.
    static void ClaimChallenges() {
        for (const RewardData& reward : std::vector(GameManager::GetPlayerRewardList())) {
            const RewardStatSpec record = GameManager::GetRewardProgress(reward.internalName);
            if (record.rewardComplete && record.rewardClaimTimestamp.empty())
                GameManager::GetRewardDataManager().ClaimReward(reward.internalName);
        }
    }

    // Waits for whatever the tap opens to pop in.
    void Tap(const std::string& target) {
        driver.Tap(target);
        this->RunFor(0.4);
    }

    static PlayerDataManager& Player() { return GameManager::GetPlayerDataManager(); }
    Ref<HomeUI> Home() { return this->Root().template Find<HomeUI>(); }
    std::vector<Ref<LevelButton>> Entries() { return this->Root().template FindAll<LevelButton>(); }

    std::vector<std::string> Statuses() {
        std::vector<std::string> statuses;
        for (const Ref<LevelButton>& entry : Entries())
            statuses.push_back(entry->GetLevelCompletionSpec().status);
        return statuses;
    }

    // The first shown node of that name, or none.
    Ref<Node> Shown(const std::string& name) {
        return this->Root().FindIf([&](Node& node) { return node.Name() == name && node.IsShown(); });
    }

    // The texts of the shown labels of that name; and of the first, or "" if there is none.
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : this->Root().template FindAll<Label>())
            if (label->Name() == name && label->IsShown())
                texts.push_back(label->Text());
        return texts;
    }
    std::string TextOf(const std::string& name) { return Texts(name).empty() ? "" : Texts(name).front(); }

    // At 4:3, 16:9 and 21:9, no text is cut off. A frame lets the home screen follow the window's shape.
    void ExpectFits(const std::string& what) {
        const Vec2 size = Screen::Size();
        for (const float width : {1163.0f, 1550.0f, 2035.0f}) {
            Screen::SetSize({width, Screen::canvasHeight});
            this->RunFrame();
            EXPECT_THAT(driver.ReadScreen().clipped, testing::IsEmpty()) << what << " at width " << width;
        }
        Screen::SetSize(size);
        this->RunFrame();
    }

    Driver driver;
};

} // namespace flonk
