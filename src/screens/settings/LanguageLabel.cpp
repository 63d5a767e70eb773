/*
 * Cross-fades two labels through a list of words, without end. AwaitWord puts the coming word on
 * the invisible second label and sets the time at which its fade starts. OnFixedStep waits for
 * that time, runs the fade, and then hands the word to the first label and calls AwaitWord for the
 * next. A languageLabelAltFadeTime of 0 means that no fade is running.
 */
#include "screens/settings/LanguageLabel.h"

#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"

namespace flonk {

LanguageLabel::LanguageLabel() {
    languageLabelText = Ui(this).Text("languageLabelText").Right();
    languageLabelAltText = Ui(this).Text("languageLabelAltText").Right();
}

void LanguageLabel::OnStart() {
    GameManager::AddUpdateLanguageListener({this, &LanguageLabel::Restart});
    Restart();
}

void LanguageLabel::Restart() {
    languageLabelText->SetText(Localize("language") + ":");
    AwaitWord(GameManager::GetLanguageManager().ActiveLanguageIsDefault() ? 1 : 0);
}

void LanguageLabel::AwaitWord(std::size_t index) {
    const std::vector<std::string>& words = LanguageManager::GetLanguageLabelAlts();
    // Wraps at the end of the list, so with 5 words index 5 becomes 0. The list must not be empty.
    languageLabelIndex = index % words.size();
    languageLabelAltText->SetText(words[languageLabelIndex] + ":");
    ShowFade(1);
    languageLabelAltToggleTime = Time::Now() + languageLabelAltToggleDeltaTime;
    languageLabelAltFadeTime = 0;
}

void LanguageLabel::OnFixedStep() {
    const double now = Time::Now();
    if (languageLabelAltFadeTime == 0) {
        if (Time::Reaches(now, languageLabelAltToggleTime))
            languageLabelAltFadeTime = now + languageLabelAltFadeDeltaTime;
    } else if (!Time::Reaches(now, languageLabelAltFadeTime)) {
        // The first label's opacity is the share of the fade still to run: with 0.2 of 0.5 left it
        // is 0.4, and the second label gets 0.6.
        ShowFade(Clamp01(static_cast<float>(languageLabelAltFadeTime - now) / languageLabelAltFadeDeltaTime));
    } else {
        // The first label takes over the word while it is still invisible, so when AwaitWord swaps
        // the opacities back the same word stays on screen.
        languageLabelText->SetText(languageLabelAltText->Text());
        AwaitWord(languageLabelIndex + 1);
    }
}

void LanguageLabel::ShowFade(float firstOpacity) {
    languageLabelText->SetColor(Color::Black().WithAlpha(firstOpacity));
    languageLabelAltText->SetColor(Color::Black().WithAlpha(1 - firstOpacity));
}

} // namespace flonk
