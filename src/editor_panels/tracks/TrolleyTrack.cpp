/*
 * Cuts a trolley's track into segments, and adds or removes them at its end. Segments are not
 * stored but worked out from the stations by Split, and after each change the pieces at the joint
 * or the new end are reshaped.
 */
#include "editor_panels/tracks/TrolleyTrack.h"

#include "board/Shifter.h"
#include "items/vehicles/TrolleyPath.h"

namespace flonk::trolleyTrack {

// Seven pieces with stations on indexes 2 and 4 give the segments 0 to 3, 3 to 5 and 5 to 7, each
// without its end index.
std::vector<Segment> Split(const Track& track) {
    std::vector<Segment> segments;
    std::size_t first = 0;
    for (std::size_t index = 0; index < track.size(); ++index) {
        if (TrolleyPath::HasStation(track, index)) {
            segments.push_back({first, index + 1, true});
            first = index + 1;
        }
    }
    // A remainder needs at least two pieces to count, which is what the shortest drag of three
    // leaves once its shared first tile is dropped.
    if (first + 1 < track.size())
        segments.push_back({first, track.size(), !TrolleyPath::IsLoopPath(track)});
    return segments;
}

void AppendSegment(Track& track, Track drag, bool closesLoop) {
    if (!closesLoop)
        drag.back().extra = "endOfLine";

    // The drag's first tile repeats the last station's piece and is skipped. A track of four and a
    // drag of three make six pieces, and those at 3 and 4 are then fitted to each other.
    const int joint = static_cast<int>(track.size());
    track.insert(track.end(), drag.begin() + (joint > 0 ? 1 : 0), drag.end());
    if (joint > 0) {
        Shifter::UpdateSpecTargetAndFlavor(track, joint - 1);
        Shifter::UpdateSpecTargetAndFlavor(track, joint);
    }

    if (closesLoop) {
        Shifter::UpdateSpecTargetAndFlavor(track, 0);
        Shifter::UpdateSpecTargetAndFlavor(track, static_cast<int>(track.size()) - 1);
        return;
    }
    if (joint == 0)
        Shifter::StraightenFirstSpecFromTarget(track);
    Shifter::StraightenLastSpecFromSource(track);
}

void RemoveSegmentsFrom(Track& track, std::size_t segmentIndex) {
    // Has to be read before the cut, after which the track no longer shows that it was a loop.
    const bool wasLoop = TrolleyPath::IsLoopPath(track);
    track.resize(Split(track).at(segmentIndex).first);
    if (track.empty())
        return;
    Shifter::StraightenLastSpecFromSource(track);
    if (wasLoop)
        Shifter::StraightenFirstSpecFromTarget(track);
}

} // namespace flonk::trolleyTrack
