/*
 * Lets the player pick flags for one level, records them and sends them on. Init must come before
 * any button press, as it supplies the level, the callback and the switches' starting state. A
 * save writes the record first, then sends and closes, so the answer is handled apart from the
 * dialog.
 */
#include "screens/cards/cloud/CloudLevelFlagUI.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "kit/Ui.h"
#include "screens/cards/cloud/FlagForm.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

void SendFlags(WebManager& webManager, const std::string& levelId, LevelFlags flags, LevelFlags earlier) {
    // Holds copies of the id and the earlier flags and no pointer to the dialog, which may be
    // closed or turned to another level when the reply arrives.
    const auto onReply = [levelId, earlier](const WebActionStatusSpec& status, const std::string& error) {
        if (error.empty()) {
            Log("CloudLevelFlagUI.FlagButtonPressed saved to web server: actionstatus {} txt {}",
                status.actionstatustype, status.actionstatustext);
            return;
        }
        Log("CloudLevelFlagUI.FlagButtonPressed server error: {}", error);
        earlier.Store(levelId);
    };
    webManager.PlayerLevelFlag(levelId, flags.brokenLevel, flags.naughtyLevel, flags.naughtyPlayer, onReply);
}

} // namespace

CloudLevelFlagUI::CloudLevelFlagUI() : Modal(720) {
    AddTitle("flag this level");
    Ui(card).Paragraph("promptText", "what is wrong with this level?");
    flagForm = card->Add<FlagForm>("flagForm", Listener<>(this, &CloudLevelFlagUI::SaveFlagButtonPressed),
                                   Listener<>(this, &CloudLevelFlagUI::CancelButtonPressed));
}

void CloudLevelFlagUI::Init(const std::string& newLevelId, CloudLevelFlagDoneCallback callback) {
    levelId = newLevelId;
    doneCallback = std::move(callback);
    flagForm->Preset(LevelFlags::Load(levelId));
    SetActive(true);
}

void CloudLevelFlagUI::SaveFlagButtonPressed() {
    // Locking only disables the controls; the switches keep their positions for ChosenFlags below.
    flagForm->Lock();
    flagForm->ChosenFlags().Store(levelId);
    if (const Ref<WebManager> webManager = WebManager::FindInScene())
        SendFlags(*webManager, levelId, flagForm->ChosenFlags(), flagForm->SavedFlags());
    else
        Log("***CloudLevelFlagUI failed to find WebManager");
    Close(true);
}

void CloudLevelFlagUI::Close(bool saved) {
    SetActive(false);
    // The member is emptied before the call, so the callback runs once, and one that calls Init
    // again does not have its new callback wiped.
    std::exchange(doneCallback, {})(saved);
}

} // namespace flonk
