/*
 * Edits a trolley's settings and a track that is drawn one segment at a time. shifterSpecs holds
 * the whole track, and trolleyTrack::Split cuts it into the segments that the rows stand for. The
 * add button records a drag, which TakeRecording checks and appends, while a row's delete cuts the
 * track short. Both end in StoreTrolley, which builds the trolley's spec from the controls, the
 * rows and shifterSpecs.
 */
#include "editor_panels/tracks/ConfigTrolleyItemUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/FlavorLists.h"
#include "editor_panels/paths/RecordedTiles.h"
#include "editor_panels/tracks/ConfigTrolleyTrackPanelUI.h"
#include "editor_panels/widgets/ConfigFillColorsUI.h"
#include "editor_panels/widgets/PanelParts.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/TrolleyStationItem.h"

namespace flonk {
namespace {

constexpr auto recordTrolleyPathMessage = "starting from trolley spot, drag a path for the track; end on an empty spot "
                                          "for a new station or loop back to the trolley";
constexpr auto recordStationPathMessage = "starting from last station spot, drag a path for the track; end on an empty "
                                          "spot for a new station or loop back to the trolley";
constexpr auto invalidTrolleyPathStartMessage = "track path must begin on trolley spot";
constexpr auto invalidStationPathStartMessage = "track path must begin on last station spot";
constexpr auto invalidPathLengthMessage = "track path must be at least 3 spots long";
constexpr auto invalidPathStopMessage = "track path must end on an empty spot or loop back to the trolley spot";
constexpr auto invalidStationPosMessage = "trolley station must not be on a zip path or track car path";

Choices Trails() {
    Choices trails = choices::Pellets(flavorLists::TrolleyPellets(), {"standard", "leaves a trail of"});
    trails.front().description = Localize("zaps items on its path");
    return trails;
}

} // namespace

ConfigTrolleyItemUI::ConfigTrolleyItemUI() {
    configStageCountPanel = AddStageCount(0);
    fillColorsPanel = AddFillColors("random");
    pelletFlavorPanel = AddChoice("pelletFlavor", "trail", Trails());
    const auto track = Ui(this).Column(panelParts::gap);
    configTrackPanel = track.Column(panelParts::gap).Named("configTrackPanel");
    trackAddButton = panelParts::Button(track, "trackAddButton", "add track", "plus", palette::green)
                         .OnClick({this, &ConfigTrolleyItemUI::TrackAddButtonPressed});
}

void ConfigTrolleyItemUI::InitFromSpot() {
    const auto trolley = GetItemAs<TrolleyItem>();
    if (!trolley)
        return;
    const TrolleyItemExtraSpec spec = trolley->GetConfig();
    configStageCountPanel->ShowCount(spec.stageCount);
    fillColorsPanel->SetFillColors(spec.fillItemColors);
    pelletFlavorPanel->SetValue(spec.pelletFlavor);
    // Has to be set before the rows are rebuilt, because they are made from it.
    shifterSpecs = spec.shifterSpecs;
    RebuildTrackPanels(spec.stationItemColors);
    // A closed loop has no open end to add to.
    trackAddButton->SetActive(!TrolleyPath::IsLoopPath(shifterSpecs));
}

void ConfigTrolleyItemUI::ClearTrackPanels() {
    // The list goes together with the widgets, so that StoreTrolley never reads colours from rows
    // that have been taken down.
    configTrackUIs.clear();
    configTrackPanel->DestroyChildren();
}

// Segment and colour share an index, since only the last segment can lack a station. Take two
// stations, a closing segment and the one colour entry "red": row 0 gets "red", row 1 gets an
// empty string, and row 2 gets no value at all, so it shows no picker. Row 2 alone can be deleted.
void ConfigTrolleyItemUI::RebuildTrackPanels(const std::vector<std::string>& stationItemColors) {
    ClearTrackPanels();
    const std::vector<trolleyTrack::Segment> segments = trolleyTrack::Split(shifterSpecs);
    for (std::size_t index = 0; index < segments.size(); ++index) {
        std::optional<std::string> colors;
        if (segments[index].endsOnStation)
            colors = index < stationItemColors.size() ? stationItemColors[index] : "";
        const auto row = configTrackPanel->Add<ConfigTrolleyTrackPanelUI>(
            "trackRow" + std::to_string(index + 1), static_cast<int>(index), colors, index + 1 == segments.size());
        row->deleteListeners.Add({this, [this, index] { TrackRemove(index); }});
        row->highlightListeners.Add({this, [this, index] { TrackHighlight(index); }});
        row->editListeners.Add({this, [this] { ControlChanged(); }});
        configTrackUIs.push_back(row);
    }
}

// The rows stay as the player has set them, so the new trolley's track is lit again where they say so.
void ConfigTrolleyItemUI::StoreConfig() {
    // With the panel update suppressed the rows are kept, and with them the highlight states that
    // the loop below reads.
    StoreTrolley(true);
    for (std::size_t index = 0; index < configTrackUIs.size(); ++index)
        if (configTrackUIs[index]->IsHighlighted())
            TrackHighlight(index);
}

void ConfigTrolleyItemUI::StoreTrolley(bool suppressPanelUpdate) {
    TrolleyItemExtraSpec spec{configStageCountPanel->GetCount(), fillColorsPanel->GetFillColors(),
                              pelletFlavorPanel->GetValue(), shifterSpecs};
    // The row of a closing segment has no colours and adds no entry, so the list stays in step
    // with the stations.
    for (const auto& row : configTrackUIs)
        if (const auto colors = row->GetOverrideFillColors())
            spec.stationItemColors.push_back(*colors);

    // The rows are a step behind when a segment has just come or gone.
    spec.stationItemColors.resize(
        std::ranges::count_if(trolleyTrack::Split(shifterSpecs), &trolleyTrack::Segment::endsOnStation));
    SetSpotItem({"trolley", "", ToJson(spec)}, suppressPanelUpdate);
}

void ConfigTrolleyItemUI::TrackAddButtonPressed() {
    if (isChangingPath)
        return;
    StoreTrolley(false);
    // The first drag starts on the trolley and each later one on the last station, and
    // TakeRecording holds the player to the same rule.
    RecordTrack(shifterSpecs.empty() ? recordTrolleyPathMessage : recordStationPathMessage);
}

// Rails do not come out of a hole as a zip path does, so the first tile is straightened once it has a direction.
void ConfigTrolleyItemUI::PostRecordShifterCallback(const Tiles& recorded) {
    if (recorded.size() == 2)
        recorded.front()->Straighten(false);
    for (const Ref<Shifter>& tile : recorded)
        TrolleyItem::SetShifterOverrideSprite(tile);
}

// Checks length, start and stop in turn, and leaves shifterSpecs alone until all of them pass. A
// failed drag therefore changes neither the trolley nor its rows.
const char* ConfigTrolleyItemUI::TakeRecording(const Tiles& recorded) {
    if (recorded.size() < minPathLength)
        return invalidPathLengthMessage;
    const Cell start = recorded.front()->GetSource();
    if (shifterSpecs.empty() && start != spot->GetCell())
        return invalidTrolleyPathStartMessage;
    // The last piece of an open track lies on the last station, so its source is the cell where
    // the next drag has to begin.
    if (!shifterSpecs.empty() && start != SourceOf(shifterSpecs.back()))
        return invalidStationPathStartMessage;

    const Cell stop = recorded.back()->GetSource();
    // The drag need not reach the trolley's own cell: ending on a neighbouring one closes the
    // loop. No station is put there, so the two tests of the stop below apply to open ends only.
    const bool closesLoop = AreNeighbours(stop, spot->GetCell());
    if (!closesLoop && editBoard->GetSpotConfig(stop).configFlavor != "spotempty")
        return invalidPathStopMessage;
    if (!closesLoop &&
        (editBoard->IsShifterSpot(stop.col, stop.row) || editBoard->IsTrackCarShifterSpot(stop.col, stop.row)))
        return invalidStationPosMessage;

    trolleyTrack::AppendSegment(shifterSpecs, recordedTiles::ToSpecs(recorded), closesLoop);
    // The panel update is let through here, because the new segment still needs a row.
    StoreTrolley(false);
    return nullptr;
}

// Only the last row offers delete.
void ConfigTrolleyItemUI::TrackRemove(std::size_t segmentIndex) {
    if (segmentIndex >= trolleyTrack::Split(shifterSpecs).size())
        return Log("ConfigTrolley.TrackRemoveButtonPressed called with invalid segment index");
    if (shifterSpecs.empty())
        return Log("ConfigTrolley.TrackRemoveButtonPressed called when no tracks exist");
    CancelAction(); // a drag under way was to start from the station that now goes
    trolleyTrack::RemoveSegmentsFrom(shifterSpecs, segmentIndex);
    StoreTrolley(false);
}

// Flips the highlight of one segment's tiles and of its station. As it is a toggle, StoreConfig
// calls it once for each lit row, on a trolley just built; a second call would put the light out
// again.
void ConfigTrolleyItemUI::TrackHighlight(std::size_t segmentIndex) {
    const std::vector<trolleyTrack::Segment> segments = trolleyTrack::Split(shifterSpecs);
    if (segmentIndex >= segments.size())
        return Log("ConfigTrolley.TrackHighlightButtonPressed called with invalid segment index");
    if (shifterSpecs.empty())
        return Log("ConfigTrolley.TrackHighlightButtonPressed called when no tracks exist");
    const auto trolley = GetItemAs<TrolleyItem>();
    const trolleyTrack::Segment& segment = segments[segmentIndex];
    // The tiles are reached by their index in shifterSpecs, so a segment from 3 up to 6 needs a
    // trolley with at least six of them.
    if (!trolley || trolley->GetShifters().size() < segment.end)
        return;
    for (std::size_t index = segment.first; index < segment.end; ++index)
        trolley->GetShifters()[index]->ToggleHightlightColor();
    // The segment's last piece lies on its station. A closing segment finds none there, and only
    // its tiles change.
    if (const auto station = editBoard->GetSpotItem(SourceOf(shifterSpecs[segment.end - 1])).As<TrolleyStationItem>())
        station->ToggleHightlightColor();
}

} // namespace flonk
