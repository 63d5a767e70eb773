/*
 * Builds a modal card with a warning and two buttons. Both answers hide the card and resume the
 * game; only the confirming one goes on to make the board discard and exit.
 */
#include "editor/screen/EditAbortUI.h"

#include "editor/EditBoard.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"

namespace flonk {

EditAbortUI::EditAbortUI(Ref<EditBoard> editBoard) : Modal(660), editBoard(editBoard) {
    auto ui = Ui(card);
    AddTitle("discard your changes?");
    ui.Paragraph("warningText", "everything you've changed since opening this level will be lost");
    auto buttons = ui.Grid(2);
    buttons.Button("cancelButton", "keep editing", palette::navy).OnClick({this, &EditAbortUI::CancelButtonPressed});
    buttons.Button("confirmButton", "discard", palette::red)
        .Icon("trash")
        .OnClick({this, &EditAbortUI::ConfirmButtonPressed});
}

void EditAbortUI::ConfirmButtonPressed() {
    // Runs first, so the pause is over before the board starts to exit.
    CancelButtonPressed();
    editBoard->DiscardAndExit();
}

void EditAbortUI::CancelButtonPressed() {
    SetActive(false);
    GameManager::UnPauseGame();
}

} // namespace flonk
