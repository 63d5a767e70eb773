// A trolley's set-up and its stations. The ride is in TrolleyRide.cpp.
#include "items/vehicles/TrolleyItem.h"

#include "board/Board.h"
#include "board/Shifter.h"
#include "items/vehicles/TrolleyCar.h"
#include "items/vehicles/TrolleyStationItem.h"

namespace flonk {
namespace {

constexpr auto railSpritePrefix = "items/trolley/rail/";

// The start of an open track looks like an end of the line, while on a loop the rails run through
// it.
std::string StartStationExtra(const Track& track) {
    const std::string pieceFlavor = track.empty() ? "" : track.front().flavor;
    return ToJson(
        TrolleyStationItemExtraSpec{TrolleyPath::GetStationFlavor(pieceFlavor, !TrolleyPath::IsLoopPath(track)),
                                    TrolleyPath::GetStationAngle(pieceFlavor, false)});
}

std::vector<ItemSpec> StationsOf(const Track& track) {
    std::vector<ItemSpec> stations;
    // Piece 0 is left out because it lies on the trolley's own cell, whose station
    // CreateStartStation makes. Whoever goes through this list must deal with the start station
    // separately.
    for (std::size_t index = 1; index < track.size(); ++index) {
        if (!TrolleyPath::HasStation(track, index))
            continue;
        const ShifterSpec& piece = track[index];
        // With 4 pieces only index 3 is the end; a station before it is one that the rails pass
        // through.
        const bool isEnd = index + 1 == track.size();
        const TrolleyStationItemExtraSpec look{TrolleyPath::GetStationFlavor(piece.flavor, isEnd),
                                               TrolleyPath::GetStationAngle(piece.flavor, isEnd)};
        stations.push_back({piece.sourceCol, piece.sourceRow, "trolleystation", "", ToJson(look)});
    }
    return stations;
}

} // namespace

TrolleyItem::TrolleyItem() : Configurable("trolley", 0) {
    // ShowStage draws on the car, so the car must exist first.
    car = Add<TrolleyCar>("car");
    ShowStage();
}

std::vector<ItemSpec> TrolleyItem::GetStationItemSpecs(const ItemSpec& trolleySpec) {
    const Track track = ParseExtraSpec(trolleySpec.extra).shifterSpecs;
    // Cuts the track as UpdateConfig does, so that a spec and the trolley built from it name the
    // same stations.
    return StationsOf(TrolleyPath::UsablePart(track, {trolleySpec.col, trolleySpec.row}));
}

std::vector<ItemSpec> TrolleyItem::GetStationItemSpecs() const {
    return StationsOf(shifterSpecs);
}

ItemPortrait TrolleyItem::GetPortrait(const std::string& extra) {
    const Track pieces = ParseExtraSpec(extra).shifterSpecs;
    const Cell cell = pieces.empty() ? Cell() : SourceOf(pieces.front());
    const Track track = TrolleyPath::UsablePart(pieces, cell);
    ItemPortrait portrait = TrolleyStationItem::GetPortrait(StartStationExtra(track));
    portrait.Add(TrolleyCar::bodySpriteName).AddTrack(track, railSpritePrefix);
    if (!track.empty()) {
        // Taking the cell away from the path makes the placement relative to the portrait. For a
        // trolley at column 3, row 2, the path is moved by (-3, -2) and starts around the origin.
        const TrolleyPath::Placement waiting = TrolleyPath(track, -Vec2(cell.col, cell.row)).PlaceAt(0.5f);
        portrait.layers.back().offset = waiting.position;
        portrait.layers.back().rotation = waiting.rotation;
    }
    return portrait;
}

void TrolleyItem::UpdateConfig(const ExtraSpec& spec) {
    // ShowStage reads the flavour along with the stage count, so it is set before the count
    // changes.
    pelletFlavor = spec.pelletFlavor;
    SetStageCount(spec.stageCount);
    fillItemColors = ParseFillColors(spec.fillItemColors, *board, "random");
    stationItemColors = spec.stationItemColors;

    // The path, the stations and the registered rails are all built from this cut track, so it
    // must be replaced before them. If nothing usable is left, the path is empty and the car stays
    // where it was.
    shifterSpecs = TrolleyPath::UsablePart(spec.shifterSpecs, GetCell());
    path = TrolleyPath(shifterSpecs, board->GetWorldXYFromCR(0, 0));
    if (path.Size() > 0)
        car->Place(path.PlaceAt(pathPlace));
}

TrolleyItemExtraSpec TrolleyItem::GetConfig() const {
    return {GetStageCount(), JoinFillColors(fillItemColors), pelletFlavor, GetShifterSpecs(), GetStationItemColors()};
}

// A copy that is only for show needs neither rails nor station.
void TrolleyItem::SubclassInit(const std::string& extra) {
    UpdateConfig(ParseExtraSpec(extra));
    if (IsLocked() && !board->IsEditModeActive())
        return;

    // A trolley made with no settings at all still gets a station, but one whose settings hold no
    // usable track gets none. startStationItem can therefore be null, and its users check for
    // that.
    if (extra.empty() || !shifterSpecs.empty())
        CreateStartStation();
    isRegistered = true;
    shifters = board->RegisterTrolley(this, shifterSpecs);
    std::ranges::for_each(shifters, SetShifterOverrideSprite);
    // In the editor the station is only shown: it never becomes active and so takes no passengers.
    if (!board->IsEditModeActive())
        ActivateStation(startStationItem);
}

void TrolleyItem::CreateStartStation() {
    const std::string look = StartStationExtra(shifterSpecs);
    startStationItem =
        board->CreateSpotItem(col, row, "trolleystation", "", false, look, true).As<TrolleyStationItem>();
    startStationItem->ShareCellWith(*this);
}

void TrolleyItem::SubclassPreDestroy() {
    // Lets the clean-up run once, and only for a trolley that was registered. Without it a copy
    // for show would take down the stations that stand along the same track.
    if (!std::exchange(isRegistered, false))
        return;
    board->UnregisterTrolley(this, std::exchange(shifters, {}));
    if (startStationItem)
        startStationItem->Discard();
    for (const ItemSpec& station : GetStationItemSpecs())
        if (board->GetSpotItem(station.col, station.row).As<TrolleyStationItem>())
            board->DestroySpotItem(station.col, station.row);
    if (!board->IsEditModeActive())
        board->SetNeedCascade();
}

void TrolleyItem::SetShifterOverrideSprite(Ref<Shifter> tile) {
    // Pieces that aren't rails keep their own look.
    if (!TrolleyPath::IsRail(tile->GetFlavor()))
        return;
    tile->SetOverrideSprite(Sprite(railSpritePrefix + tile->GetFlavor()));
    tile->SetBaseColor(Color::White());
}

void TrolleyItem::HideShiftersAndStartStation() {
    if (startStationItem)
        startStationItem->SetActive(false);
    for (const Ref<Shifter>& tile : shifters)
        tile->SetActive(false);
}

void TrolleyItem::ShowStage() {
    car->ShowDecals(GetStageCount(), pelletFlavor);
}

Vec2 TrolleyItem::GetCarPosition() const {
    return car->WorldPosition();
}

// The closing segment of a loop is the start again.
Ref<TrolleyStationItem> TrolleyItem::GetStationAt(int segmentIndex) const {
    // With 3 pieces, indexes 0 and 3 both give the start station, while 1 and 2 look on the board.
    // The result is null if the cell holds no station.
    if (segmentIndex == 0 || segmentIndex >= std::ssize(shifterSpecs))
        return startStationItem;
    return board->GetSpotItem(SourceOf(shifterSpecs[segmentIndex])).As<TrolleyStationItem>();
}

FillColors TrolleyItem::GetWantedColors() const {
    if (currSegmentIndex == 0 || currSegmentIndex >= std::ssize(shifterSpecs))
        return fillItemColors;
    // Counts the stops passed since the start, which is the index into stationItemColors. If
    // pieces 1 and 3 are marked, then at segment 3 only piece 1 is counted, giving index 1, the
    // second entry. A missing or empty entry falls back to the trolley's own colours.
    const std::size_t stationsBefore = std::ranges::count(
        shifterSpecs.begin() + 1, shifterSpecs.begin() + currSegmentIndex, "endOfLine", &ShifterSpec::extra);
    if (stationsBefore >= stationItemColors.size() || stationItemColors[stationsBefore].empty())
        return fillItemColors;
    return ParseFillColors(stationItemColors[stationsBefore], *board, "random");
}

void TrolleyItem::ActivateStation(Ref<TrolleyStationItem> station) {
    if (!station)
        return;
    // The old station goes dormant before the new one wakes, so that two are never active for this
    // trolley. The same station given again also passes through dormant and starts afresh.
    if (activeStationItem)
        activeStationItem->TransitionToDormant();
    car->Empty();
    activeStationItem = station;
    // The colours depend on currSegmentIndex and not on the station passed in, so the index must
    // be up to date before this call.
    station->TransitionToActive(this, GetWantedColors());
}

// A stop without a station of its own, such as the trolley's own cell, keeps the station that it had.
void TrolleyItem::ActivatePathSegmentStation(int segmentIndex) {
    ActivateStation(GetStationAt(segmentIndex));
}

bool TrolleyItem::ConsumeZappedItem(Ref<Item> item, VoidDelegate done) {
    // Without an active station this returns false and done isn't called, so the caller still has
    // to finish the zap.
    return activeStationItem && activeStationItem->ConsumeZappedItem(std::move(item), std::move(done));
}

void TrolleyItem::EmbarkItem(const std::string& passengerColor, Vec2 position) {
    if (car->IsFull())
        return Log("Trolley.EmbarkItem called when already full, ignoring");
    car->Seat(passengerColor, position);
    // Checked again after seating: the passenger who takes the last free window sets the car off,
    // and the earlier ones leave motion as it was.
    if (car->IsFull())
        motion = Motion::Departing;
}

// On its own cell it takes the zaps that are meant for its start station.
bool TrolleyItem::IsZappable() const {
    // The first test matters when there is no station at all: two null references would compare
    // equal and the trolley would seem to wait at its start.
    const bool waitsAtStart = startStationItem && activeStationItem == startStationItem;
    return Item::IsZappable() && (IsSpent() || (waitsAtStart && startStationItem->IsZappable()));
}

void TrolleyItem::SafetyWrappedZap(VoidDelegate done) {
    // A spent trolley is really zapped; otherwise the zap only boards a passenger. Each branch
    // passes done on or calls it, so that the zap can end.
    if (IsSpent()) {
        ShrinkAllStations();
        Item::SafetyWrappedZap(std::move(done));
    } else if (activeStationItem) {
        activeStationItem->EmbarkRandomItem(std::move(done));
    } else {
        Log("Trolley.SafetyWrappedZap called when not ready, ignored");
        done();
    }
}

// The car goes with the station at which it has stopped.
void TrolleyItem::ShrinkAllStations() {
    // As a child of that station the car shares its shrinking. If the stop has no station, the car
    // stays with the trolley.
    if (const Ref<TrolleyStationItem> last = GetStationAt(currSegmentIndex))
        car->SetParent(last);
    for (const ItemSpec& spec : GetStationItemSpecs()) {
        if (const auto station = board->GetSpotItem(spec.col, spec.row).As<TrolleyStationItem>())
            station->PlayShrinkAnimation();
    }
}

std::vector<TrolleyItem::ExtraSpec> TrolleyItem::GetLookSettings(Cell at) {
    const auto track = [at](const char* middle) {
        return Track{{at.col, at.row, at.col + 1, at.row, "right"},
                     {at.col + 1, at.row, at.col + 2, at.row, "right", middle},
                     {at.col + 2, at.row, at.col + 2, at.row, "right", "endOfLine"}};
    };
    // Both looks cover the same three cells. They differ in the middle piece, which is plain rail
    // in the first and a marked stop in the second.
    return {{.stageCount = 5, .shifterSpecs = track("")}, {.stageCount = 5, .shifterSpecs = track("endOfLine")}};
}

} // namespace flonk
