/*
 * Runs one warp's row, from picking its two ends to showing and deleting it. A row without a warp
 * waits briefly, asks the board for a source, waits again and asks for a target; the board answers
 * each pick through a callback. The finished warp goes to the board, and onChangeCallback then
 * makes the list rebuild its rows. That rebuild destroys this row, so nothing here may touch its
 * members after the callback.
 */
#include "editor_panels/paths/EditPortalUI.h"

#include "board/Portal.h"
#include "editor/EditBoard.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {
namespace {

constexpr auto setPortalSourceMessage =
    "click the warp that items will fall into, or click the X above this message to cancel";
constexpr auto setPortalTargetMessage =
    "click the warp that items will fall out of, or click the X above this message to cancel";
constexpr auto noMorePortalsMessage = "sorry, nowhere to put a new warp";
constexpr auto missingSourceOrTargetMessage = "warp must have both a source and a target";
constexpr auto blockedSourceMessage = "warp source must not be permanently blocked";

} // namespace

EditPortalUI::EditPortalUI(int portalIndex, Ref<Portal> portal, Ref<EditBoard> editBoard, VoidDelegate onChangeCallback)
    : portalIndex(portalIndex), portal(portal), editBoard(editBoard), onChangeCallback(std::move(onChangeCallback)) {
    if (portal) {
        source = portal->GetSource();
        target = portal->GetTarget();
    }
    const auto buttons = panelParts::NumberedEntry(*this, "warp", portalIndex);
    animateButton =
        panelParts::Mode(buttons, "animateButton", "show", "play").OnClick({this, &EditPortalUI::AnimateButtonPressed});
    panelParts::DeleteButton(buttons).OnClick({this, &EditPortalUI::PortalDeleteButtonPressed});
}

void EditPortalUI::OnCreate() {
    animateButton->SetInteractable(static_cast<bool>(portal));
    // A named, delayed call, so that CancelAction can still drop it before the pick begins.
    if (!portal)
        CallAfter("PickSource", 0.2f, [this] { PickSource(); });
}

void EditPortalUI::PickSource() {
    isPicking = true;
    const bool hasCandidates =
        editBoard->SetPortalSource(Held([this](auto marker) { SetPortalSourceCallback(marker); }));
    ShowGuideOrGiveUp(hasCandidates, setPortalSourceMessage);
}

void EditPortalUI::PickTarget() {
    isPicking = true;
    editBoard->SetSourcePortalPlaceholder(source.col, source.row);
    const bool hasCandidates =
        editBoard->SetPortalTarget(Held([this](auto marker) { SetPortalTargetCallback(marker); }));
    ShowGuideOrGiveUp(hasCandidates, setPortalTargetMessage);
}

void EditPortalUI::ShowGuideOrGiveUp(bool hasCandidates, const std::string& englishGuide) {
    if (hasCandidates) {
        // Captures the board and not this row, so the cancel action does not depend on the row
        // still being there.
        editBoard->ShowGuideMessage(Localize(englishGuide), [board = editBoard] { board->CancelSetPortal(); });
    } else {
        editBoard->CancelSetPortal();
        editBoard->ShowValidationErrorMessage(Localize(noMorePortalsMessage));
    }
}

void EditPortalUI::SetPortalSourceCallback(Ref<Portal> marker) {
    // Cleared before onChangeCallback, because the rebuild calls CancelAction on this row, which
    // would otherwise cancel a pick that is already over. It also stays false during the wait for
    // the target, when CancelAllCalls is enough to stop the row.
    isPicking = false;
    if (!marker) {
        onChangeCallback();
        return;
    }
    source = marker->GetSource();
    CallAfter("PickTarget", 0.1f, [this] { PickTarget(); }); // once the board has cleared the first pick away
}

// The new warp is added and then checked, and taken away again when the check fails.
void EditPortalUI::SetPortalTargetCallback(Ref<Portal> marker) {
    isPicking = false;
    if (marker) {
        target = marker->GetTarget();
        editBoard->AddPortal(source.col, source.row, target.col, target.row);
        // The loop check needs the new warp on the board. Undoing it by portalIndex relies on the
        // warp having joined the end of the list: with three warps there before, this row and the
        // new warp both have index 3.
        if (!ValidatePortal())
            editBoard->DeletePortal(portalIndex);
    }
    onChangeCallback();
}

// A source that is fed only by a warp chain that leads back to it would never see an item.
bool EditPortalUI::ValidatePortal() {
    if (source.col < 0 || source.row < 0 || target.col < 0 || target.row < 0) {
        editBoard->ShowValidationErrorMessage(Localize(missingSourceOrTargetMessage));
        return false;
    }
    // Only the answer "loop" rejects the warp; any other result lets it stand.
    if (editBoard->ValidatePortalSource(source.col, source.row) == "loop") {
        editBoard->ShowValidationErrorMessage(Localize(blockedSourceMessage));
        return false;
    }
    return true;
}

void EditPortalUI::CancelAction() {
    // Drops a pick that is still waiting for its delay; the test below deals with one that the
    // board has already begun.
    CancelAllCalls();
    if (isPicking)
        editBoard->CancelSetPortal();
    SetAnimating(false);
}

void EditPortalUI::AnimateButtonPressed() {
    if (!editBoard->IsRecordingPortal())
        SetAnimating(!animateButton->IsOn());
}

void EditPortalUI::SetAnimating(bool on) {
    // Makes repeated calls harmless: CancelAction may ask for a stop when nothing runs, and the
    // ends are then left alone.
    if (on == animateButton->IsOn())
        return;
    animateButton->SetOn(on);
    if (!portal)
        return;
    // Both ends of the warp are animated together, so they must also be stopped together.
    for (const Ref<Portal>& end : {portal, portal->GetSourcePortal()}) {
        if (on)
            end->StartFgLerping("fast");
        else
            end->StopFgLerping();
    }
}

void EditPortalUI::PortalDeleteButtonPressed() {
    if (editBoard->IsRecordingPortal())
        return;
    editBoard->DeletePortal(portalIndex);
    // Deleting shifts the warps behind this one, so the rows need new indices: after index 1 goes,
    // the old index 2 becomes 1.
    onChangeCallback();
}

} // namespace flonk
