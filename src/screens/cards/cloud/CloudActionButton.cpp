/*
 * Pairs a button with a status line and can hold the button back for some minutes after an earlier
 * use. WaitAfter works out when the wait ends, and OnFixedStep counts it down in the status line
 * and enables the button at the end. A cooldownEndTime of 0 means that no wait is running. Enable
 * and Disable both reset it, so either one ends a wait.
 */
#include "screens/cards/cloud/CloudActionButton.h"

#include "engine/scene/Time.h"
#include "foundation/components/ButtonSqueeze.h"
#include "foundation/utils/Utils.h"
#include "hub/language/LanguageLocalizer.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr Color unlitColor = Color::Gray(0.53f);

// Keeps a wait of whole minutes from being rounded up to one more.
constexpr double clockSlack = 1e-6;

} // namespace

CloudActionButton::CloudActionButton(const std::string& buttonName, const std::string& icon, Color face,
                                     Listener<> onClick)
    : Widget(Layout::Column(2)) {
    const auto ui = Ui(this);
    button =
        ui.Button(buttonName, "", face).Icon(Icon(icon), 30).Gap(8).Pad({10, 10, 6, 12}).OnClick(std::move(onClick));
    button->IconImage()->SetName(buttonName + "Icon");
    statusText = ui.Caption(buttonName + "StatusText").FontSize(18).Wrap().MinSize(0, 24);
}

void CloudActionButton::SetLook(const std::string& englishTitle, bool isLit) {
    SetLocalizedText(button->TitleText(), englishTitle);
    button->IconImage()->SetColor(isLit ? Color::White() : unlitColor);
}

void CloudActionButton::AddSqueeze() {
    squeeze = button->Add<ButtonSqueeze>("squeeze");
    squeeze->iconImage = button->IconImage();
}

// Disable comes first for its side effects: it ends a running wait and clears the status line.
void CloudActionButton::Enable() {
    Disable();
    SetInteractable(true);
}

void CloudActionButton::Disable(std::string reason) {
    cooldownEndTime = 0;
    SetInteractable(false);
    statusText->SetText(std::move(reason));
}

// Clears the text alone; a running wait writes it again at its next refresh.
void CloudActionButton::ClearStatus() {
    statusText->SetText("");
}

// Once AddSqueeze has been called, the squeeze is switched instead of the button.
void CloudActionButton::SetInteractable(bool on) {
    if (squeeze)
        squeeze->SetInteractable(on);
    else
        button->SetInteractable(on);
}

// With no timestamp, or one that is old enough, the button is left as it was, not enabled.
void CloudActionButton::WaitAfter(const std::string& timestamp, double minutes) {
    if (timestamp.empty())
        return;
    // A time in the future, left by a clock that has since been put back, costs no more than one whole wait.
    const double secondsAgo =
        std::max(0.0, (DateTime::Now() - Utils::TimestampStringToDateTime(timestamp)).TotalSeconds());
    if (secondsAgo >= minutes * 60)
        return;
    Disable();
    // Must follow Disable, which sets this to 0. For a 10-minute wait that began 90 s ago, the end
    // is 510 s from now on the real-time clock.
    cooldownEndTime = Time::Real() + minutes * 60 - secondsAgo;
    // Makes the next fixed step write the status at once.
    nextRefreshTime = 0;
}

void CloudActionButton::OnFixedStep() {
    if (cooldownEndTime == 0 || !Time::IsRealReached(nextRefreshTime))
        return;
    nextRefreshTime = Time::Real() + refreshSeconds;
    // Rounds up, so 510 s left reads 9 min, and the count reaches 0 only when the wait is over.
    const auto minutesLeft = static_cast<int>(std::ceil((cooldownEndTime - Time::Real() - clockSlack) / 60));
    if (minutesLeft > 0)
        statusText->SetText(fmt::format("available in {} min", minutesLeft));
    else
        Enable();
}

} // namespace flonk
