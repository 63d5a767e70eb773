/*
 * Shows the player's name and, if the rules allow, lets the player replace it. OnShown starts from
 * a locked state and asks the cloud data manager to validate name and status, and
 * RefreshPlayerStatus then decides which button or notice appears. A new name passes from the text
 * field through SanitizeInput and ObjectionTo before it is stored and sent. OnNameSent records the
 * time of an accepted change, which IsChangeAllowed reads at a later opening.
 */
#include "screens/settings/PlayerNameUI.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "engine/platform/Device.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"
#include "server/CloudDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr char nameChangeStat[] = "NameChangeTimestamp";
constexpr std::size_t minNameLength = 5;
constexpr std::size_t maxNameLength = 35;

// Builds a warning box that starts hidden. RefreshPlayerStatus shows the one that matches the
// player's status.
Ref<Widget> AddNotice(Ref<Widget> card, const std::string& name, const std::string& english) {
    auto notice = Ui(card).Well(name).AsRow(18).Tint(palette::red.WithAlpha(0.35f)).Hidden();
    notice.Picture("noticeImage", Icon("warning"), 48).Tint(palette::gold);
    notice.Paragraph("noticeText", english).Left().Grow();
    return notice;
}

// In English; empty for a name that will do.
std::string ObjectionTo(const std::string& name) {
    // Both limits are themselves allowed: 5 and 35 characters pass, 4 and 36 do not.
    if (Text::Length(name) < minNameLength || Text::Length(name) > maxNameLength)
        return fmt::format("please enter a name between {} and {} characters long", minNameLength, maxNameLength);
    if (Utils::IsStringOffensive(name))
        return "please enter a name that does not contain offensive or inappropriate language";
    return {};
}

// The week's wait starts only when the server has taken the name.
void OnNameSent(const WebActionStatusSpec& status, const std::string& error) {
    // After an error the status is not looked at and no time is recorded, so a failed attempt does
    // not use up the player's change.
    if (!error.empty()) {
        Log("PlayerNameUI.SetPlayerName error {}", error);
        return;
    }
    Log("PlayerNameUI.SetPlayerName actionstatus {} txt {}", status.actionstatustype, status.actionstatustext);
    if (status.IsSuccess())
        GameManager::GetCloudDataManager().SetCloudMiscStat(nameChangeStat, Utils::GetLocalTimestamp());
}

} // namespace

PlayerNameUI::PlayerNameUI() : Modal(760, defaultOrder + 1) {
    auto ui = Ui(card);
    titleText = ui.Text("titleText", "your player name:").FontSize(30);
    playerNameText = ui.Well().Title("playerNameText").Tint(palette::gold);
    suspendedPanel = AddNotice(card, "suspendedPanel",
                               "your account is suspended, so you can't share levels or change your name for now");
    revokedPanel = AddNotice(card, "revokedPanel",
                             "your account is banned, so you can no longer share levels or change your name");
    startNameChangeButton = ui.Button("startNameChangeButton", "change your player name", palette::purple)
                                .Icon("edit")
                                .OnClick({this, &PlayerNameUI::StartNameChangeButtonPressed});
    BuildNewNamePanel();
    ui.Button("doneButton", "done", palette::green).OnClick({this, &PlayerNameUI::DoneButtonPressed});
}

// The panel's visibility is set by OnShown and by the start and cancel handlers, which swap it
// with startNameChangeButton so that one of the two shows at a time.
void PlayerNameUI::BuildNewNamePanel() {
    auto panel = Ui(card).Well("newNamePanel");
    newNamePanel = panel;
    newNameText = panel.Field("newNameText", "your new name").OnChange(this, &PlayerNameUI::OnNameValueChanged);
    validationText = panel.Caption("validationText").Wrap().Tint(palette::coral);
    auto buttons = panel.Grid(2);
    buttons.Button("cancelButton", "cancel", palette::navy).OnClick({this, &PlayerNameUI::CancelButtonPressed});
    buttons.Button("saveButton", "save").Icon("check").OnClick({this, &PlayerNameUI::SaveButtonPressed});
}

