/*
 * Builds a vehicle's track in passes: bare pieces from the cells, then targets and flavors from
 * Shifter, then the ends of an open track, then the station marks.
 */
#include "support/TestTracks.h"

#include "board/Shifter.h"
#include "items/shared/Sides.h"
#include "items/vehicles/TrolleyPath.h"

namespace flonk {

Track TrackThrough(const CellList& cells, const std::vector<int>& stationIndexes) {
    Track track;
    for (const Cell cell : cells)
        track.push_back({cell.col, cell.row});
    // A loop of its own, because each call is handed the whole track and must find all the pieces
    // there.
    for (int index = 0; index < std::ssize(track); ++index)
        Shifter::UpdateSpecTargetAndFlavor(track, index);
    if (!TrolleyPath::IsLoopPath(track)) {
        // The end pieces of an open track have a neighbour on one side only, so each takes the
        // plain direction between the two cells at its end. The cells must touch, as the result of
        // SideFacing is dereferenced.
        const auto straight = [](Cell from, Cell to) { return std::string(directionNames[*SideFacing(from, to)]); };
        track.front().flavor = straight(cells[0], cells[1]);
        track.back().flavor = straight(cells[cells.size() - 2], cells.back());
    }

    track.back().extra = "endOfLine";
    for (const int index : stationIndexes)
        track[index].extra = "endOfLine";
    return track;
}

} // namespace flonk
