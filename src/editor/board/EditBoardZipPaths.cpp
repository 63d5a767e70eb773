// Zip paths, and the recording of a drag that draws one of them or a vehicle's track.
#include "board/BoardPlayState.h"
#include "board/Shifter.h"
#include "editor/board/EditState.h"
#include "engine/ui/Input.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

// Turns a drag over the board into a chain of neighbouring tiles, and keeps the finished zip paths
// in an ordered list where a path may be linked to the one after it. RecordNewShifterPath opens a
// recording, drag reports add tiles to it, and the end of the drag or a cancel closes it. Whether
// edit->recording holds a value is the one sign that a recording runs. On a normal end the
// receiver gets the tiles; on a cancel they are destroyed and it gets nullopt.
bool Covers(const Board::Shifters& tiles, Cell cell) {
    return std::ranges::any_of(tiles, [&](const Ref<Shifter>& tile) { return tile->GetSource() == cell; });
}

template <class Vehicle>
bool IsOnTrackOf(const Grid<Ref<Item>>& items, Cell cell) {
    return std::ranges::any_of(items, [&](const Ref<Item>& item) {
        const auto vehicle = item.As<Vehicle>();
        return vehicle && Covers(vehicle->GetShifters(), cell);
    });
}

} // namespace

void EditBoard::RecordNewShifterPath(const std::string& guideMessage, EndRecordShifterPathDelegate doneCallback,
                                     PostRecordShifterDelegate postRecordShifterCallback) {
    // A recording still open is dropped here: its tiles are destroyed, and its end callback is not
    // called.
    if (edit->recording)
        DeleteStandaloneShifterPath(edit->recording->recordedShifters);
    edit->recording = {.endCallback = std::move(doneCallback),
                       .postRecordCallback = std::move(postRecordShifterCallback)};
    ShowGuideMessage(guideMessage, WhileAlive([this] { CancelShifterPathRecording(); }));
}

bool EditBoard::IsRecordingShifterPath() const {
    return edit->recording.has_value();
}

void EditBoard::OnSpotStartPress(Ref<Spot> spot) {
    // Cleared at each new press, so that a flag left from an earlier drag cannot swallow a later
    // tap.
    edit->suppressNextOnSpotPressed = false;
    OnSpotDrag(spot);
}

// All of a drag is reported by the spot on which it began. Each report over the board clicks, whether its cell is
// taken or not.
void EditBoard::OnSpotDrag(Ref<Spot>) {
    if (!edit->recording)
        return;
    const std::optional<Cell> cell = GetCellAt(Input::Pointer().world);
    if (!cell)
        return;
    if (CanRecordShifter(*cell))
        RecordShifter(*cell);
    PlaySoundItemClick();
}

// A track may start on a trolley or a station, but not cross one.
bool EditBoard::CanRecordShifter(Cell cell) const {
    const std::string entry = GetSpotConfig(cell).configFlavor;
    if (SpotConfigFlavorIsPermaNonItem(entry))
        return false;
    // The first tile may lie on any cell that can hold an item. After that, a cell must touch the
    // last tile and be new to the track: with (2, 3) recorded last, a jump to (4, 3) adds nothing,
    // while (3, 3) extends the track.
    const Shifters& tiles = edit->recording->recordedShifters;
    return tiles.empty() || (AreNeighbours(tiles.back()->GetSource(), cell) && !Covers(tiles, cell) &&
                             entry != "itemtrolley" && entry != "itemtrolleystation");
}

void EditBoard::RecordShifter(Cell cell) {
    Shifters& tiles = edit->recording->recordedShifters;
    const auto fromEnd = [&](std::size_t back) { return tiles.size() > back ? tiles.rbegin()[back] : nullptr; };
    const Ref<Shifter> previous = fromEnd(0);

    const Ref<Shifter> tile = Add<Shifter>("editshifter");
    tile->SetPosition(GetWorldXYFromCR(cell));
    tile->Init(cell.col, cell.row, previous, this);
    // Has to run before the new tile is appended, while fromEnd(1) is still the tile before the
    // previous one. With A and B recorded and C new, B is updated with A behind it and C ahead;
    // after the append, fromEnd(1) would be B itself.
    if (previous)
        previous->UpdateTargetAndFlavor(fromEnd(1), tile, false);
    tiles.push_back(tile);

    // A copy, because the callback may end or replace the recording, which would destroy the
    // callback and the tile list while they are in use.
    const PathRecording soFar = *edit->recording;
    soFar.postRecordCallback(soFar.recordedShifters);
}

