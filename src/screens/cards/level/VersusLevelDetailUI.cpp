/*
 * Fills the card of a level against the zapbot from one status string. CountSkillsBeaten turns it
 * into a number from 0 to 3, which picks the reward on show and the play buttons that open, while
 * the marks read the status itself. The constructor builds the parts once, and Init rewrites or
 * toggles them.
 */
#include "screens/cards/level/VersusLevelDetailUI.h"

#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/LevelTrySpec.h"
#include "kit/Ui.h"
#include "screens/VersusPrizes.h"
#include "screens/cards/level/VersusMarks.h"
#include "screens/cards/level/ZapbotPlayButton.h"

namespace flonk {
namespace {

std::string InColor(unsigned count, Color color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255), count);
}

} // namespace

VersusLevelDetailUI::VersusLevelDetailUI() {
    // Rich text has to be on for the tags from InColor to act as colours.
    Ui(levelGoalsText).Rich().Tint(palette::text);
    victoryMarks = detailPanel->Add<VersusMarks>("victoryMarks", 64);
    BuildReward();

    playButtons = AddZapbotPlayButtons(*Ui(levelPanel).Row());
}

void VersusLevelDetailUI::BuildReward() {
    const auto ui = Ui(levelPanel);
    const auto reward = ui.Well("rewardPanel").Gap(4).Pad(16, 10);
    rewardDescText = reward.Text("rewardDescText").FontSize(22);
    prizeRow = reward.Row(12);
    rewardPanel = reward;
    unlockedAllDescText =
        ui.Paragraph("unlockedAllDescText", "you beat every zapbot on this level, and won all its rewards!")
            .Tint(palette::lime);
    legacyResetWarningText =
        ui.Paragraph("legacyResetWarningText", "you won this before zapbots had skill levels, so start again at easy")
            .FontSize(21)
            .Tint(palette::gold);
}

void VersusLevelDetailUI::Init(unsigned levelNumber, const LevelCompletionSpec& record,
                               LevelActionButtonDelegate callback) {
    if (!FillLevel("versus level", levelNumber, record, std::move(callback)))
        return;
    ShowRaceGoal();

    // "victory1" gives 1: easy and medium open, hard stays shut, and the reward shown is that for
    // medium. A plain "victory" gives 0, so only easy opens, and the warning below tells the
    // player why.
    const std::size_t skillsBeaten = CountSkillsBeaten(record.status);
    victoryMarks->ShowStatus(record.status);
    ShowNextReward(skillsBeaten);
    legacyResetWarningText->SetActive(record.status == "victory");
    for (std::size_t skill = 0; skill < playButtons.size(); ++skill)
        playButtons[skill]->SetOpen(skill <= skillsBeaten);
    SetActive(true);
}

// In the race for spots the goal depends on the skill level, so all three counts are shown.
void VersusLevelDetailUI::ShowRaceGoal() {
    // With another source, flavor or number of goals the text from FillLevel stays. The size is
    // checked before goals[0] is read.
    const std::vector<LevelGoalSpec>& goals = levelData->Goals();
    if (GameManager::GetLevelDataSource() != levelSources::zapbot1 || goals.size() != 1 ||
        goals[0].flavor != "zapspots")
        return;
    std::vector<std::string> counts;
    for (const std::string& skillLevel : zapbotSkillLevels)
        counts.push_back(InColor(GameManager::GetZapbotSkillLevelGoalCount(goals[0].count, skillLevel),
                                 GameManager::GetZapbotSkillLevelColor(skillLevel)));
    levelGoalsText->SetText(LevelDataManager::GetZapbot1GenericLevelGoalSummaryText(counts));
}

void VersusLevelDetailUI::ShowNextReward(std::size_t skillsBeaten) {
    const bool allBeaten = skillsBeaten == zapbotSkillLevels.size();
    rewardPanel->SetActive(!allBeaten);
    unlockedAllDescText->SetActive(allBeaten);
    // With 3 beaten there is no next reward, and 3 would index past the end of zapbotSkillLevels
    // below.
    if (allBeaten)
        return;

    const std::string& skillLevel = zapbotSkillLevels[skillsBeaten];
    rewardDescText->SetText(Localize("reward for first win at skill level:") + " " + Localize(skillLevel));
    // The row has to be back at 0 children for the first prize to get no "or" in front of it.
    prizeRow->DestroyChildren();
    const auto row = Ui(prizeRow).Named(fmt::format("victory{}RewardPanel", skillsBeaten + 1));
    for (const std::string& prizeName : GetVersusPrizeNames(skillLevel)) {
        if (prizeRow->ChildCount() > 0)
            row.Caption("orText", "or");
        row.Picture(prizeName, GameManager::GetRewardDataManager().GetRewardPrizeSprite(prizeName), 58);
    }
}

} // namespace flonk
