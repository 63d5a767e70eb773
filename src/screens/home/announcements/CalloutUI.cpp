/*
 * Builds a modal from a spec and decides whether it may appear. CheckCallout tests, records and
 * opens it; the buttons close it, and the action button then runs the spec's action followed by
 * the caller's handler.
 */
#include "screens/home/announcements/CalloutUI.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "foundation/utils/Utils.h"
#include "kit/Ui.h"
#include "screens/home/HomeUI.h"

namespace flonk {

CalloutUI::CalloutUI(CalloutSpec calloutSpec) : Modal(720), spec(std::move(calloutSpec)) {
    auto ui = Ui(card).Gap(20);
    ui.Picture("calloutImage", Sprite(spec.picture), 170);
    titleText = ui.Title("titleText", spec.title).Tint(palette::gold);
    descText = ui.Paragraph("descText", spec.desc).FontSize(27);

    // With an action, green moves to that button and the closing one turns navy.
    const bool hasAction = !spec.actionTitle.empty();
    auto buttons = ui.Grid(hasAction ? 2 : 1).Pad({0, 0, 8, 0});
    doneButton = buttons.Button("doneButton", spec.doneTitle, hasAction ? palette::navy : palette::green)
                     .OnClick({this, &CalloutUI::DoneButtonPressed});
    if (hasAction)
        buttons.Button("actionButton", spec.actionTitle, palette::green)
            .OnClick({this, &CalloutUI::ActionButtonPressed});
}

bool CalloutUI::CheckCallout(Ref<HomeUI> homeUI, CalloutActionCallback actionCallback) {
    calloutActionCallback = std::move(actionCallback);
    if (!Time::IsRealReached(delayMinSeconds) || !spec.condition() || WasShownRecently())
        return false;
    // The time is stored before the flash, so the callout counts as shown even if the player
    // leaves before the panel opens.
    Settings::SetString(spec.calloutName, Utils::GetLocalTimestamp());
    OnChosen();
    if (homeUI)
        homeUI->AnimAnnouncement(WhileAlive([this] { SetActive(true); }));
    else
        SetActive(true);
    return true;
}

// A stored time that cannot be read counts as the end of time, and keeps the callout away.
bool CalloutUI::WasShownRecently() const {
    const std::string lastShown = Settings::GetString(spec.calloutName);
    // Shown 9 days ago is recent, 10 full days ago is not. No stored time means that it has never
    // been shown.
    return !lastShown.empty() && (DateTime::Now() - Utils::TimestampStringToDateTime(lastShown)).TotalDays() < freqDays;
}

void CalloutUI::ActionButtonPressed() {
    SetActive(false);
    spec.action();
    calloutActionCallback();
}

} // namespace flonk
