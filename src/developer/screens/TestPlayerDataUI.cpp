/*
 * Shows the player's record as four columns of buttons, and a card that repeats the pressed line.
 * The constructor fills the columns through one template, which is given a list and a function
 * that turns an entry into text. The lines are made once and don't follow later changes to the
 * record.
 */
#include "developer/screens/TestPlayerDataUI.h"

#include "developer/DevKit.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Modal.h"

namespace flonk {
namespace {

// A card with nothing on it yet.
class StatDetailCard : public Modal {
public:
    StatDetailCard() : Modal(800) {
        AddCloseButton({this, [this] { SetActive(false); }}, "cancelButton");
    }
    using Modal::card;
};

} // namespace

// Places each column by the number of children already there, a quarter of the width apiece: the
// third call finds two children and spans 0.5 to 0.75. The count must be read before the column is
// added, and a fifth column would start at the right edge.
template <class Stats, class Describe>
void TestPlayerDataUI::AddList(const std::string& name, const Stats& stats, Describe describe) {
    const float left = 0.25f * ChildCount();
    const auto column = Ui<Widget>(this).Column(8).Anchors({left, 0}, {left + 0.25f, 1}, {6, 0});
    dev::Text(column, "titleText", name);
    const Ref<Widget> container = column.List(name + "List").Grow()->Content();

    unsigned statNumber = 0;
    for (const auto& stat : stats) {
        const std::string line = describe(stat);
        // Raised before use, so numbering starts at 1. The lambda copies number and line, which
        // last for one turn of the loop.
        ++statNumber;
        dev::ListButton(container, name + "StatButton", statNumber, line,
                        {this, [this, statNumber, line] { StatButtonPressed(statNumber, line); }});
    }
}

TestPlayerDataUI::TestPlayerDataUI() {
    const PlayerData& record = GameManager::GetPlayerDataManager().GetPlayerData();
    RefreshUsageStats(record);
    RefreshPowerupStats(record);
    RefreshRewardStats(record);
    RefreshUnlockableStats(record);

    // Added after the four lists, because an earlier child would push every column a quarter to
    // the right.
    const auto detail = AddHidden<StatDetailCard>("statDetailCanvas");
    statDetailCanvas = detail;
    numberText = detail->AddTitle();
    // StatDetailCard makes card public, so this goes through detail and not through
    // statDetailCanvas, which is typed as a plain Modal.
    nameText = dev::Text(detail->card, "nameText");
}

void TestPlayerDataUI::RefreshUsageStats(const PlayerData& record) {
    AddList("usage", record.usageStatSpecs,
            [](const UsageStatSpec& stat) { return stat.usageStatName + ": " + stat.usageStatValue; });
}

void TestPlayerDataUI::RefreshPowerupStats(const PlayerData& record) {
    AddList("powerup", record.powerupStatSpecs, [](const PowerupStatSpec& stat) {
        return stat.powerupName + ": " + Utils::GetUintString(stat.powerupCount);
    });
}

void TestPlayerDataUI::RefreshRewardStats(const PlayerData& record) {
    AddList("reward", record.rewardStatSpecs, [](const RewardStatSpec& stat) {
        return stat.rewardName + ": " + (stat.rewardComplete ? "True" : "False");
    });
}

void TestPlayerDataUI::RefreshUnlockableStats(const PlayerData& record) {
    AddList("unlockable", record.unlockableStatSpecs, [](const UnlockableStatSpec& stat) {
        return stat.unlockableFlavor + "." + stat.unlockableName + ": " + stat.unlockTimestamp;
    });
}

// The number counts within one list, so entries of different lists can share it; the line tells
// them apart.
void TestPlayerDataUI::StatButtonPressed(unsigned statNumber, const std::string& line) {
    numberText->SetText("stat " + Utils::GetUintString(statNumber));
    nameText->SetText(line);
    statDetailCanvas->SetActive(true);
}

} // namespace flonk
