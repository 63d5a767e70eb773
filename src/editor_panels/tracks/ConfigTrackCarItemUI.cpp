/*
 * Sets a track car's laps and lets the player draw its track. EditTrack starts a recording through
 * the base class, which hands the finished tiles to TakeRecording; that checks them rule by rule
 * and stores them only if they pass. shifterSpecs holds the accepted track in the meantime, so
 * StoreConfig can write the whole item even when just the laps change. The show button animates
 * the tiles of the car on the board.
 */
#include "editor_panels/tracks/ConfigTrackCarItemUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/paths/RecordedTiles.h"
#include "editor_panels/widgets/PanelParts.h"
#include "items/vehicles/TrackCarItem.h"

namespace flonk {
namespace {

constexpr auto recordPathMessage =
    "starting from track car spot, drag a loop or open-ended path for the track, or click "
    "the X above this message to cancel";
constexpr auto pathTooShortMessage = "track car path must be at least 3 spots long";
constexpr auto invalidPathStartMessage = "track car path must begin on track car spot";
constexpr auto overlapShifterPathMessage = "track car path cannot overlap zip path";
constexpr auto blockedPathMessage = "track car path cannot be permanently blocked";
constexpr auto trackOverlapDirConflictMessage =
    "track car path cannot overlap another path going in the opposite direction";
constexpr auto nonLoopFirstSpotOverlapSourceTrackMessage =
    "non-loop track car path cannot start on another track car path";
constexpr auto nonLoopFirstSpotOverlapTargetTrackMessage =
    "track car path cannot overlap start of non-loop track car path";

using Tiles = std::vector<Ref<Shifter>>;

// Only the two end cells count: a track over (0,0), (1,0), (1,1), (0,1) is a loop because its last
// cell borders its first.
bool IsLoop(const Tiles& track) {
    return AreNeighbours(track.front()->GetSource(), track.back()->GetSource());
}

// Whether one tile leads in from where the other leads out to.
bool MeetHeadOn(const Shifter& a, const Shifter& b) {
    // If the leaving tile's target direction is left, its opposite is right, so the two clash when
    // the entering tile's source direction is right. A tile without a source direction enters
    // against nothing.
    const auto entersAgainst = [](const Shifter& entering, const Shifter& leaving) {
        const std::string entry = Shifter::GetFlavorSourceDir(entering.GetFlavor());
        return !entry.empty() && entry == Shifter::GetOppDir(Shifter::GetFlavorTargetDir(leaving.GetFlavor()));
    };
    return entersAgainst(a, b) || entersAgainst(b, a);
}

// Gives the message for the first shared cell that breaks a rule, in the order of the other track,
// or null when the tracks can live together.
const char* FindClash(const Tiles& track, const Tiles& other) {
    for (const Ref<Shifter>& theirs : other) {
        const auto ours =
            std::ranges::find(track, theirs->GetSource(), [](const auto& tile) { return tile->GetSource(); });
        if (ours == track.end())
            continue;
        // A loop's first cell is no real start, so it skips this test and is judged by direction
        // like the rest.
        if (ours == track.begin() && !IsLoop(track))
            return nonLoopFirstSpotOverlapSourceTrackMessage;
        if (theirs == other.front() && !IsLoop(other))
            return nonLoopFirstSpotOverlapTargetTrackMessage;
        if (MeetHeadOn(**ours, *theirs))
            return trackOverlapDirConflictMessage;
    }
    return nullptr;
}

} // namespace

ConfigTrackCarItemUI::ConfigTrackCarItemUI() {
    const auto ui = Ui(this);
    configLapCountPanel =
        AddNumber("configLapCountPanel", "laps", {TrackCarItem::minValidLapCount, TrackCarItem::maxValidLapCount});
    const auto track = ui.Column(6);
    panelParts::Caption(track, "track");
    panelParts::Button(track, "editTrackButton", "draw track", "edit", palette::green)
        .OnClick({this, &ConfigTrackCarItemUI::EditTrack});
    animatePathButton = panelParts::Mode(track, "animatePathButton", "show", "play")
                            .OnClick({this, &ConfigTrackCarItemUI::AnimatePathButtonPressed});
    trackErrorText = panelParts::Warning(ui, "trackErrorText", "");
}

void ConfigTrackCarItemUI::InitFromSpot() {
    const auto car = GetItemAs<TrackCarItem>();
    if (!car)
        return;
    configLapCountPanel->ShowCount(car->GetLapCount());
    shifterSpecs = car->GetShifterSpecs();
    animatePathButton->SetInteractable(!shifterSpecs.empty() && !isChangingPath);
    // A car built anew has new tiles that are not animated yet, so a button left on is applied to
    // them again.
    if (animatePathButton->IsOn())
        SetAnimating(true);
}

void ConfigTrackCarItemUI::StoreConfig() {
    SetSpotItem({"trackcar", "", ToJson(TrackCarItemExtraSpec{shifterSpecs, configLapCountPanel->GetCount()})}, false);
}

void ConfigTrackCarItemUI::EditTrack() {
    if (isChangingPath)
        return;
    // Storing builds a new car, so the car whose shifters are hidden has to be fetched after this
    // call.
    StoreConfig();
    if (const auto car = GetItemAs<TrackCarItem>())
        car->HideShifters();
    animatePathButton->SetInteractable(false);
    RecordTrack(recordPathMessage);
}

// A new tile also reshapes the one before it.
void ConfigTrackCarItemUI::PostRecordShifterCallback(const Tiles& recorded) {
    if (const auto car = GetItemAs<TrackCarItem>())
        for (const Ref<Shifter>& tile : recorded)
            car->SetShifterOverrideSprite(tile);
}

const char* ConfigTrackCarItemUI::TakeRecording(const Tiles& recorded) {
    // Runs ahead of the checks, so a rejected drag still gives the button back if there is an
    // earlier track to show. EditTrack had switched it off.
    animatePathButton->SetInteractable(!shifterSpecs.empty());
    if (recorded.size() < minPathLength)
        return pathTooShortMessage;
    if (recorded.front()->GetSource() != spot->GetCell())
        return invalidPathStartMessage;

    // Has to come before the overlap check and ToSpecs, which both read the tiles and should see
    // them in their final shape.
    recordedTiles::ShapeAsRing(recorded);
    for (const Ref<Shifter>& tile : recorded) {
        const auto [col, row] = tile->GetSource();
        if (editBoard->IsShifterSpot(col, row))
            return overlapShifterPathMessage;
        if (EditBoard::SpotConfigFlavorIsPermaNonCasader(editBoard->GetSpotConfig(col, row).configFlavor))
            return blockedPathMessage;
    }
    if (const char* clash = CheckTrackOverlapIssues(recorded))
        return clash;

    // The old track is replaced only here, so a drag that fails any check leaves the panel's track
    // as it was.
    shifterSpecs = recordedTiles::ToSpecs(recorded);
    StoreConfig();
    return nullptr;
}

// Compares the new track with that of each other track car on the board and stops at the first
// clash. The car being edited is skipped, as its old track is about to be replaced and would often
// clash with the new one.
const char* ConfigTrackCarItemUI::CheckTrackOverlapIssues(const Tiles& recorded) const {
    for (int col = 0; col < editBoard->GetBoardCols(); ++col) {
        for (int row = 0; row < editBoard->GetBoardRows(); ++row) {
            const auto other = editBoard->GetSpotItem(col, row).As<TrackCarItem>();
            if (!other || other == spot->GetItem())
                continue;
            if (const char* clash = FindClash(recorded, other->GetShifters()))
                return clash;
        }
    }
    return nullptr;
}

void ConfigTrackCarItemUI::AnimatePathButtonPressed() {
    SetAnimating(!animatePathButton->IsOn());
}

void ConfigTrackCarItemUI::SetAnimating(bool on) {
    animatePathButton->SetOn(on);
    if (const auto car = GetItemAs<TrackCarItem>())
        for (const Ref<Shifter>& tile : car->GetShifters())
            tile->ToggleLoopAnim(on);
}

// The base ends a drag under way, and then the car's tiles stop animating.
void ConfigTrackCarItemUI::CancelAction() {
    TrackPanelUI::CancelAction();
    if (animatePathButton->IsOn())
        SetAnimating(false);
}

} // namespace flonk
