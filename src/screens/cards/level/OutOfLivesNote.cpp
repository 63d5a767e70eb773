/*
 * Switches a label on while the life count is 0 and neither unlimited lives nor infini tries is
 * enabled. Refresh runs on showing and on each fixed step, so the remaining time keeps up.
 */
#include "screens/cards/level/OutOfLivesNote.h"

#include "hub/GameManager.h"
#include "kit/Ui.h"

namespace flonk {

OutOfLivesNote::OutOfLivesNote() {
    outOfLivesText = Ui(this).Pad(0).Caption("outOfLivesText").Tint(palette::coral).Hidden();
}

void OutOfLivesNote::Refresh() {
    const bool isOut =
        GameManager::GetLives() == 0 && !GameManager::IsUnlimitedLivesEnabled() && !GameManager::IsInfiniTriesEnabled();
    outOfLivesText->SetActive(isOut);
    if (isOut)
        outOfLivesText->SetText(Localize("no lives left! next one in") + " " + GameManager::GetRegenLivesRemTime());
}

} // namespace flonk
