/*
 * Changes the size of the level data and keeps aside what no longer fits, so that it can return
 * when the board grows again. Resize notes the old corner, sets the new size and then runs the
 * steps, which compare the two. Column 0 and row 0 stay put, while the right column and the top
 * row move. Emitters and portals tied to the top row are moved along with it, whichever way it
 * goes. The lists of things kept aside carry over from one resize to the next, so the same resizer
 * must be used throughout.
 */
#include "editor/level/LevelResizer.h"

#include <algorithm>

#include "board/Shifter.h"
#include "editor/level/ZipPathRecords.h"
#include "engine/base/Log.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

// The two edges that move, by the direction in which an item leaves through them.
const std::string movingEdges[] = {"right", "up"};

bool IsOnEdge(Cell cell, const std::string& edge, Cell corner) {
    return edge == "right" ? cell.col == corner.col : cell.row == corner.row;
}

// Offers the records from the last to the first, and removes those that are taken.
template <class Record, class Take>
void TakeFrom(std::vector<Record>& records, Take take) {
    // Going backwards, an erase shifts just the records already seen. The record is passed by
    // reference, so a taker may alter it even if it stays; AdjustAndSaveEmitters depends on this.
    for (auto index = std::ssize(records) - 1; index >= 0; --index)
        if (take(records[index]))
            records.erase(records.begin() + index);
}

template <class Record, class Test>
void MoveIf(std::vector<Record>& from, std::vector<Record>& to, Test test) {
    TakeFrom(from, [&](const Record& record) {
        if (!test(Cell{record.col, record.row}))
            return false;
        to.push_back(record);
        return true;
    });
}

// A mid-board drop stands or falls with its drop spot, one row up.
Cell CellNeededBy(const EmitterSpec& emitter, bool followsTop) {
    // The bool adds 0 or 1: a mid-board drop at row 4 needs row 5 to exist, while an emitter that
    // follows the top needs no more than its own cell.
    const bool isMidBoard = emitter.flavor.empty() && !followsTop;
    return {emitter.col, emitter.row + isMidBoard};
}

void PointAt(ShifterSpec& piece, Cell target) {
    piece.targetCol = target.col;
    piece.targetRow = target.row;
}

// Puts the paths back into one flat list, with the pieces of a path together and in order.
std::vector<ShifterSpec> Joined(const std::vector<Track>& paths) {
    std::vector<ShifterSpec> specs;
    for (const Track& path : paths)
        specs.insert(specs.end(), path.begin(), path.end());
    return specs;
}

// The set is sorted, as std::ranges::includes requires when saved paths are compared with drawn
// ones.
std::set<Cell> CellsOf(const Track& path) {
    std::set<Cell> cells;
    for (const ShifterSpec& piece : path)
        cells.insert(SourceOf(piece));
    return cells;
}

} // namespace

void LevelResizer::Resize(int cols, int rows, const std::set<int>& rememberedDropCols) {
    // Must be read before the new size is set, since TopRow then answers for the new top.
    prevCorner = {static_cast<int>(level.boardCols) - 1, TopRow()};
    level.boardCols = cols;
    level.boardRows = rows;
    AdjustAndSaveEmitters();
    AdjustAndSavePortals();

    // The old corner is off the board as soon as one side comes in, even if the other grows: from
    // 9 by 9 to 8 by 10, corner (8, 8) fails on its column. Nothing is restored in that case.
    if (!Fits(prevCorner)) {
        // Goes ahead of SaveOverflowItems, which would otherwise put a stranded vehicle aside and
        // bring it back later.
        DeleteStrandedVehicles();
        SaveOverflowSpots();
        SaveOverflowItems();
        TrimAndSaveOverflowShifterPaths();
    } else if (prevCorner != Cell{cols - 1, rows - 1}) {
        // Spots must return before the zip paths, which check them for holes, and portals before
        // the new drops, which leave out columns that a portal feeds.
        RestoreOverflowEmitters();
        RestoreOverflowPortals();
        RestoreOverflowSpots();
        RestoreOverflowItems();
        ExtendAndRestoreOverflowShifterPaths();
        AutoConfigNewColEmitters(rememberedDropCols);
    }
}

