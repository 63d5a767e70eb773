/*
 * Asks the server whether it has progress to give back, and offers the player what was restored.
 * CheckRestoreProgress sends the request, and when the player data manager accepts the answer,
 * OfferRestoredProgress redraws the levels and shows a button. Pressing that button opens the
 * celebration card and hides the button again.
 */
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/platform/Device.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"
#include "screens/cards/RestoreProgressUI.h"
#include "screens/home/HomeUI.h"
#include "screens/home/SourceSwitcher.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

bool needRestoreProgressCheck = true;
// A reset allows the question to be asked again in the same run.
const OnReset checkAgain([] { needRestoreProgressCheck = true; });

} // namespace

void HomeUI::BuildRestoreProgress() {
    restoreProgressCanvas = AddHidden<RestoreProgressUI>("restoreProgressCanvas");
    // The button is made in BuildRewards, so the left column has to be built before this runs.
    restoreProgressButton->clicked.Add({this, &HomeUI::RestoreProgressButtonPressed});
}

// The server is asked once in a run of the game, as soon as the device is online.
void HomeUI::CheckRestoreProgress() {
    // Being offline leaves the flag set, so a later call can still ask.
    if (!needRestoreProgressCheck || !Device::IsInternetReachable())
        return;
    // Cleared before the request goes out, so a call made while the answer is pending sends no
    // second one. A server error does not set it again.
    needRestoreProgressCheck = false;
    webManager->GetServerRestoreProgress(WhileAlive([this](const RestoreProgressSpec& grant, const std::string& error) {
        if (!error.empty())
            Log("server error {}", error);
        else if (GameManager::GetPlayerDataManager().RestoreProgress(grant))
            OfferRestoredProgress(grant.specid);
    }));
}

// While a source is loading the redraw is skipped, since the end of the load redraws the column.
void HomeUI::OfferRestoredProgress(const std::string& specId) {
    // The column still shows the levels and the chapter's end as they were before.
    if (!sourceSwitcher->IsLoading())
        RefreshLevels();
    restoreProgressButton->SetActive(true);
    restoreProgressButton->SetInteractable(true);
    webManager->LogRestoreProgress(specId, [](const WebActionStatusSpec&, const std::string& error) {
        if (!error.empty())
            Log("WebManager.LogRestoreProgress error: {}", error);
    });
}

void HomeUI::RestoreProgressButtonPressed() {
    if (AnyModalPanelActive())
        return;
    PlaySoundCelebrate();
    restoreProgressCanvas->Init(this);
    restoreProgressButton->SetActive(false);
    restoreProgressButton->SetInteractable(false);
}

} // namespace flonk
