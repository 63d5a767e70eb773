/*
 * Shows the game's name and, once started, lets a second name take turns with it. Two clock times
 * hold the state: a toggle time alone means waiting, a fade time means a fade is under way, and
 * zero in both means no turns. InitLogoAlt clears both, so StartLogoAlt must be called after it.
 */
#include "screens/home/HomeTitle.h"

#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/LogoLabel.h"
#include "kit/Ui.h"
#include "screens/cards/ItemParade.h"

namespace flonk {
namespace {

constexpr double logoAltToggleDeltaTime = 5;
constexpr double logoAltFadeDeltaTime = 0.7;

} // namespace

HomeTitle::HomeTitle() {
    auto ui = Ui(this).AsColumn(4);
    logoText = ui.Add<LogoLabel>("logoText").Height(104);
    logoAltText = Ui(logoText).Add<LogoLabel>("logoAltText").Fill().Hidden();
    ui.Add<ItemParade>("itemParade", 46.0f, 6.0f);
}

void HomeTitle::InitLogoAlt() {
    logoAltToggleTime = 0;
    logoAltFadeTime = 0;
    logoText->SetText(Localize(GameManager::GetAppName()));
    logoAltText->SetText(GameManager::GetAppName());
    logoText->SetColor(Color::White());
    logoAltText->SetColor(Color::White().WithAlpha(0));
    logoText->SetActive(true);
    logoAltText->SetActive(false);
}

// Both labels take the gradient because their texts change places.
void HomeTitle::SetLogoGradient(Gradient gradient) {
    logoText->SetGradient(gradient);
    logoAltText->SetGradient(gradient);
}

void HomeTitle::StartLogoAlt(const std::string& altText, double toggleTime) {
    logoAltText->SetText(altText);
    logoAltToggleTime = toggleTime;
}

void HomeTitle::OnFixedStep() {
    if (logoAltToggleTime != 0 || logoAltFadeTime != 0)
        UpdateLogoAlt();
}

// The shown name fades out as the other fades in; then the two change places and wait for the next turn.
void HomeTitle::UpdateLogoAlt() {
    const double now = Time::Now();
    if (logoAltFadeTime == 0) {
        if (!Time::IsReached(logoAltToggleTime))
            return;
        logoAltFadeTime = now + logoAltFadeDeltaTime;
        logoAltText->SetActive(true);
    }
    if (!Time::IsReached(logoAltFadeTime)) {
        // Halfway, with 0.35 of the 0.7 seconds left, both names stand at alpha 0.5.
        const float shown = Clamp01(static_cast<float>((logoAltFadeTime - now) / logoAltFadeDeltaTime));
        logoText->SetColor(Color::White().WithAlpha(shown));
        logoAltText->SetColor(Color::White().WithAlpha(1 - shown));
        return;
    }
    // Swapping the texts rather than the labels leaves logoText the visible one at rest, so each
    // turn can run the same fade.
    const std::string text = logoText->Text();
    logoText->SetText(logoAltText->Text());
    logoAltText->SetText(text);
    logoText->SetColor(Color::White());
    logoAltText->SetColor(Color::White().WithAlpha(0));
    logoAltText->SetActive(false);
    // Zero marks the fade as over; the following steps wait for the new toggle time, 5 seconds
    // from now.
    logoAltFadeTime = 0;
    logoAltToggleTime = now + logoAltToggleDeltaTime;
}

} // namespace flonk