bool LevelResizer::Fits(Cell cell) const {
    return cell.col < static_cast<int>(level.boardCols) && cell.row <= TopRow();
}

void LevelResizer::SaveOverflowSpots() {
    MoveIf(level.spotSpecs, overflowSpotSpecs, [this](Cell cell) { return !Fits(cell); });
}

// A station is never kept aside: the board leaves a station off the board alone, and makes its own.
void LevelResizer::SaveOverflowItems() {
    TakeFrom(level.itemSpecs, [this](const ItemSpec& item) {
        if (Fits(Cell{item.col, item.row}))
            return false;
        if (item.flavor == "trolleystation") {
            Log("EditBoard.SaveOverflowItems found trolleystation at {}, {}, ignoring", item.col, item.row);
            return false;
        }
        overflowItemSpecs.push_back(item);
        return true;
    });
}

void LevelResizer::RestoreOverflowSpots() {
    MoveIf(overflowSpotSpecs, level.spotSpecs, [this](Cell cell) { return Fits(cell); });
}

void LevelResizer::RestoreOverflowItems() {
    MoveIf(overflowItemSpecs, level.itemSpecs, [this](Cell cell) { return Fits(cell); });
}

// An empty track fits, so a vehicle without one is not taken for stranded.
bool LevelResizer::Fits(const Track& path) const {
    return std::ranges::all_of(path, [this](const ShifterSpec& piece) { return Fits(SourceOf(piece)); });
}

// The top row never holds a source.
bool LevelResizer::HasRoomFor(const PortalSpec& portal) const {
    // Sources are compared with sources and targets with targets; one portal's source may lie on
    // another's target.
    const auto sharesAnEnd = [&](const PortalSpec& other) {
        return (other.sourceCol == portal.sourceCol && other.sourceRow == portal.sourceRow) ||
               (other.targetCol == portal.targetCol && other.targetRow == portal.targetRow);
    };
    return Fits(Cell{portal.sourceCol, portal.sourceRow + 1}) && Fits(Cell{portal.targetCol, portal.targetRow}) &&
           std::ranges::none_of(level.portalSpecs, sharesAnEnd);
}

// Spawn spots on the top row follow it too.
void LevelResizer::AdjustAndSaveEmitters() {
    TakeFrom(level.emitterSpecs, [this](EmitterSpec& emitter) {
        // Judged by the old top, before the row changes. From 9 rows to 7, an emitter at row 8
        // moves to row 6, and is put aside just if its column is gone. A mid-board drop at row 6
        // would need row 7 and goes aside, so the two do not meet.
        const bool followsTop = emitter.row == prevCorner.row;
        if (followsTop)
            emitter.row = TopRow();
        if (Fits(CellNeededBy(emitter, followsTop)))
            return false;
        overflowEmitterSpecs.push_back({emitter, followsTop});
        return true;
    });
}

void LevelResizer::RestoreOverflowEmitters() {
    TakeFrom(overflowEmitterSpecs, [this](Overflow<EmitterSpec>& saved) {
        // The top may have moved again while the emitter was aside, so its saved row cannot be
        // relied on.
        if (saved.followsTop)
            saved.spec.row = TopRow();
        if (!Fits(CellNeededBy(saved.spec, saved.followsTop)))
            return false;
        level.emitterSpecs.push_back(saved.spec);
        return true;
    });
}

void LevelResizer::AdjustAndSavePortals() {
    // The list is emptied first, so HasRoomFor compares a portal with those already put back. If a
    // target that moves from row 8 to row 7 meets another there, the portal that comes first in
    // the list stays and the other goes aside.
    for (PortalSpec portal : std::exchange(level.portalSpecs, {})) {
        const bool followsTop = portal.sourceRow == 0 && portal.targetRow == prevCorner.row;
        if (followsTop)
            portal.targetRow = TopRow();
        if (HasRoomFor(portal))
            level.portalSpecs.push_back(portal);
        else
            overflowPortalSpecs.push_back({portal, followsTop});
    }
}

