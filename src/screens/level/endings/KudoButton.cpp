/*
 * Fills one line of a kudo list with its text and picture. A sprite in the spec wins; otherwise
 * KudoSprite finds one by flavour, and the picture then pops in.
 */
#include "screens/level/endings/KudoButton.h"

#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/level/endings/KudoSpec.h"

namespace flonk {
namespace {

Sprite KudoSprite(const std::string& kudoFlavor) {
    if (kudoFlavor == "x" || kudoFlavor == "plus" || kudoFlavor == "key")
        return Sprite("level/kudos/" + kudoFlavor);
    // The fixed names above come before prizes of the same name. What is no prize either, "check"
    // included, gets the check picture, so an unknown flavour still shows something.
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    return rewards.IsRewardPrizeName(kudoFlavor) ? rewards.GetRewardPrizeSprite(kudoFlavor)
                                                 : Sprite("level/kudos/check");
}

} // namespace

KudoButton::KudoButton() {
    auto ui = Ui(this).AsRow(16).Height(height);
    kudoImage = ui.Picture("kudoImage", {}, 48);
    kudoText = ui.Paragraph("kudoText").FontSize(26).Left().Grow();
}

void KudoButton::Init(const KudoSpec& kudoSpec) {
    kudoText->SetText(kudoSpec.kudoText);
    kudoImage->SetSprite(kudoSpec.kudoSprite ? kudoSpec.kudoSprite : KudoSprite(kudoSpec.kudoFlavor));
    Chuff(*kudoImage);
}

} // namespace flonk
