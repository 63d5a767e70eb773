/*
 * Fills the chapter-end card for two kinds of level suite, chosen by completionResult. "unlock"
 * lists the chapter keys and counts what is left to do; "reward" shows the prizes and pays them
 * out once the levels are won. Init clears the card, lets FillUnlock or FillReward add to it,
 * hides the parts that stayed empty and then shows it. Progress is read afresh from the player
 * data on each Init.
 */
#include "screens/cards/chapter/SpecialLevelDetailUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "events/RewardDataManager.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/cards/chapter/ChapterKeys.h"

namespace flonk {
namespace {

// Counts the levels whose status is not exactly wonStatus. The match is not by prefix: asked for
// "victory3", a level at "victory" still counts as to go.
unsigned CountLevelsToGo(const LevelSuite& suite, const std::string& wonStatus) {
    const std::string source = GameManager::GetLevelDataSource();
    return static_cast<unsigned>(std::ranges::count_if(suite.levels, [&](const auto& level) {
        return GameManager::GetPlayerDataManager().GetLevelCompletionSpec(source, level->levelId).status != wonStatus;
    }));
}

// Leaves out a part that is zero: 2 levels and 1 key give "2 more levels + 1 more key to go", 0
// and 1 give "1 more key to go". At least one must be above zero, which FillUnlock sees to by
// returning early.
std::string DescribeWhatIsLeft(unsigned levelsToGo, unsigned keysToGo) {
    std::vector<std::string> parts;
    if (levelsToGo > 0)
        parts.push_back(Localize("1 more level", "2 more levels", levelsToGo));
    if (keysToGo > 0)
        parts.push_back(Localize("1 more key", "2 more keys", keysToGo));
    return Text::Join(parts, " + ") + " " + Localize("to go");
}

// Splits the comma list and drops empty names, so "extralife,,arcadetoken" gives two prizes. An
// empty name would otherwise reach GrantOnce and be counted as a powerup.
std::vector<std::string> PrizeNamesOf(const LevelSuite& suite) {
    std::vector<std::string> names = Text::Split(suite.completionAddlInfo, ',');
    if (std::erase(names, "") > 0)
        Log("SpecialLevelDetailUI skipping an empty prize name in \"{}\"", suite.completionAddlInfo);
    return names;
}

// False when the source's reward has been granted before.
bool GrantOnce(const LevelSuite& suite, const std::vector<std::string>& prizeNames) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    const std::string source = GameManager::GetLevelDataSource();
    // The stored timestamp is the mark that the reward was paid. It is kept per level source, so
    // each pack pays once.
    if (!player.GetLevelSuiteCompletionRewardTimestamp(source).empty())
        return false;
    // Set before the prizes are handed out, so a later call finds it whatever happens in the loop.
    player.SetLevelSuiteCompletionRewardTimestamp(source, Utils::GetLocalTimestamp());
    // A name listed twice pays twice. A name that is neither of the two special ones is taken as a
    // powerup's.
    for (const std::string& prizeName : prizeNames) {
        if (prizeName == "extralife")
            GameManager::IncLives(1);
        else if (prizeName == "arcadetoken")
            GameManager::IncArcadeTokenCount(1);
        else
            GameManager::IncPowerupCount(prizeName, 1);
    }
    Log("SpecialLevelDetailUI granted level suite completion reward {}", suite.completionAddlInfo);
    return true;
}

} // namespace

SpecialLevelDetailUI::SpecialLevelDetailUI() : ChapterEndCard("SpecialLevelDetailUI") {
    const auto ui = Ui(progressPanel);
    rewardContainer = ui.Grid(0, 16).Named("rewardContainer");
    rewardText = ui.Paragraph("rewardText");
    rahText = ui.Text("rahText").FontSize(30).Tint(palette::gold);
}