void LevelResizer::RestoreOverflowPortals() {
    // Portals on the board keep their ends, and a saved one that clashes with them returns to the
    // waiting list for a later resize.
    for (Overflow<PortalSpec> saved : std::exchange(overflowPortalSpecs, {})) {
        if (saved.followsTop)
            saved.spec.targetRow = TopRow();
        if (HasRoomFor(saved.spec))
            level.portalSpecs.push_back(saved.spec);
        else
            overflowPortalSpecs.push_back(saved);
    }
}

// The stations at the ends of the trolleys' legs go, those of the trolleys that are deleted too, since the board makes
// them anew from the tracks that remain: one station for each end. A station that stands at no end stays.
void LevelResizer::DeleteStrandedVehicles() {
    // A track car is deleted for good, not put aside, when even one piece of its track is off the
    // board.
    TakeFrom(level.itemSpecs, [this](const ItemSpec& item) {
        return item.flavor == "trackcar" && !Fits(TrackCarItem::ParseExtraSpec(item.extra).shifterSpecs);
    });
    // A multiset, since the legs of two trolleys may end in the same cell and then account for two
    // stations.
    std::multiset<Cell> legEnds;
    TakeFrom(level.itemSpecs, [&](const ItemSpec& item) {
        if (item.flavor != "trolley")
            return false;
        const Track track = TrolleyItem::ParseExtraSpec(item.extra).shifterSpecs;
        for (const ShifterSpec& piece : track)
            if (piece.extra == "endOfLine")
                legEnds.insert(SourceOf(piece));
        return !Fits(track);
    });
    TakeFrom(level.itemSpecs, [&](const ItemSpec& item) {
        const auto end = legEnds.find(Cell{item.col, item.row});
        if (item.flavor != "trolleystation" || end == legEnds.end())
            return false;
        // Erasing by iterator uses up one end; erasing by cell would drop its twins too, and a
        // second station there would stay.
        legEnds.erase(end);
        return true;
    });
}

void LevelResizer::TrimAndSaveOverflowShifterPaths() {
    std::vector<Track> kept;
    for (const Track& path : SplitZipPaths(level.shifterSpecs)) {
        // The trimmed path is kept if it fits. Otherwise the whole path goes aside as it was, so
        // that it can come back at full length.
        if (const Track trimmed = Trimmed(path); Fits(trimmed))
            kept.push_back(trimmed);
        else
            overflowShifterSpecLists.push_back(path);
    }
    level.shifterSpecs = Joined(kept);
}

// An end that runs straight through an edge that has come in loses its outermost cell.
Track LevelResizer::Trimmed(Track path) const {
    // The end must lie on the old edge, be off the new board and run straight for two pieces. A
    // path begins by heading inwards, so its first pieces are tested for the opposite direction,
    // and its last ones for the edge's own.
    const auto isCut = [&](const ShifterSpec& end, const ShifterSpec& inner, const std::string& edge,
                           const std::string& shape) {
        return IsOnEdge(SourceOf(end), edge, prevCorner) && !Fits(SourceOf(end)) && end.flavor == shape &&
               inner.flavor == shape;
    };
    for (const std::string& edge : movingEdges) {
        // More than two pieces are required, so at least two remain. One cell goes for each edge:
        // from 9 columns to 8, an end at column 8 is cut back to 7, but with 7 columns it still
        // sticks out and the path goes aside.
        if (path.size() > 2 && isCut(path[0], path[1], edge, Shifter::GetOppDir(edge))) {
            path.erase(path.begin());
            // The last piece targets the first one's cell, so a new first cell has to be written
            // there.
            PointAt(path.back(), SourceOf(path.front()));
        }
        if (path.size() > 2 && isCut(path.back(), path[path.size() - 2], edge, edge)) {
            // The piece that is now last takes over both duties of the removed one: pointing back
            // to the start and marking the end of the line.
            path.pop_back();
            PointAt(path.back(), SourceOf(path.front()));
            path.back().extra = "endOfLine";
        }
    }
    return path;
}

