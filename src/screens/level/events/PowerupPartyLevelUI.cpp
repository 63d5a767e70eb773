/*
 * Explains the powerup party on a card: which items catch bolts, what the reward is and how many
 * bolts this try has. The constructor lays out the fixed parts, and Init fills in the reward and
 * the progress on each opening. The two free functions build the item row and the reward sentence
 * without needing the card itself.
 */
#include "screens/level/events/PowerupPartyLevelUI.h"

#include "events/RewardDataManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/language/Localize.h"
#include "kit/ItemPicture.h"
#include "kit/Ui.h"

namespace flonk {

void AddBoltItemPictures(Ref<Widget> parent) {
    const auto row = Ui(parent).Row(8).Named("powerupImageSpecs");
    row.Picture("descBoltImage", Sprite("events/bolt"), 56);
    // The comparison goes through std::string so that it compares the text and not the pointers.
    // The szap picture is shown in white and the others in blue.
    for (const char* flavor : {"hzap", "vzap", "hvzap", "dzap", "azap", "szap"})
        row.Add<ItemPicture>(flavor, 64)->Show(flavor, flavor == std::string("szap") ? "white" : "blue");
}

std::string BoltRewardText(const std::string& prizeName, unsigned boltCount) {
    // The phrase is written with a sample number, and the real count is passed beside it, so one
    // phrase serves for any target.
    return GameManager::GetLanguageManager().LocalizeEmbeddedNumberString("collect 2 bolts and win the level to get:",
                                                                          boltCount) +
           " " + Localize(GameManager::GetRewardDataManager().GetRewardPrizeDisplayName(prizeName));
}

PowerupPartyLevelUI::PowerupPartyLevelUI() {
    const auto ui = Ui(card);
    auto title = ui.Row(16).Named("titleRow");
    title.Picture("titleBoltImage", Sprite("events/bolt"), 80);
    title.Title("powerupPartyTitleText", "powerup party!").FontSize(40);
    // Called between the title and the reward panel so that the row of items sits between them.
    AddBoltItemPictures(card);
    auto reward = ui.Well("rewardPanel").AsRow(16);
    rewardPowerupImage = reward.Picture("rewardPowerupImage", {}, 96);
    rewardPowerupDescText = reward.Text("rewardPowerupDescText").FontSize(26).Wrap().Grow();
    boltCountText = ui.Text("boltCountText").FontSize(28);
    boltCountRahText = ui.Text("boltCountRahText").FontSize(26).Tint(palette::lime);
}

void PowerupPartyLevelUI::Init(unsigned collected, VoidDelegate callback) {
    const PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    const std::string name = party.GetLevelRewardPowerupName();
    const unsigned target = party.GetLevelRewardBoltCount();
    rewardPowerupImage->SetSprite(GameManager::GetRewardDataManager().GetRewardPrizeLGSprite(name));
    rewardPowerupDescText->SetText(BoltRewardText(name, target));
    boltCountText->SetText(Localize("bolts collected on this level try:") + " " + std::to_string(collected) + " " +
                           Localize("of") + " " + std::to_string(target));
    // With a target of 3, a count of 3 asks for the win, 2 is almost there and 1 says to keep
    // going.
    boltCountRahText->SetText(Localize(target == collected       ? "now win the level to get your free powerup!"
                                       : target == collected + 1 ? "almost there!"
                                                                 : "keep going!"));
    // Open creates the shared status label on its first call, so the label can be hidden only
    // afterwards. This card has its own count line in its place.
    Open(std::move(callback));
    levelStatusText->SetActive(false);
}

} // namespace flonk
