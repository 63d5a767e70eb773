#pragma once

#include <memory>

#include "foundation/utils/MathPath.h"
#include "items/vehicles/Track.h"

namespace flonk {

// The line that a trolley's axles follow: one segment for each piece of its track and, on a closed track, the first
// once more at the end. A place on it is a segment's index plus the fraction of that segment, so stops are at halves.
class TrolleyPath {
public:
    // Where the trolley's picture belongs. It is drawn facing down, and points along the track even when it reverses.
    struct Placement {
        Vec2 position;
        float rotation;
    };

    // Rails are straight or curved: nothing vanishes into a hole.
    static bool IsRail(const std::string& pieceFlavor);

    // What a trolley on this cell can use of a track: all that comes before the first piece that is no rail.
    static Track UsablePart(Track track, Cell trolley);

    static bool IsLoopPath(const Track& track);

    // Whether a piece after the first has a station. The end of a closed track has the start station beside it instead.
    static bool HasStation(const Track& track, std::size_t index);

    // Where a piece's segment begins: the middle of the edge through which the trolley comes in. And which way it
    // bends: "cw", "ccw", or empty for a straight.
    static Vec2 GetSegmentStartPos(Cell cell, const std::string& pieceFlavor, Vec2 origin);
    static std::string GetSegmentCurveDir(const std::string& pieceFlavor);

    // The look of a piece's station, and how far it is turned.
    static std::string GetStationFlavor(const std::string& pieceFlavor, bool isDisjoint);
    static int GetStationAngle(const std::string& pieceFlavor, bool isEndOfOpenPath);

    TrolleyPath() = default;

    // The origin is the place of cell (0, 0).
    TrolleyPath(const Track& usableTrack, Vec2 origin);

    int Size() const { return static_cast<int>(segments.size()); }
    bool IsLoop() const { return isLoop; }

    // The next segment with a station, in direction 1 or -1; failing that, the last one that way.
    int FindStop(int from, int direction) const;

    // The trolley's axles, on either side of a place; a curve is shorter than a straight, so they stand further apart
    // in segments there.
    struct Axles {
        Vec2 head;
        Vec2 tail;
    };
    Axles GetAxlePositions(float place) const;
    Placement PlaceAt(float place) const;

private:
    struct TrolleyPathSegment {
        Vec2 startPos; // the middle of the edge through which it is entered
        std::shared_ptr<const MathPath> mathPath;
        std::string curveDir;
        bool isStation;
    };

    const TrolleyPathSegment& SegmentAt(float place) const;
    Vec2 PointAt(float place) const;

    std::vector<TrolleyPathSegment> segments;
    bool isLoop = false;
};

} // namespace flonk
