/*
 * Turns a trolley's track into a line that can be asked for the picture's position and rotation.
 * RailOf reads a piece's flavour as a way in and a turn, and station looks, angles and segment
 * shapes all follow from that. UsablePart has to cut the track before the constructor gets it,
 * since the constructor takes each flavour to be a rail. After that the path is only read:
 * FindStop picks the segment to ride to, and PlaceAt works from two axle points.
 */
#include "items/vehicles/TrolleyPath.h"

#include "board/Shifter.h"
#include "engine/base/Log.h"
#include "items/shared/Sides.h"

namespace flonk {
namespace {

// From the middle of the trolley to either axle, in segments. A curve is shorter than a straight.
constexpr float axleSegmentOffsetStraight = 0.21f;
constexpr float axleSegmentOffsetCurve = 0.27f;

struct Rail {
    Side enters; // the way that the trolley moves as it comes in
    float turn;  // 90 is counter-clockwise, 0 straight on
};

// Empty when either side doesn't parse, which callers take to mean no rail. A piece that comes in
// going up and leaves to the left has turn 90; one that leaves to the right has -90.
std::optional<Rail> RailOf(const std::string& pieceFlavor) {
    const std::optional<Side> enters = ParseSide(Shifter::GetFlavorSourceDir(pieceFlavor));
    const std::optional<Side> leaves = ParseSide(Shifter::GetFlavorTargetDir(pieceFlavor));
    if (!enters || !leaves)
        return std::nullopt;
    return Rail{*enters, DeltaAngle(AngleFromBottom(*enters), AngleFromBottom(*leaves))};
}

Vec2 DirectionOf(Side side) {
    return Vec2(stepToward[side].col, stepToward[side].row);
}

// A curve begins on the side of its circle that is the outside of the turn.
std::shared_ptr<const MathPath> MathPathOf(Rail rail) {
    const Vec2 direction = DirectionOf(rail.enters);
    if (rail.turn == 0)
        return std::make_shared<MathPathUnitLine>(direction.x, direction.y);
    const float turnsFromTop = static_cast<int>(Turned(rail.enters, -rail.turn)) / 4.0f;
    return std::make_shared<MathPathQuarterUnitCircle>(turnsFromTop, 0.5f, rail.turn < 0 ? 1 : -1);
}

} // namespace

bool TrolleyPath::IsRail(const std::string& pieceFlavor) {
    return RailOf(pieceFlavor).has_value();
}

Track TrolleyPath::UsablePart(Track track, Cell trolley) {
    if (!StartsAt(track, trolley))
        return {};
    const auto unsupported = std::ranges::find_if_not(track, IsRail, &ShifterSpec::flavor);
    if (unsupported != track.end())
        Log("TrolleyItem.GetMathPathFromShifterFlavor unsupported flavor {}", unsupported->flavor);
    // Good rails after the first bad piece go too, so the index of a piece stays the same as in
    // the full track.
    track.erase(unsupported, track.end());
    return track;
}

bool TrolleyPath::IsLoopPath(const Track& track) {
    // Two pieces side by side would face each other without closing a ring, so it takes three. The
    // size test also keeps front and back off an empty track.
    return track.size() > 2 && SideFacing(SourceOf(track.front()), SourceOf(track.back()));
}

bool TrolleyPath::HasStation(const Track& track, std::size_t index) {
    return track[index].extra == "endOfLine" && SourceOf(track[index]) != SourceOf(track.front()) &&
           (index + 1 < track.size() || !IsLoopPath(track));
}

std::string TrolleyPath::GetStationFlavor(const std::string& pieceFlavor, bool isDisjoint) {
    if (isDisjoint)
        return "end";
    if (const std::optional<Rail> rail = RailOf(pieceFlavor))
        return rail->turn == 0 ? "thru" : rail->turn > 0 ? "ccw" : "cw";
    Log("TrolleyItem.GetStationFlavor unsupported flavor {}", pieceFlavor);
    return {};
}

int TrolleyPath::GetStationAngle(const std::string& pieceFlavor, bool isEndOfOpenPath) {
    const std::optional<Rail> rail = RailOf(pieceFlavor);
    // Coming in going up, the opposite side is the bottom, which gives 0. At the end of an open
    // track the same piece gives -180, so that the station opens back toward the track.
    return rail ? RoundToInt(AngleFromBottom(Opposite(rail->enters))) - (isEndOfOpenPath ? 180 : 0) : 0;
}

Vec2 TrolleyPath::GetSegmentStartPos(Cell cell, const std::string& pieceFlavor, Vec2 origin) {
    const Vec2 centre = origin + Vec2(cell.col, cell.row);
    if (const std::optional<Rail> rail = RailOf(pieceFlavor))
        return centre - 0.5f * DirectionOf(rail->enters);
    Log("TrolleyItem.GetSegmentStartPos unsupported flavor {}", pieceFlavor);
    return centre;
}

std::string TrolleyPath::GetSegmentCurveDir(const std::string& pieceFlavor) {
    if (const std::optional<Rail> rail = RailOf(pieceFlavor))
        return rail->turn == 0 ? "" : rail->turn > 0 ? "ccw" : "cw";
    Log("TrolleyItem.GetSegmentCurveDir unsupported flavor {}", pieceFlavor);
    return {};
}

TrolleyPath::TrolleyPath(const Track& usableTrack, Vec2 origin) : isLoop(IsLoopPath(usableTrack)) {
    for (std::size_t index = 0; index < usableTrack.size(); ++index) {
        const ShifterSpec& piece = usableTrack[index];
        segments.push_back({GetSegmentStartPos(SourceOf(piece), piece.flavor, origin),
                            MathPathOf(*RailOf(piece.flavor)), GetSegmentCurveDir(piece.flavor),
                            index == 0 || HasStation(usableTrack, index)});
    }
    // A closed track of four pieces has five segments: index 4 repeats index 0, station mark
    // included, so a ride forward can end where the track began.
    if (isLoop)
        segments.push_back(segments.front());
}

// From an end the direction must point inward, or the index leaves the path. With five segments
// and stations at 0 and 2, going forward from 0 gives 2, and from 2 gives 4.
int TrolleyPath::FindStop(int from, int direction) const {
    int index = from + direction;
    while (index > 0 && index < Size() - 1 && !segments[index].isStation)
        index += direction;
    return index;
}

const TrolleyPath::TrolleyPathSegment& TrolleyPath::SegmentAt(float place) const {
    return segments[std::clamp(static_cast<int>(place), 0, Size() - 1)];
}

Vec2 TrolleyPath::PointAt(float place) const {
    const TrolleyPathSegment& segment = SegmentAt(place);
    return segment.startPos + segment.mathPath->GetPoint(Repeat(place, 1), true);
}

TrolleyPath::Axles TrolleyPath::GetAxlePositions(float place) const {
    if (segments.empty()) {
        Log("Trolley.GetStationHeadAxlePosition called when no path exists");
        return {};
    }
    const float offset = SegmentAt(place).curveDir.empty() ? axleSegmentOffsetStraight : axleSegmentOffsetCurve;
    // Either axle may lie in a neighbouring segment: at 2.9 on a straight they stand at 3.11 and
    // 2.69.
    return {PointAt(place + offset), PointAt(place - offset)};
}

TrolleyPath::Placement TrolleyPath::PlaceAt(float place) const {
    const auto [head, tail] = GetAxlePositions(place);
    if (segments.empty())
        return {};
    // A track going right has angle 0, and the added 90 turns the downward picture to the right.
    return {(head + tail) / 2.0f, AngleOf(head - tail) + 90};
}

} // namespace flonk
