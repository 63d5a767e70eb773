// What is selected, and how its panel's edits reach the board's memory.
#include "board/Emitter.h"
#include "board/Spot.h"
#include "editor/board/CellFrame.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "editor_panels/ConfigSpotUI.h"
#include "editor_panels/drops/ConfigEmitterUI.h"
#include "editor_panels/paths/ConfigPortalsUI.h"
#include "editor_panels/paths/ConfigShiftersUI.h"
#include "engine/base/Log.h"
#include "engine/ui/Input.h"

namespace flonk {

using Details = EditLevelUI::Details;

Ref<Spot> EditBoard::GetSelectedSpot() const {
    return edit->selection.selectedSpot;
}

void EditBoard::OnSpotPressed(Ref<Spot> spot) {
    // The flag is tested first, so the next press uses it up whichever of the other conditions
    // hold.
    if (std::exchange(edit->suppressNextOnSpotPressed, false) || IsRecordingPortal() || spot == GetSelectedSpot())
        return;
    // A source copied from a top drop has no spot config. Pressing a spot then selects it as
    // usual, which also ends the cloning.
    if (edit->cloneSource && edit->cloneSource->spotConfig)
        return CloneIntoSpot(spot->GetCell());
    SetSelectedSpot(spot);
    PlaySoundItemClick();
}

// A drop inside the board is edited through its drop spot.
void EditBoard::OnEmitterPressed(Ref<Emitter> emitter) {
    // A spout's own row is one above the cell it feeds. For a top drop that lies off the board, so
    // no spot is found and the emitter itself is compared and selected.
    const Ref<Spot> dropSpot = GetSpot(emitter->GetCol(), emitter->GetRow());
    if (dropSpot ? dropSpot == GetSelectedSpot() : emitter == edit->selection.selectedEmitter)
        return;
    // A source taken from a drop spot carries a drop config too, so its drop part can be stamped
    // onto a spout.
    if (edit->cloneSource && edit->cloneSource->emitterConfig)
        return CloneIntoEmitter(emitter);
    if (dropSpot)
        SetSelectedSpot(dropSpot);
    else
        SetSelectedEmitter(emitter);
    PlaySoundItemClick();
}

// The row of drops above the board counts as part of it.
void EditBoard::HandleOutsidePress() {
    // The panels for warps and zip paths have neither a spot nor an emitter selected, so a press
    // outside does not close them.
    if (!Input::WasPointerPressed() || (!GetSelectedSpot() && !edit->selection.selectedEmitter))
        return;
    const PointerEvent pointer = Input::Pointer();
    if (GetCellAt(pointer.world, 1) || editUI->ToolsPanelContainsScreenPoint(pointer.canvas))
        return;
    // While cloning, the first press outside ends just the cloning and keeps the selection. It
    // takes another one, outside the details panel, to clear that.
    if (edit->cloneSource)
        EndCloning();
    else if (!editUI->DetailsPanelContainsScreenPoint(pointer.canvas))
        ClearSelection();
}

void EditBoard::SetSelectedSpot(Ref<Spot> spot) {
    // Must come first: clearing stores the old spot's edits from the panel, which Init below hands
    // over to the new spot. The default details are not restored, as others take their place at
    // once.
    ClearSelection(false);
    edit->selection.selectedSpot = spot;
    edit->selection.selectFrame->ShowOnSpot(spot->Position());
    editUI->SetSpotSelected();
    editUI->configSpotUI->Init(spot, this);
}

void EditBoard::SetSelectedEmitter(Ref<Emitter> emitter) {
    ClearSelection(false);
    edit->selection.selectedEmitter = emitter;
    edit->selection.selectFrame->ShowOnDrop(emitter->Position());
    editUI->SetEmitterSelected();
    // The dereference relies on a stored record. OnEmitterConfigChange creates a top spout just
    // when there is one.
    editUI->configEmitterUI->Init(emitter, *GetEmitterConfig(emitter->GetCol(), GetTopRow()), this);
}

void EditBoard::ClearSelectedSpot(bool alsoRestoreDefaultDetails) {
    // Does nothing while an emitter or a path panel is open, so a caller can't close those by
    // mistake.
    if (GetSelectedSpot())
        ClearSelection(alsoRestoreDefaultDetails);
}

void EditBoard::ClearSelectedEmitter(bool alsoRestoreDefaultDetails) {
    if (edit->selection.selectedEmitter)
        ClearSelection(alsoRestoreDefaultDetails);
}

void EditBoard::SetPortalsSelected() {
    ClearSelection(false);
    editUI->SetPortalsSelected();
    editUI->configPortalsUI->Init(this);
}

void EditBoard::ClearPortalsSelected(bool alsoRestoreDefaultDetails) {
    // Warps have no pointer in the selection, so the open details panel is what tells that they
    // are selected.
    if (editUI->GetDetails() == Details::Warps)
        ClearSelection(alsoRestoreDefaultDetails);
}

void EditBoard::SetShiftersSelected() {
    ClearSelection(false);
    editUI->SetShiftersSelected();
    editUI->configShiftersUI->Init(this);
}

void EditBoard::ClearShiftersSelected(bool alsoRestoreDefaultDetails) {
    if (editUI->GetDetails() == Details::ZipPaths)
        ClearSelection(alsoRestoreDefaultDetails);
}

void EditBoard::OnPortalsButtonPressed() {
    if (editUI->GetDetails() == Details::Warps)
        ClearPortalsSelected(true);
    else
        SetPortalsSelected();
}

void EditBoard::OnShiftersButtonPressed() {
    if (editUI->GetDetails() == Details::ZipPaths)
        ClearShiftersSelected(true);
    else
        SetShiftersSelected();
}

// Whatever is selected. Cloning, picking and recording all end with the selection.
void EditBoard::ClearSelection(bool alsoRestoreDefaultDetails) {
    EndCloning();
    // Storing finds its cell through the selected spot or emitter and takes the values from the
    // panels, so it has to run before the pointers are reset and the details cleared.
    StoreSelection();
    edit->selection.selectedSpot = nullptr;
    edit->selection.selectedEmitter = nullptr;
    edit->selection.selectFrame->SetActive(false);
    editUI->ClearDetails(alsoRestoreDefaultDetails);
}

void EditBoard::StoreSelection() {
    // Leaves the selection as it is, since BeginCloning and UpdateEditLevelData call this while
    // the player goes on editing. With nothing selected it does nothing.
    if (GetSelectedSpot())
        StoreSelectedSpotConfig();
    if (edit->selection.selectedEmitter)
        StoreSelectedEmitterConfig();
}

void EditBoard::StoreSelectedSpotConfig() {
    ConfigSpotUI& panel = *editUI->configSpotUI;
    panel.CancelAction();

    const Ref<Spot> spot = GetSelectedSpot();
    const Cell cell = spot->GetCell();
    // The flavor of the live spot decides which drop record is written. Other spots go straight on
    // to the last two steps.
    if (spot->GetFlavor() == "emitter") {
        // The menu offers no drop spot on the bottom row, which would have nothing to feed.
        if (cell.row == 0)
            Log("***EditBoard.OnEditSpotPopoverClose invalid emitter spot {}, {}", cell.col, cell.row);
        const EmitterConfig shown = panel.GetSpotEmitterConfig();
        // The drop is stored under the cell it feeds, so a spot at (3, 5) writes to (3, 4).
        SetEmitterConfig(cell.row > 0 ? cell - Cell{0, 1} : cell,
                         EmitterConfig::Of("", shown.emitterColor, shown.emitItemSpecList));
    } else if (spot->GetFlavor() == "spawn") {
        const EmitterConfig shown = panel.GetSpotSpawnEmitterConfig();
        edit->memory.spawnEmitterConfigMap[cell] =
            EmitterConfig::Of("spawn", shown.emitterColor, shown.emitItemSpecList);
    }
    RememberLiveSpot(cell);
    OnSpotConfigChange(cell, true);
}

void EditBoard::StoreSelectedEmitterConfig() {
    const ConfigEmitterUI& panel = *editUI->configEmitterUI;
    // The panel's one choice is split over two fields: custom gives custom and on, disabled gives
    // standard and off, and anything else gives standard and on. Colours and items are stored in
    // each case, so that they are still there when the player returns to custom.
    const std::string choice = panel.GetEditFlavor();
    SetEmitterConfig({edit->selection.selectedEmitter->GetCol(), GetTopRow()},
                     {.configFlavor = choice == "custom" ? "custom" : "standard",
                      .emitterColor = panel.GetEmitterColor(),
                      .emitItemSpecList = panel.GetEmitItemSpecList(),
                      .emitterEnabled = choice != "disabled"});
}

} // namespace flonk
