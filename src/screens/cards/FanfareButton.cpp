/*
 * Shows one gain as a row of fixed height, with a picture beside a column of headline and small
 * print. The constructor builds the empty row, and Init fills it from a spec, picking the picture
 * by the spec's flavor.
 */
#include "screens/cards/FanfareButton.h"

#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/unlocks/FanfareSpec.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

Sprite PictureOf(const std::string& fanfareFlavor) {
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    // Reward prizes are looked up first, so a prize name wins over the fixed flavors below. A
    // flavor that matches nothing ends at the star.
    if (rewards.IsRewardPrizeName(fanfareFlavor))
        return rewards.GetRewardPrizeSprite(fanfareFlavor);
    if (fanfareFlavor == "chapterkey")
        return Sprite("home/keygold");
    if (fanfareFlavor == "challenge")
        return Sprite("home/trophy");
    if (fanfareFlavor == "sharedlevel")
        return Sprite("cards/cloudNormal");
    if (fanfareFlavor == "sharedlevelfailed")
        return Sprite("cards/cloudEx");
    if (fanfareFlavor == "arcade")
        return Sprite("prizes/arcadetoken");
    return Sprite("home/star");
}

} // namespace

FanfareButton::FanfareButton() : Panel(palette::well.WithAlpha(0.4f)) {
    auto ui = Ui(this).AsRow(20).Pad(20, 6).Height(height);
    fanfareImage = ui.Picture("fanfareImage", {}, 88);
    auto texts = ui.Column(4).Grow();
    fanfareText = texts.Text("fanfareText").FontSize(30).Left();
    detailText = texts.Caption("detailText").Wrap().Left().MaxHeight(54);
}

void FanfareButton::Init(const FanfareSpec& fanfareSpec) {
    fanfareText->SetText(fanfareSpec.fanfareText);
    detailText->SetText(fanfareSpec.detailText);
    // Set both ways, so that a later Init with a detail shows the line again.
    detailText->SetActive(!fanfareSpec.detailText.empty());
    fanfareImage->SetSprite(PictureOf(fanfareSpec.fanfareFlavor));
    Chuff(*fanfareImage);
}

} // namespace flonk
