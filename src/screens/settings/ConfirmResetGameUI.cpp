/*
 * Builds a dialog that shows a random four-letter code and enables its reset button only when the
 * same letters have been entered. OnShown draws the code and clears the entry, and
 * CodeButtonPressed then fills the slots from left to right, with codeIndex as the next free one.
 * Confirming erases nothing here: it closes the dialog and notifies confirmResetButtonListeners.
 */
#include "screens/settings/ConfirmResetGameUI.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr const char* codeChars[] = {"A", "B", "C", "D"};

} // namespace

ConfirmResetGameUI::ConfirmResetGameUI() : Modal(700, defaultOrder + 1) {
    auto ui = Ui(card);
    AddTitle("reset the game?");
    ui.Paragraph("warningText", "this erases all your progress, powerups and levels, and can't be undone")
        .Tint(palette::coral);
    ui.Paragraph("guideText", "if you're sure, type this code:");

    auto slots = ui.Row();
    for (std::size_t i = 0; i < codeLength; ++i) {
        auto slot = slots.Column(6).Width(84);
        codeTexts[i] = slot.Title("codeText" + std::to_string(i)).Tint(palette::gold);
        confTexts[i] = slot.Well().Pad(0, 10).Title("confText" + std::to_string(i));
    }

    auto keys = ui.Row().Pad(0, 8);
    for (const std::string letter : codeChars) {
        auto key = keys.Button("code" + letter + "Button", "").Size(84, 84);
        key.OnClick({this, [this, letter] { CodeButtonPressed(letter); }})->TitleText()->SetText(letter);
    }

    auto buttons = ui.Grid(2);
    buttons.Button("cancelButton", "cancel", palette::navy).OnClick({this, &ConfirmResetGameUI::CancelButtonPressed});
    confirmButton = buttons.Button("confirmButton", "reset", palette::red)
                        .OnClick({this, &ConfirmResetGameUI::ConfirmButtonPressed});
}

void ConfirmResetGameUI::OnShown() {
    confirmButton->SetInteractable(false);
    for (const Ref<Label>& text : confTexts)
        text->SetText("-");
    // Each letter is drawn on its own, so repeats such as "A A C B" can occur, and there are 4 * 4
    // * 4 * 4 = 256 codes.
    for (const Ref<Label>& text : codeTexts)
        text->SetText(Random::Pick(codeChars));
    codeIndex = 0;
}

void ConfirmResetGameUI::CodeButtonPressed(const std::string& letter) {
    // A full entry ignores further letters, which also keeps codeIndex inside the arrays. Letters
    // cannot be taken back, so a slip means opening the dialog again.
    if (codeIndex == codeLength)
        return;
    confTexts[codeIndex]->SetText(letter);
    Chuff(*confTexts[codeIndex++]);
    const auto letterOf = [](const Ref<Label>& label) { return label->Text(); };
    // Unfilled slots hold "-", which is not a code letter, so "B A D -" cannot match "B A D A" and
    // the button stays off until the fourth letter.
    confirmButton->SetInteractable(std::ranges::equal(codeTexts, confTexts, {}, letterOf, letterOf));
}

void ConfirmResetGameUI::ConfirmButtonPressed() {
    SetActive(false);
    confirmResetButtonListeners.Notify();
}

} // namespace flonk
