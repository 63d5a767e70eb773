#pragma once

#include "items/vehicles/Track.h"

// A trolley's track as the editor sees it: a chain of segments, each of which ends on a station or closes the loop.
namespace flonk::trolleyTrack {

// The pieces from `first` up to, but not including, `end`. A station belongs to the segment that ends on it.
struct Segment {
    std::size_t first;
    std::size_t end;
    bool endsOnStation;
};

std::vector<Segment> Split(const Track& track);

// The drag starts on the trolley's cell, or on the last station. Unless it closes the loop, it ends on a new station.
void AppendSegment(Track& track, Track drag, bool closesLoop);

// Takes away the segment and all that follow it. A loop that loses its closing segment ends on its last station.
void RemoveSegmentsFrom(Track& track, std::size_t segmentIndex);

} // namespace flonk::trolleyTrack
