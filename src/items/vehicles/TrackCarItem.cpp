// A track car's set-up and looks. Its driving is in TrackCarDriving.cpp.
#include "items/vehicles/TrackCarItem.h"

#include "board/Board.h"
#include "board/Shifter.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "items/vehicles/TrackCarFlagItem.h"

namespace flonk {
namespace {

constexpr auto trackSpritePrefix = "items/trackcar/track/";
constexpr auto kerbSpritePrefix = "items/trackcar/kerbs/";
constexpr Color tireTint = Color::Hex(0x8a86a3);
constexpr Color plainTrackTint = Color::Hex(0x5b5880);

// These keys are the only names that SetBodyColor lets through, so SetShifterOverrideSprite can
// look up a stored name with at(), which would throw on an unknown one.
const std::map<std::string, Color> shifterColorMap{{"player", {0.15f, 0.29f, 0.39f}},
                                                   {"easy", {0.36f, 0.33f, 0}},
                                                   {"medium", {0.43f, 0.25f, 0.09f}},
                                                   {"hard", {0.43f, 0.14f, 0.17f}}};

// The way that a piece is left or, if it vanishes, entered.
std::optional<Side> HeadingOf(const std::string& pieceFlavor) {
    const std::optional<Side> leaving = ParseSide(Shifter::GetFlavorTargetDir(pieceFlavor));
    return leaving ? leaving : ParseSide(Shifter::GetFlavorSourceDir(pieceFlavor));
}

} // namespace

// The drive is given the body picture, so bodySpriteRenderer must stay declared before drive in
// the class: members are built in the order of their declaration, not of this list.
TrackCarItem::TrackCarItem()
    : Configurable("trackcar"), bodySpriteRenderer(AddPicture("bodySpriteRenderer", "items/trackcar/body/default", 2)),
      drive(*this, bodySpriteRenderer) {
    drive.TintTires(tireTint);
}

ItemPortrait TrackCarItem::GetPortrait(const std::string& extra) {
    const Track track = ParseExtraSpec(extra).shifterSpecs;
    const Side heading = HeadingOf(track.empty() ? "" : track.front().flavor).value_or(Side::Bottom);
    return ItemPortrait::Icon("trackcar", AngleFromBottom(heading))
        .AddTrack(track, trackSpritePrefix)
        .AddTrack(track, kerbSpritePrefix);
}

void TrackCarItem::UpdateConfig(const ExtraSpec& spec) {
    // SetLapCount ignores a count out of range, so the default goes in first. A spec with 0 or 12
    // laps then gives 5, not the count of an earlier configuration.
    lapCount = ExtraSpec::defaultLapCount;
    SetLapCount(spec.lapCount);
    // A track that doesn't start at the car's own cell, or a car that is off the board, gives an
    // empty track. The rest of the class takes that as having nowhere to go and faces Bottom.
    shifterSpecs = board->IsOnBoard(GetCell()) && StartsAt(spec.shifterSpecs, GetCell()) ? spec.shifterSpecs : Track();
    isLoopTrack = !shifterSpecs.empty() && SideFacing(GetCell(), SourceOf(shifterSpecs.back()));
    // Reads the heading from shifterSpecs, so it must follow the new track.
    InitMoveDir();
}

void TrackCarItem::InitMoveDir() {
    drive.Face(GetCurrShifterHeading());
}

// A copy that is only for show needs neither track nor flag.
void TrackCarItem::SubclassInit(const std::string& extra) {
    Configurable::SubclassInit(extra);
    if (IsLocked() && !board->IsEditModeActive())
        return;

    // Tells SubclassPreDestroy that there is a registration to undo. A copy for show returns above
    // and never sets it.
    isRegistered = true;
    shifters = board->RegisterTrackCar(this, shifterSpecs);
    for (const Ref<Shifter>& tile : shifters)
        SetShifterOverrideSprite(tile);
    if (!board->IsEditModeActive())
        CreateFlag();
}

// Runs once the configuration is known, as it shows the lap count. The colour may come before or
// after: a stored one is applied here, and a later one reaches the flag through SetBodyColor. The
// flag starts hidden.
void TrackCarItem::CreateFlag() {
    flagItem = board->CreateSpotItem(col, row, "trackcarflag", "", false, "", true).As<TrackCarFlagItem>();
    flagItem->SetLapsToGo(lapCount);
    if (!bodyColorName.empty())
        flagItem->SetFlagColor(bodyColorName);
    flagItem->SetActive(false);
}

void TrackCarItem::SubclassClone(Item& clone) {
    auto& copy = static_cast<TrackCarItem&>(clone);
    copy.SetBodyColor(bodyColorName);
    // The heading is copied from the drive, since a copy without a track of its own would face
    // Bottom.
    copy.drive.Face(drive.GetHeading());
}

void TrackCarItem::SubclassPreDestroy() {
    // The members are emptied before the calls that use their old values, so that a call back into
    // this car, or a second run, finds nothing left to release. The flag may outlive the car to
    // finish its wave.
    if (flagItem)
        std::exchange(flagItem, nullptr)->DestroyWhenIdle();
    if (std::exchange(isRegistered, false))
        board->UnregisterTrackCar(this, std::exchange(shifters, {}));

    if (!advanceQueue.empty())
        Log("TrackCarItem.SubclassPreDestroy force-clearing advance queue count {} peek state {}", advanceQueue.size(),
            advanceQueue.front().state);
    // Ends only when the queue is empty, so PopTrackAdvance must take one request off each time.
    while (!advanceQueue.empty())
        PopTrackAdvance();
}

void TrackCarItem::SetLapCount(unsigned laps) {
    if (laps < minValidLapCount || laps > maxValidLapCount)
        return;
    lapCount = laps;
    // The flag counts the lap being driven: with 5 laps, on lap 2, it shows 5 - 2 + 1 = 4.
    if (flagItem)
        flagItem->SetLapsToGo(lapCount - lapNumber + 1);
}

void TrackCarItem::SetBodyColor(const std::string& colorName) {
    // Unknown names, the empty one included, change nothing, so a copy of an unpainted car stays
    // unpainted.
    if (!shifterColorMap.contains(colorName))
        return;
    bodyColorName = colorName;
    bodySpriteRenderer->sprite = Sprite("items/trackcar/body/" + colorName);
    if (flagItem)
        flagItem->SetFlagColor(colorName);
    // Tiles that are already laid take their tint from the body colour, so they are done again.
    for (const Ref<Shifter>& tile : shifters)
        SetShifterOverrideSprite(tile);
}

void TrackCarItem::SetShifterOverrideSprite(Ref<Shifter> tile) const {
    if (!HeadingOf(tile->GetFlavor()))
        return;
    tile->SetOverrideSprite(Sprite(trackSpritePrefix + tile->GetFlavor()));
    tile->SetBaseColor(bodyColorName.empty() ? plainTrackTint : shifterColorMap.at(bodyColorName));

    // This runs again for the same tile when the car is painted, so kerbs from an earlier run are
    // reused and not stacked.
    Ref<SpriteRenderer> kerbs = tile->Find("kerbs").As<SpriteRenderer>();
    if (!kerbs)
        kerbs = tile->Add<SpriteRenderer>("kerbs", Sprite(), layers::shifters, 1);
    kerbs->sprite = Sprite(kerbSpritePrefix + tile->GetFlavor());
}

void TrackCarItem::HideShifters() {
    for (const Ref<Shifter>& tile : shifters)
        tile->SetActive(false);
}

Side TrackCarItem::GetCurrShifterHeading() const {
    if (shifterSpecs.empty())
        return Side::Bottom;
    // shifterIndex must be a valid index whenever the track isn't empty, as nothing checks it
    // here.
    const std::string& pieceFlavor = shifterSpecs[shifterIndex].flavor;
    const std::optional<Side> heading = HeadingOf(pieceFlavor);
    if (!heading)
        Log("TrackCar.GetCurrShifterDirAngle unsupported shifter flavor {}", pieceFlavor);
    return heading.value_or(Side::Bottom);
}

void TrackCarItem::Tap() {
    if (flagItem)
        flagItem->HighlightFlag();
}

std::vector<TrackCarItem::ExtraSpec> TrackCarItem::GetLookSettings(Cell at) {
    // Fills lookSpan cells. From column 2 the pieces run 2 to 3, 3 to 4 and 4 to 4; the last one
    // ends on its own cell.
    const Track track{{at.col, at.row, at.col + 1, at.row, "right"},
                      {at.col + 1, at.row, at.col + 2, at.row, "right"},
                      {at.col + 2, at.row, at.col + 2, at.row, "right", "endOfLine"}};
    return {{.shifterSpecs = track, .lapCount = ExtraSpec::defaultLapCount}};
}

} // namespace flonk