// Reset clears just the shared part, so this card's own rows are cleared here. Any other
// completionResult is logged, and the card opens without keys or prizes.
void SpecialLevelDetailUI::Init(LevelDataSourceChangedCallback callback, Ref<AudioSource> audioSource) {
    Reset(std::move(callback), std::move(audioSource));
    rewardContainer->DestroyChildren();
    rewardText->SetActive(false);
    rahText->SetText("");

    const auto suite = GameManager::GetLevelSuite();
    if (suite->completionResult == "unlock")
        FillUnlock(*suite);
    else if (suite->completionResult == "reward")
        FillReward(*suite);
    else
        Log("SpecialLevelDetailUI.Init doesn't support {}", suite->completionResult);

    // These checks must follow the fill: FillUnlock adds no prizes and FillReward adds no keys, so
    // one of the two rows is always empty.
    keyContainer->SetActive(keyContainer->ChildCount() > 0);
    rewardContainer->SetActive(rewardContainer->ChildCount() > 0);
    rahText->SetActive(!rahText->Text().empty());
    Show();
}

void SpecialLevelDetailUI::FillUnlock(const LevelSuite& suite) {
    unsigned keysToGo = 0;
    bool anyKeyCollected = false;
    for (unsigned index = 0; index < suite.levels.size(); ++index) {
        const std::string& levelId = suite.levels[index]->levelId;
        if (!HasChapterKey(suite, levelId))
            continue;
        const bool isEarned = IsChapterKeyEarned(levelId);
        // The index runs over all levels, with or without a key, so the number is right: in a
        // suite that starts at 41, index 2 is level 43.
        AddKey(fmt::format("{} {}", Localize("level"), suite.firstLevelNumber + index), isEarned);
        keysToGo += !isEarned;
        anyKeyCollected |= isEarned;
    }

    const unsigned levelsToGo = CountLevelsToGo(suite, "victory");
    // The unlock-all switch congratulates even with levels left, as it does not count them as won.
    if (GameManager::IsInfiniKeysEnabled() || levelsToGo + keysToGo == 0) {
        Congratulate("congratulations! you won all levels\nand collected all chapter keys\nto unlock the next chapter!",
                     "congratulations, you won all levels\nand collected all chapter keys --\nnew levels coming soon!");
        if (IsLastChapter())
            rahText->SetText(Localize("nice work!"));
        return;
    }
    SetTitle("win all levels and\ncollect all chapter keys\nto unlock the next chapter!");
    // One won level or one key is enough to have begun. With 10 of 10 levels to go and no key, the
    // player gets "good luck!" instead of a count.
    const bool hasBegun = anyKeyCollected || levelsToGo < suite.levels.size();
    rahText->SetText(hasBegun ? DescribeWhatIsLeft(levelsToGo, keysToGo) : Localize("good luck!"));
}

// The prizes are shown whether or not the pack is done. Their names are set at the same time, but
// that label stays hidden until all levels are won.
void SpecialLevelDetailUI::FillReward(const LevelSuite& suite) {
    const std::vector<std::string> prizeNames = PrizeNamesOf(suite);
    ShowPrizes(prizeNames);

    // In a source whose name starts with "zapbot" a level counts only at "victory3", so a win with
    // a lower status is still to go.
    const bool isVersus = GameManager::GetLevelDataSource().starts_with("zapbot");
    if (const unsigned levelsToGo = CountLevelsToGo(suite, isVersus ? "victory3" : "victory")) {
        SetTitle("win all levels in this pack to unlock the reward!");
        rahText->SetText(levelsToGo == suite.levels.size()
                             ? Localize("good luck!")
                             : Localize("1 more level to go!", "2 more levels to go!", levelsToGo));
        return;
    }
    // GrantOnce pays as it is evaluated, and its answer picks the title. The check above must stay
    // ahead of it, or an unfinished pack would pay.
    SetTitle(GrantOnce(suite, prizeNames) ? "congratulations, you won all the levels, here's your reward!"
                                          : "congratulations!\nyou already won all the levels and claimed the reward!");
    rewardText->SetActive(true);
}

void SpecialLevelDetailUI::ShowPrizes(const std::vector<std::string>& prizeNames) {
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    std::vector<std::string> displayNames;
    for (const std::string& prizeName : prizeNames) {
        // Prizes take turns in the same queue as keys. They lie outside the key row, so they puff
        // without changing their sprite.
        AnimateInTurn(Ui(rewardContainer).Picture("rewardImage", rewards.GetRewardPrizeSprite(prizeName), 104));
        displayNames.push_back(Localize(rewards.GetRewardPrizeDisplayName(prizeName)));
    }
    rewardText->SetText(Text::Join(displayNames, " + "));
}

} // namespace flonk
