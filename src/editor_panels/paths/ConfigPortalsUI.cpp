/*
 * Keeps one row per warp of the board, in list order, so that a row's index is also its warp's
 * index on the board. Rows call back into RefreshAll after a change or a cancelled pick, and that
 * rebuilds them all. Init must come first, since the rebuild reads the board it stores.
 */
#include "editor_panels/paths/ConfigPortalsUI.h"

#include "board/Portal.h"
#include "editor/EditBoard.h"
#include "editor_panels/paths/EditPortalUI.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {

ConfigPortalsUI::ConfigPortalsUI() : Widget(Layout::Column(panelParts::gap)) {
    const auto ui = Ui(this);
    editPortalPanelContainer = ui.Column(panelParts::gap).Named("editPortalPanelContainer");
    editPortalAddPanel = panelParts::Button(ui, "portalAddButton", "add warp", "plus", palette::green)
                             .OnClick({this, &ConfigPortalsUI::PortalAddButtonPressed});
}

void ConfigPortalsUI::Init(Ref<EditBoard> board) {
    editBoard = board;
    SetActive(true);
    RefreshAll();
}

void ConfigPortalsUI::DeInit() {
    CancelAllAnimation();
    SetActive(false);
}

void ConfigPortalsUI::CancelAllAnimation() {
    for (const auto& row : FindAll<EditPortalUI>())
        row->CancelAction();
}

void ConfigPortalsUI::RefreshAll() {
    CancelAllAnimation(); // no new row could still a warp that an old one has set going
    ClearPortalPanels();
    for (const Ref<Portal>& portal : editBoard->GetPortalList())
        AddPortal(portal);
    // Brings back the button that PortalAddButtonPressed hid, whether the new warp was made or
    // given up.
    editPortalAddPanel->SetActive(true);
}

void ConfigPortalsUI::ClearPortalPanels() {
    editPortalPanelContainer->DestroyChildren();
}

// The index is the number of rows so far: with two rows present, the new one gets index 2 and the
// name "portalRow3". A null portal makes a row that starts picking.
void ConfigPortalsUI::AddPortal(Ref<Portal> portal) {
    const int index = editPortalPanelContainer->ChildCount();
    editPortalPanelContainer->Add<EditPortalUI>("portalRow" + std::to_string(index + 1), index, portal, editBoard,
                                                WhileAlive([this] { RefreshAll(); }));
}

void ConfigPortalsUI::PortalAddButtonPressed() {
    CancelAllAnimation();
    // Hidden until the next rebuild, so that just one warp is in the making at a time.
    editPortalAddPanel->SetActive(false);
    AddPortal(nullptr);
}

} // namespace flonk
