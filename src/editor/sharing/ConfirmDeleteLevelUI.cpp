/*
 * Asks for confirmation and, on "delete", passes the level's number to the delegate that Init
 * stored; "cancel" just hides the modal.
 */
#include "editor/sharing/ConfirmDeleteLevelUI.h"

#include "kit/Ui.h"

namespace flonk {

ConfirmDeleteLevelUI::ConfirmDeleteLevelUI() : Modal(680) {
    AddTitle("delete this level?");
    Ui(card).Paragraph("warningText", "it will be gone for good");
    const auto buttons = Ui(card).Row();
    buttons.Button("cancelButton", "cancel", palette::navy)
        .Grow()
        .OnClick({this, &ConfirmDeleteLevelUI::CancelButtonPressed});
    buttons.Button("confirmButton", "delete", palette::red)
        .Icon("trash")
        .Grow()
        .OnClick({this, &ConfirmDeleteLevelUI::ConfirmButtonPressed});
}

void ConfirmDeleteLevelUI::Init(unsigned initLevelNumber, LevelActionButtonDelegate initLevelActionButtonPressed) {
    levelNumber = initLevelNumber;
    levelActionButtonPressed = std::move(initLevelActionButtonPressed);
    SetActive(true);
}

void ConfirmDeleteLevelUI::ConfirmButtonPressed() {
    SetActive(false);
    // The action word differs from the "delete" that EditLevelDetailUI sends, so the receiver can
    // tell a confirmed deletion from the request for one.
    levelActionButtonPressed(levelNumber, "delete4realz");
}

} // namespace flonk
