/*
 * Turns a level's separate lists of records into one map from cell to everything drawn there. The
 * constructor runs one step per kind of record, and each step fills its own fields of the shared
 * cells map, creating an entry the first time a cell is named. Readers go through At, so a cell
 * that no record mentions needs no entry.
 */
#include "screens/preview/PreviewPlan.h"

#include <algorithm>

#include "hub/levels/LevelData.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

void AddOnce(std::vector<Sprite>& sprites, Sprite sprite) {
    if (std::ranges::find(sprites, sprite) == sprites.end())
        sprites.push_back(sprite);
}

} // namespace

PreviewPlan::PreviewPlan(const LevelData& levelData)
    : boardCols(static_cast<int>(levelData.boardCols)), boardRows(static_cast<int>(levelData.boardRows)) {
    MarkEmitters(levelData.emitterSpecs);
    MarkPortals(levelData.portalSpecs);
    MarkShifters(levelData.shifterSpecs);
    for (const SpotSpec& spot : levelData.spotSpecs)
        if (const Cell cell{spot.col, spot.row}; IsOnBoard(cell))
            cells[cell].spot = spot;
    PlaceItems(levelData.itemSpecs);
}

bool PreviewPlan::IsOnBoard(Cell cell) const {
    return cell.col >= 0 && cell.col < boardCols && cell.row >= 0 && cell.row < boardRows;
}

// Looks the cell up without inserting it, and answers a miss with one shared empty Contents, so
// the returned reference is valid either way.
const PreviewPlan::Contents& PreviewPlan::At(Cell cell) const {
    static const Contents nothing;
    const auto found = cells.find(cell);
    return found != cells.end() ? found->second : nothing;
}

void PreviewPlan::MarkEmitters(const std::vector<EmitterSpec>& emitterSpecs) {
    // A level with no emitter records is fed along its whole top row. Rows count up from the
    // bottom, so with 9 rows that is row 8.
    if (emitterSpecs.empty())
        for (int col = 0; col < boardCols; ++col)
            cells[{col, boardRows - 1}].hasEmitter = true;

    for (const EmitterSpec& emitter : emitterSpecs) {
        if (const Cell cell{emitter.col, emitter.row}; IsOnBoard(cell)) {
            // Or-ing lets several records on one cell add up instead of the last one winning. An
            // empty flavor is a plain emitter, and a flavor other than "spawn" sets neither flag.
            cells[cell].hasEmitter |= emitter.flavor.empty();
            cells[cell].hasSpawn |= emitter.flavor == "spawn";
        }
    }
}

void PreviewPlan::MarkPortals(const std::vector<PortalSpec>& portalSpecs) {
    for (const PortalSpec& portal : portalSpecs) {
        const Cell source{portal.sourceCol, portal.sourceRow};
        const Cell target{portal.targetCol, portal.targetRow};
        // Both ends must be on the board, or the portal is dropped whole and no lone entrance or
        // exit is marked.
        if (IsOnBoard(source) && IsOnBoard(target)) {
            cells[source].isPortalSource = true;
            cells[target].isPortalTarget = true;
        }
    }
}

void PreviewPlan::MarkShifters(const std::vector<ShifterSpec>& shifterSpecs) {
    // This portrait is only a scratch holder for AddTrack's output, and belongs to no item.
    ItemPortrait paths;
    paths.AddTrack(shifterSpecs, "board/shifters/");
    for (const auto& [cell, sprite] : paths.track)
        if (IsOnBoard(cell))
            AddOnce(cells[cell].shifters, sprite);
}

void PreviewPlan::PlaceItems(const std::vector<ItemSpec>& itemSpecs) {
    // A level need not list its stations, since they come with their trolleys.
    std::vector<ItemSpec> withStations = itemSpecs;
    // The loop reads the original list while the copy grows, so appending cannot invalidate the
    // iteration. Stations land after the listed items and therefore win a shared cell.
    for (const ItemSpec& item : itemSpecs)
        if (item.flavor == "trolley")
            std::ranges::move(TrolleyItem::GetStationItemSpecs(item), std::back_inserter(withStations));

    // The map points into withStations, which must not grow from here on. Settling each cell's
    // item first also means that a replaced vehicle lays no track.
    std::map<Cell, const ItemSpec*> items;
    for (const ItemSpec& item : withStations)
        if (const Cell cell{item.col, item.row}; IsOnBoard(cell))
            items[cell] = &item;
    for (const auto& [cell, item] : items)
        cells[cell].item = ItemPortrait::Of(item->flavor, item->extra);

    // Where they cross, a trolley's rails lie over a car's road.
    for (const bool rails : {false, true})
        for (const auto& [vehicleCell, item] : items)
            if ((item->flavor == "trolley") == rails)
                for (const auto& [cell, sprite] : cells[vehicleCell].item.track)
                    if (IsOnBoard(cell))
                        AddOnce(cells[cell].tracks, sprite);
}

} // namespace flonk
