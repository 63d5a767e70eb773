/*
 * Runs a track drag from its start to its end or cancellation. isChangingPath is true while the
 * drag lasts, and whoever clears it first, the board's callback or CancelAction, settles how it
 * ends.
 */
#include "editor_panels/tracks/TrackPanelUI.h"

#include "board/Shifter.h"
#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "hub/language/Localize.h"

namespace flonk {

void TrackPanelUI::RecordTrack(const std::string& englishGuide) {
    editBoard->PlaySoundItemClick();
    editBoard->HideValidationErrorMessage();
    isChangingPath = true;
    editBoard->RecordNewShifterPath(Localize(englishGuide),
                                    WhileAlive([this](const auto& recorded) { EndRecordShifterPath(recorded); }),
                                    WhileAlive([this](const Tiles& recorded) { PostRecordShifterCallback(recorded); }));
}

void TrackPanelUI::EndRecordShifterPath(const std::optional<Tiles>& recorded) {
    // CancelAction clears the flag before it calls the board, so an end reported after that stops
    // here and stores nothing.
    if (!std::exchange(isChangingPath, false))
        return; // the board is moving on to something else
    if (!recorded) {
        editBoard->SetSelectedSpot(spot); // which brings the vehicle back with the track that it had
        return;
    }
    const char* fault = TakeRecording(*recorded);
    // TakeRecording still reads the tiles, so they can be deleted only after it returns.
    EditBoard::DeleteStandaloneShifterPath(*recorded);
    if (fault)
        editBoard->ShowValidationErrorMessage(Localize(fault));
}

void TrackPanelUI::CancelAction() {
    if (std::exchange(isChangingPath, false))
        editBoard->CancelShifterPathRecording();
}

} // namespace flonk
