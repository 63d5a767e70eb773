/*
 * Shows one zip path, or records a new one when its index lies past the end of the board's list. A
 * recorded drag is shaped, checked by FindFault and then either added to the board or removed with
 * a message. In each case onChangeCallback ends the recording and has the list rebuilt, which
 * destroys this row. The link toggle is written straight to the board and needs no rebuild.
 */
#include "editor_panels/paths/EditShifterPathUI.h"

#include "board/Shifter.h"
#include "editor/EditBoard.h"
#include "editor_panels/paths/RecordedTiles.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {
namespace {

constexpr auto recordPathMessage =
    "drag from the first spot to the last spot for the new zip path, or click the X above this message to cancel";
constexpr auto duplicatePathMessage = "zip path must be unique";
constexpr auto overlapLinkedPathMessage = "zip path cannot overlap another zip path that it is linked to";
constexpr auto overlapTrackCarPathMessage = "zip path cannot overlap track car path";
constexpr auto pathCrossTrolleyMessage = "zip path cannot cross over trolleys or stations";

// Ignores order and direction: cells (1,1), (1,2), (1,3) match the same three dragged backwards.
// Equal sizes plus one-way coverage suffice as long as no path lists a cell twice.
bool HaveSameCells(const ShifterPath& a, const ShifterPath& b) {
    return a.shifters.size() == b.shifters.size() &&
           std::ranges::all_of(a.shifters, [&](const Ref<Shifter>& tile) { return b.Covers(tile->GetSource()); });
}

} // namespace

EditShifterPathUI::EditShifterPathUI(int shifterPathIndex, Ref<EditBoard> editBoard, bool suppressLinkToNext,
                                     VoidDelegate onChangeCallback)
    : shifterPathIndex(shifterPathIndex), editBoard(editBoard), onChangeCallback(std::move(onChangeCallback)) {
    const auto buttons = panelParts::NumberedEntry(*this, "zip path", shifterPathIndex);
    animatePathButton = panelParts::Mode(buttons, "animatePathButton", "show", "play")
                            .OnClick({this, &EditShifterPathUI::AnimatePathButtonPressed});
    panelParts::DeleteButton(buttons).OnClick({this, &EditShifterPathUI::ShifterPathDeleteButtonPressed});
    linkToNextToggle = panelParts::Switch(Ui(this), "linkToNextToggle", "link to next")
                           .OnChange(this, &EditShifterPathUI::OnToggleLinkToNext);
    linkToNextToggle->SetActive(!suppressLinkToNext);
}

void EditShifterPathUI::OnCreate() {
    const std::vector<ShifterPath>& paths = editBoard->GetShifterPathList();
    // For two stored paths, indices 0 and 1 show a path and index 2 records one.
    if (shifterPathIndex < std::ssize(paths)) {
        tiles = paths[shifterPathIndex].shifters;
        linkToNextToggle->SetOnSilently(paths[shifterPathIndex].linkToNext);
    } else {
        animatePathButton->SetInteractable(false);
        CallAfter("RecordPath", 0.2f, [this] { RecordPath(); });
    }
}

void EditShifterPathUI::RecordPath() {
    isChangingPath = true;
    editBoard->HideValidationErrorMessage();
    editBoard->RecordNewShifterPath(Localize(recordPathMessage),
                                    Held([this](const auto& recorded) { EndRecordShifterPath(recorded); }));
}

void EditShifterPathUI::EndRecordShifterPath(const std::optional<Tiles>& recorded) {
    // Must precede onChangeCallback, whose rebuild calls CancelAction here and would cancel the
    // recording a second time.
    isChangingPath = false;
    // A missing or an empty recording adds nothing, but the callback still runs, so that the row
    // goes away and the add button returns.
    if (recorded && !recorded->empty()) {
        // The neighbours wrap around: of three tiles, tile 0 gets tile 2 before it and tile 1
        // after it.
        recordedTiles::ShapeAsRing(*recorded);
        const ShifterPath path(*recorded, false);
        if (const char* fault = FindFault(path)) {
            // The rejected path never joined the board's list and has no index there, so its tiles
            // are removed directly.
            EditBoard::DeleteStandaloneShifterPath(*recorded);
            editBoard->ShowValidationErrorMessage(Localize(fault));
        } else {
            editBoard->AddShifterPath(path);
        }
    }
    onChangeCallback();
}

// Returns the first fault as a message still to be localized, or null when there is none. Tiles
// are checked in drag order, and duplicates only after every tile has passed.
const char* EditShifterPathUI::FindFault(const ShifterPath& path) const {
    for (const Ref<Shifter>& tile : path.shifters) {
        const auto [col, row] = tile->GetSource();
        if (editBoard->IsTrackCarShifterSpot(col, row))
            return overlapTrackCarPathMessage;
        const std::string entry = editBoard->GetSpotConfig(col, row).configFlavor;
        if (entry == "itemtrolley" || entry == "itemtrolleystation")
            return pathCrossTrolleyMessage;
    }
    // The new path is not in the list yet, so it cannot match itself. This is why the check has to
    // run before AddShifterPath.
    for (const ShifterPath& other : editBoard->GetShifterPathList())
        if (HaveSameCells(path, other))
            return duplicatePathMessage;
    return nullptr;
}

void EditShifterPathUI::CancelAction() {
    CancelAllCalls();
    if (isChangingPath)
        editBoard->CancelShifterPathRecording();
    SetAnimating(false);
}

void EditShifterPathUI::AnimatePathButtonPressed() {
    if (!editBoard->IsRecordingShifterPath())
        SetAnimating(!animatePathButton->IsOn());
}

void EditShifterPathUI::SetAnimating(bool on) {
    if (on == animatePathButton->IsOn())
        return;
    animatePathButton->SetOn(on);
    // A row that is still recording has no tiles, so nothing is animated for it.
    for (const Ref<Shifter>& tile : tiles)
        tile->ToggleLoopAnim(on);
}

void EditShifterPathUI::ShifterPathDeleteButtonPressed() {
    if (editBoard->IsRecordingShifterPath())
        return;
    editBoard->DeleteShifterPath(shifterPathIndex);
    onChangeCallback();
}

void EditShifterPathUI::OnToggleLinkToNext(bool newValue) {
    if (editBoard->IsRecordingShifterPath()) {
        // The toggle has already flipped when this runs, so it is set back: a newValue of true
        // returns it to false.
        linkToNextToggle->SetOnSilently(!newValue);
    } else if (newValue && editBoard->LinkedShifterPathsOverlap(shifterPathIndex)) {
        linkToNextToggle->SetOnSilently(false);
        editBoard->ShowValidationErrorMessage(Localize(overlapLinkedPathMessage));
    } else {
        editBoard->PlaySoundItemClick();
        editBoard->SetShifterPathLinkToNext(shifterPathIndex, newValue);
    }
}

} // namespace flonk
