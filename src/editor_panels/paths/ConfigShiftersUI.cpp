/*
 * Shows the board's zip paths as rows whose indices match the board's list, plus at most one extra
 * row that records a new path. Each row reports back through RefreshAll, which stops the old rows,
 * destroys them and builds new ones from the board. Init has to supply the board before that can
 * happen.
 */
#include "editor_panels/paths/ConfigShiftersUI.h"

#include "editor/EditBoard.h"
#include "editor_panels/paths/EditShifterPathUI.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {

ConfigShiftersUI::ConfigShiftersUI() : Widget(Layout::Column(panelParts::gap)) {
    const auto ui = Ui(this);
    editShifterPathPanelContainer = ui.Column(panelParts::gap).Named("editShifterPathPanelContainer");
    editShifterAddPathPanel = panelParts::Button(ui, "shifterPathAddButton", "add zip path", "plus", palette::green)
                                  .OnClick({this, &ConfigShiftersUI::ShifterPathAddButtonPressed});
}

void ConfigShiftersUI::Init(Ref<EditBoard> board) {
    editBoard = board;
    SetActive(true);
    RefreshAll();
}

void ConfigShiftersUI::DeInit() {
    CancelActions();
    SetActive(false);
}

void ConfigShiftersUI::CancelActions() {
    for (const auto& row : FindAll<EditShifterPathUI>())
        row->CancelAction();
}

void ConfigShiftersUI::RefreshAll() {
    CancelActions(); // no new row could still a path that an old one has set going
    ClearShifterPathPanels();
    const std::vector<ShifterPath>& paths = editBoard->GetShifterPathList();
    // A path can link only to a following one, and only when both are open. With an open, an open
    // and a looped path, just the first row offers the link. The test for the last path comes
    // first and keeps paths[index + 1] in range.
    for (std::size_t index = 0; index < paths.size(); ++index)
        AddShifterPath(index + 1 == paths.size() || paths[index].isClosedLoop || paths[index + 1].isClosedLoop);
    editShifterAddPathPanel->SetActive(true);
}

void ConfigShiftersUI::ClearShifterPathPanels() {
    editShifterPathPanelContainer->DestroyChildren();
}

void ConfigShiftersUI::AddShifterPath(bool suppressLinkToNext) {
    const int index = editShifterPathPanelContainer->ChildCount();
    editShifterPathPanelContainer->Add<EditShifterPathUI>("shifterPathRow" + std::to_string(index + 1), index,
                                                          editBoard, suppressLinkToNext,
                                                          WhileAlive([this] { RefreshAll(); }));
}

void ConfigShiftersUI::ShifterPathAddButtonPressed() {
    editShifterAddPathPanel->SetActive(false);
    // The new row stands past the end of the list, so it has no next path to link to.
    AddShifterPath(true);
}

} // namespace flonk