// The reverse of Trimmed: an end that runs straight at the old edge grows by one cell, however far
// the edge has moved. From 9 columns to 10, a last piece at column 8 heading right gains one at
// column 9.
void LevelResizer::Extend(Track& path) const {
    for (const std::string& edge : movingEdges) {
        const auto cellBeyond = [&](const ShifterSpec& end, const std::string& shape) -> std::optional<Cell> {
            const Cell beyond = SourceOf(end) + Shifter::GetDirStep(edge);
            if (end.flavor == shape && IsOnEdge(SourceOf(end), edge, prevCorner) && Fits(beyond))
                return beyond;
            return {};
        };
        if (const auto first = cellBeyond(path.front(), Shifter::GetOppDir(edge))) {
            const Cell next = SourceOf(path.front());
            path.insert(path.begin(), {first->col, first->row, next.col, next.row, Shifter::GetOppDir(edge)});
            PointAt(path.back(), *first);
        }
        if (const auto last = cellBeyond(path.back(), edge)) {
            // The old last piece holds the way back to the start, so this is read before that
            // piece is pointed at the new cell.
            const Cell next = TargetOf(path.back());
            PointAt(path.back(), *last);
            path.back().extra.clear();
            path.push_back({last->col, last->row, next.col, next.row, edge, "endOfLine"});
        }
    }
}

// A path stays away while a hole lies in its way, or while it would bury one that has been drawn in its place.
void LevelResizer::ExtendAndRestoreOverflowShifterPaths() {
    std::vector<Track> paths = SplitZipPaths(level.shifterSpecs);
    std::vector<std::set<Cell>> cellsOfPaths;
    // Paths on the board grow first, so that the saved ones are compared with the cells that these
    // cover now.
    for (Track& path : paths) {
        Extend(path);
        cellsOfPaths.push_back(CellsOf(path));
    }
    TakeFrom(overflowShifterSpecLists, [&](const Track& saved) {
        // A saved path of five cells stays aside if a drawn path of three lies wholly within it.
        // An overlap in part does not hold it back.
        const std::set<Cell> cells = CellsOf(saved);
        if (!std::ranges::all_of(cells, [this](Cell cell) { return IsOpenToZipPaths(cell); }) ||
            std::ranges::any_of(cellsOfPaths, [&](const auto& other) { return std::ranges::includes(cells, other); }))
            return false;
        paths.push_back(saved);
        return true;
    });
    level.shifterSpecs = Joined(paths);
}

bool LevelResizer::IsOpenToZipPaths(Cell cell) const {
    return Fits(cell) && std::ranges::none_of(level.spotSpecs, [&](const SpotSpec& spot) {
               return Cell{spot.col, spot.row} == cell && (spot.flavor == "blocker" || spot.flavor == "passthru");
           });
}

void LevelResizer::AutoConfigNewColEmitters(const std::set<int>& rememberedDropCols) {
    // Starts past the old right column, so from 7 columns to 9 it visits 7 and 8, and with no new
    // column it does nothing. Columns that the caller remembers settings for get no default drop
    // here.
    for (int col = prevCorner.col + 1; Fits(Cell{col, 0}); ++col) {
        const bool isFedByWarp = std::ranges::any_of(level.portalSpecs, [&](const PortalSpec& portal) {
            return portal.targetCol == col && portal.targetRow == TopRow();
        });
        if (!isFedByWarp && !rememberedDropCols.contains(col))
            level.emitterSpecs.push_back({col, TopRow()});
    }
}

} // namespace flonk
