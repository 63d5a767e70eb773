/*
 * Builds a modal with a fixed message and one button that hides it; Init shows it at once without
 * a home screen, and otherwise from the callback it hands to AnimAnnouncement.
 */
#include "screens/cards/RestoreProgressUI.h"

#include "kit/Ui.h"
#include "screens/home/HomeUI.h"

namespace flonk {

RestoreProgressUI::RestoreProgressUI() : Modal(700) {
    const auto ui = Ui(card);
    AddTitle("welcome back!");
    ui.Picture("cloudImage", Sprite("cards/cloudNormal"), 170);
    ui.Paragraph("detailText", "your progress has been restored, so you can carry on where you left off");
    ui.Button("doneButton", "hooray!", palette::green).OnClick({this, &RestoreProgressUI::DoneButtonPressed});
}

void RestoreProgressUI::Init(Ref<HomeUI> homeUI) {
    if (homeUI)
        homeUI->AnimAnnouncement(WhileAlive([this] { SetActive(true); }));
    else
        SetActive(true);
}

} // namespace flonk
