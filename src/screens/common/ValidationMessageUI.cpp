#include "screens/common/ValidationMessageUI.h"

#include "engine/scene/Time.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr double autoHideResetDeltaTime = 10;

// The close button sits on the top right corner, partly outside the panel. The message starts below it, so that no
// wrapping of it, in any language or width, runs under the button.
constexpr float cancelSide = 40;
constexpr Vec2 cancelOverhang{8, 10};
constexpr float textTop = cancelSide - cancelOverhang.y + 4;

} // namespace

ValidationMessageUI::ValidationMessageUI(Color fill) : Panel(fill) {
    rimColor = palette::gold.WithAlpha(0.8f);
    auto ui = Ui(this).Pad({18, 22, textTop, 16});
    validationMessageText = ui.Paragraph("validationMessageText").FontSize(21);
    ui.IconButton("cancelButton", "close", palette::red, cancelSide)
        .Pin(anchor::topRight, cancelOverhang)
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
    if (autoHideResetTime > 0 && Time::IsReached(autoHideResetTime))
        Hide();
}

} // namespace flonk