// A recording of one cell ends in a tap, which must not select that cell.
void EditBoard::OnSpotDragEnd(Ref<Spot>) {
    if (!IsRecordingShifterPath())
        return;
    edit->suppressNextOnSpotPressed = true;
    EndShifterPathRecording();
}

// The tiles so far go to the receiver, which keeps or destroys them.
void EditBoard::EndShifterPathRecording() {
    // The recording is taken out before the callback runs, so the receiver finds none in progress
    // and can start the next one.
    const std::optional<PathRecording> ended = std::exchange(edit->recording, {});
    if (!ended)
        return;
    HideGuideMessage();
    ended->endCallback(ended->recordedShifters);
}

void EditBoard::CancelShifterPathRecording() {
    PlaySoundBuzzer();
    HideGuideMessage();
    if (const std::optional<PathRecording> ended = std::exchange(edit->recording, {})) {
        // The receiver is told after the tiles have gone, and gets nullopt instead of a list, so
        // it has nothing to clean up.
        DeleteStandaloneShifterPath(ended->recordedShifters);
        ended->endCallback(std::nullopt);
    }
}

void EditBoard::DeleteStandaloneShifterPath(const Shifters& tiles) {
    for (const Ref<Shifter>& tile : tiles)
        tile->Destroy();
}

const std::vector<ShifterPath>& EditBoard::GetShifterPathList() const {
    return edit->layout.shifterPathList;
}

void EditBoard::AddShifterPath(ShifterPath shifterPath) {
    if (shifterPath.shifters.empty())
        return;
    edit->layout.shifterPathList.push_back(std::move(shifterPath));
    PlaySoundItemSwap();
}

void EditBoard::DeleteShifterPath(int shifterPathIndex) {
    std::vector<ShifterPath>& paths = edit->layout.shifterPathList;
    if (shifterPathIndex < 0 || shifterPathIndex >= std::ssize(paths))
        return;
    DeleteStandaloneShifterPath(paths[shifterPathIndex].shifters);
    // Later paths move down by one, so indexes taken before this call no longer fit. Links go by
    // position: if path 0 is linked to path 1 and path 1 is deleted, path 0 is now linked to the
    // former path 2.
    paths.erase(paths.begin() + shifterPathIndex);
    PlaySoundItemSwap();
}

void EditBoard::SetShifterPathLinkToNext(int shifterPathIndex, bool newLinkToNext) {
    std::vector<ShifterPath>& paths = edit->layout.shifterPathList;
    if (shifterPathIndex >= 0 && shifterPathIndex < std::ssize(paths))
        paths[shifterPathIndex].linkToNext = newLinkToNext;
}

// As if the path were linked to the next.
bool EditBoard::LinkedShifterPathsOverlap(int shifterPathIndex) const {
    const std::vector<ShifterPath>& paths = GetShifterPathList();
    // Follows the chain forward for as long as links continue. From path 0, with path 1 linked and
    // path 2 not, it compares 0 with 1 and 0 with 2, then stops. Earlier paths are not compared;
    // ValidateEditLevelStructure covers those by checking each path in turn. An index of -1 gives
    // next = 0, so the loop does not run.
    for (int next = shifterPathIndex + 1; next > 0 && next < std::ssize(paths); ++next) {
        if (paths[shifterPathIndex].Overlaps(paths[next]))
            return true;
        if (!paths[next].linkToNext)
            break;
    }
    return false;
}

bool EditBoard::IsShifterSpot(int col, int row) const {
    return std::ranges::any_of(GetShifterPathList(), [&](const ShifterPath& path) { return path.Covers({col, row}); });
}

// Asks the vehicles now on the board for their tracks, whereas IsShifterSpot goes by the list of
// zip paths.
bool EditBoard::IsTrackCarShifterSpot(int col, int row) const {
    return IsOnTrackOf<TrackCarItem>(state->grid.masterBoard, {col, row});
}

bool EditBoard::IsTrolleyShifterSpot(int col, int row) const {
    return IsOnTrackOf<TrolleyItem>(state->grid.masterBoard, {col, row});
}

} // namespace flonk