void PlayerNameUI::OnShown() {
    newNamePanel->SetActive(false);
    startNameChangeButton->SetActive(true);
    // The button is visible but dead until the validation answers, since only then is it known
    // whether a change is allowed.
    startNameChangeButton->SetInteractable(false);
    suspendedPanel->SetActive(false);
    revokedPanel->SetActive(false);
    // The stored name fills the gap until the answer comes, and RefreshPlayerStatus reads it again
    // in case validation has changed it.
    playerNameText->SetText(GameManager::GetPlayerName());
    if (!WebManager::FindInScene())
        Log("***PlayerNameUI failed to find WebManager");
    // The answer may come after this panel is gone, and the callback uses this, hence the
    // WhileAlive wrapper.
    GameManager::GetCloudDataManager().ValidatePlayerNameAndStatus(
        WhileAlive([this](const std::string& error) { RefreshPlayerStatus(error); }));
}

void PlayerNameUI::RefreshPlayerStatus(const std::string& error) {
    // A failed validation is only logged. The steps below then work from the name, status and
    // timestamp already held.
    if (!error.empty())
        Log("PlayerNameUI.RefreshPlayerStatus failed with error {}; forging ahead with stale status", error);
    const std::string lastChange = GameManager::GetCloudDataManager().GetCloudMiscStat(nameChangeStat);
    // No recorded time means that no change has been accepted yet, so the name is presented as the
    // preassigned one.
    SetLocalizedText(titleText, lastChange.empty() ? "your preassigned player name is" : "your player name:");
    playerNameText->SetText(GameManager::GetPlayerName());

    const bool isAllowed = IsChangeAllowed(lastChange);
    startNameChangeButton->SetActive(isAllowed);
    startNameChangeButton->SetInteractable(isAllowed);
    suspendedPanel->SetActive(GameManager::GetPlayerStatus() == "suspended");
    revokedPanel->SetActive(GameManager::GetPlayerStatus() == "banned");
}

// Being offline or having any non-empty status rules a change out, even a status for which there
// is no notice. Otherwise a player with no recorded change may go ahead at once, and others must
// be more than 7 days past the last one: exactly 7 is still too early, 8 is enough.
bool PlayerNameUI::IsChangeAllowed(const std::string& lastChangeTimestamp) {
    if (!Device::IsInternetReachable() || !GameManager::GetPlayerStatus().empty())
        return false;
    return lastChangeTimestamp.empty() ||
           (DateTime::Now() - Utils::TimestampStringToDateTime(lastChangeTimestamp)).TotalDays() >
               minNameChangeDeltaDays;
}

void PlayerNameUI::StartNameChangeButtonPressed() {
    startNameChangeButton->SetActive(false);
    newNamePanel->SetActive(true);
    newNameText->Focus();
}

void PlayerNameUI::CancelButtonPressed() {
    newNamePanel->SetActive(false);
    startNameChangeButton->SetActive(true);
}

void PlayerNameUI::OnNameValueChanged(const std::string& typed) {
    // Runs on each edit. The cleaned text goes back silently so that the correction does not
    // arrive here as another edit.
    newNameText->SetTextSilently(Utils::SanitizeInput(typed, true));
}

void PlayerNameUI::SaveButtonPressed() {
    // The text is cleaned once more, with the other flag value, and put back in the field, so the
    // player sees exactly the name that is checked and saved.
    const std::string name = Utils::SanitizeInput(newNameText->Text(), false);
    newNameText->SetTextSilently(name);
    if (const std::string objection = ObjectionTo(name); !objection.empty()) {
        SetLocalizedText(validationText, objection);
        // The panel stays open with the objection showing, and nothing has been stored or sent.
        return;
    }
    // The name is stored locally without waiting for the server. The panel can close straight away
    // because OnNameSent is a free function that touches none of its widgets.
    GameManager::SetPlayerName(name);
    if (const Ref<WebManager> webManager = WebManager::FindInScene())
        webManager->SetPlayerName(name, OnNameSent);
    SetActive(false);
}

} // namespace flonk
