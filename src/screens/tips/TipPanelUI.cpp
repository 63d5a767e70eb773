/*
 * Fills in what a tip could not know when it was built: item sprites from the active theme, the
 * score, and the player's name and chapter. Everything is read from the fields that the derived
 * tip has set by the time OnStart runs, and the labels are checked for null because a tip may lack
 * them.
 */
#include "screens/tips/TipPanelUI.h"

#include <fmt/core.h>

#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "server/SillyNamer.h"

namespace flonk {

void TipPanelUI::OnStart() {
    // The result may also be among symbolImages, as in Tip, so PaintResult must come second for
    // its "large" sprites to remain.
    PaintExamples();
    PaintResult();
    ShowPlayer();
    SillyNameButtonPressed();
}

void TipPanelUI::SillyNameButtonPressed() {
    if (sillyNameText)
        sillyNameText->SetText(SillyNamer::GetComboName());
}

void TipPanelUI::PaintExamples() {
    for (const Ref<Image>& image : symbolImages) {
        // A piece without a child has no flavour and is painted as a plain "symbol".
        const Ref<Image> overlay = image->ChildCount() > 0 ? image->ChildList().front().As<Image>() : nullptr;
        GameManager::GetItemThemeManager().SetItemImageSprite(overlay ? overlay->Name() : "symbol", image->Name(),
                                                              image, overlay);
    }
}

void TipPanelUI::PaintResult() {
    const std::string flavor = resultOverlayImage ? resultOverlayImage->Name() : "";
    const std::string color = resultImage ? resultImage->Name() : "";
    // Also called for a tip without a result, with empty names and null images.
    GameManager::GetItemThemeManager().SetItemImageSprite(flavor, color, resultImage, resultOverlayImage, "large");
    if (resultScoreText && !flavor.empty())
        resultScoreText->SetText(Utils::GetUintString(ItemThemeManager::GetZapCombineScoreValue(flavor)) + " " +
                                 Localize("points"));
}

void TipPanelUI::ShowPlayer() {
    // While the player has no name, the label keeps the text it has.
    if (playerNameText && !GameManager::GetPlayerName().empty())
        playerNameText->SetText(GameManager::GetPlayerName());
    if (chapterNameText) {
        const unsigned chapter = GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(levelSources::mainChapters);
        chapterNameText->SetText(fmt::format("{} {}", Localize("chapter"), chapter));
    }
}

} // namespace flonk
