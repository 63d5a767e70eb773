#include "screens/common/ValidationMessageUI.h"

#include "engine/scene/Time.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr double autoHideResetDeltaTime = 10;

} // namespace

ValidationMessageUI::ValidationMessageUI(Color fill) : Panel(fill) {
    rimColor = palette::gold.WithAlpha(0.8f);
    auto ui = Ui(this).Pad({18, 22, 18, 16});
    validationMessageText = ui.Paragraph("validationMessageText").FontSize(21);
    ui.IconButton("cancelButton", "close", palette::red, 40)
        .Pin(anchor::topRight, {8, 10})
        .OnClick({this, &ValidationMessageUI::CancelButtonPressed});
}

void ValidationMessageUI::SetCallbacks(VoidDelegate preShow, VoidDelegate postHide) {
    preShowCallback = std::move(preShow);
    postHideCallback = std::move(postHide);
}

void ValidationMessageUI::Show(const std::string& validationMessage, bool autoHide, VoidDelegate onCancel) {
    cancelCallback = std::move(onCancel);
    if (!validationMessage.empty())
        validationMessageText->SetText(validationMessage);
    autoHideResetTime = autoHide ? Time::Now() + autoHideResetDeltaTime : 0;
    preShowCallback();
    SetActive(true);
}

void ValidationMessageUI::Hide() {
    SetActive(false);
    autoHideResetTime = 0;
    postHideCallback();
}

void ValidationMessageUI::CancelButtonPressed() {
    std::exchange(cancelCallback, {})();
    Hide();
}

void ValidationMessageUI::OnFixedStep() {
    if (autoHideResetTime > 0 && Time::Now() > autoHideResetTime)
        Hide();
}

} // namespace flonk
