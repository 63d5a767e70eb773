/*
 * Fills the chapter-end card for chapters with two keys, one for levels and one for zapbots.
 * ReadProgress sums up the player's results, and Init turns them into two yes-or-no keys, the
 * victory marks and the texts below them. With both keys it congratulates and offers the next
 * chapter, otherwise it says what is left. The unlock-all switch grants both keys but does not
 * change the counts, so the texts still go by real progress.
 */
#include "screens/cards/chapter/SpecialLevelZRDetailUI.h"

#include "engine/audio/AudioSource.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/cards/level/VersusMarks.h"

namespace flonk {
namespace {

constexpr Color darkGrayColor = Color::Gray(0.4f);

struct Progress {
    unsigned levelsWon = 0;
    unsigned levelsToGo = 0;
    std::size_t skillsBeaten = 0; // on whichever level went best
};

Progress ReadProgress() {
    Progress progress;
    const std::string source = GameManager::GetLevelDataSource();
    const auto suite = GameManager::GetLevelSuite();
    for (const auto& level : suite->levels) {
        const std::string status =
            GameManager::GetPlayerDataManager().GetLevelCompletionSpec(source, level->levelId).status;
        // Any status that starts with "victory" is a win here, whatever the skill.
        ++(status.starts_with("victory") ? progress.levelsWon : progress.levelsToGo);
        // Takes the best level, not a sum: levels with 1, 2 and 0 skills beaten give 2.
        progress.skillsBeaten = std::max(progress.skillsBeaten, CountSkillsBeaten(status));
    }
    return progress;
}

// Both forms take two lines, hence the bare line break at the end of the first. With 5 won and 1
// left it reads "levels won: 5" and then "1 more level to go".
std::string DescribeLevels(const Progress& progress) {
    if (progress.levelsToGo == 0)
        return Localize("all levels won!") + "\n";
    return fmt::format("{} {}\n{}", Localize("levels won:"), progress.levelsWon,
                       Localize("1 more level to go", "2 more levels to go", progress.levelsToGo));
}

} // namespace

SpecialLevelZRDetailUI::SpecialLevelZRDetailUI() : ChapterEndCard("SpecialLevelZRDetailUI") {
    // Each column stands under its key.
    const auto row = Ui(progressPanel).Row(30);
    // The width of 320 and the gap of 30 repeat those of the key row in ChapterEndCard. Changing
    // one place alone would move the columns away from their keys.
    levelRahText = row.Text("levelRahText").Tint(palette::gold).Width(320);
    const auto zapbots = row.Column(6).Width(320);
    victoryMarks = zapbots.Add<VersusMarks>("victoryMarks", 52, darkGrayColor);
    zapbotRahText = zapbots.Text("zapbotRahText").Tint(palette::gold);
}

void SpecialLevelZRDetailUI::Init(LevelDataSourceChangedCallback callback, Ref<AudioSource> audioSource) {
    Reset(std::move(callback), std::move(audioSource));
    const Progress progress = ReadProgress();
    // The subtraction is unsigned, so skillsBeaten must not exceed the number of skill levels.
    const auto zapbotsToGo = static_cast<unsigned>(zapbotSkillLevels.size() - progress.skillsBeaten);
    const bool allUnlocked = GameManager::IsInfiniKeysEnabled();
    const bool levelKeyCollected = allUnlocked || progress.levelsToGo == 0;
    const bool zapbotKeyCollected = allUnlocked || zapbotsToGo == 0;

    // The keys have no captions because the texts in the columns below do that job. The level key
    // must come first to stand above the level text.
    AddKey("", levelKeyCollected);
    AddKey("", zapbotKeyCollected);
    victoryMarks->ShowSkillsBeaten(allUnlocked ? zapbotSkillLevels.size() : progress.skillsBeaten);
    zapbotRahText->SetText(zapbotsToGo == 0 ? Localize("all zapbots defeated!") : "");

    if (levelKeyCollected && zapbotKeyCollected) {
        Congratulate("congratulations! you won all levels\nand defeated all zapbots\nto unlock the next chapter!",
                     "congratulations, you won all levels\nand defeated all zapbots --\nnew levels coming soon!");
        // Empty when the unlock-all switch gave the key and there are still levels to win.
        levelRahText->SetText(progress.levelsToGo == 0 ? Localize("all levels won!") : "");
    } else {
        SetTitle("win all levels\nand defeat all zapbots\nto unlock the next chapter!");
        levelRahText->SetText(DescribeLevels(progress));
        // If the zapbots are all beaten and only levels are missing, the "all zapbots defeated!"
        // set above stays.
        if (zapbotsToGo > 0)
            zapbotRahText->SetText(Localize("1 zapbot to go", "2 zapbots to go", zapbotsToGo));
    }
    Show();
}

} // namespace flonk
